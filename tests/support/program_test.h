#pragma once

#include "qt_printers.h"
#include "ui/about_dialog/about_dialog.h"
#include "ui/notes_dialog/notes_dialog.h"
#include "ui/program_windows.h"
#include "ui/race_dialog/race_dialog.h"
#include "ui/sheet/sheet_view.h"
#include "ui/sheet/updown.h"
#include "ui/sheet/value_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zelmor::test {

// Types text as key presses that carry it, one character (or surrogate pair)
// at a time: QTest::keyClicks knows Latin-1 only.
inline void Type(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
        i += n - 1;
    }
}

// The four windows of a started program, with every modal window, dialog and
// message box answered by the test: Answer gets each one the main window
// would run and returns its result; Shown records their names in order.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
    {
        w.mainWindow->Exec = [this](QDialog& dialog) {
            Shown.push_back(dialog.objectName());
            return Answer(dialog);
        };
    }

    template <typename Widget = QWidget>
    Widget* Find(const char* name) const
    {
        auto* found = w.mainWindow->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The text of an edit box or of a spinner's value box.
    QString Text(const char* box) const
    {
        QWidget* found = Find(box);
        if (auto* value = qobject_cast<ValueBox*>(found))
            return value->text();
        return qobject_cast<QLineEdit*>(found)->text();
    }

    // A caption the sheet view draws, by its name in the layout.
    DrawnCaption Caption(const char* name) const
    {
        for (DrawnCaption& caption : w.mainWindow->view().captions().Drawn())
            if (qstrcmp(caption.Name, name) == 0)
                return caption;
        ADD_FAILURE() << "no caption " << name;
        return {name, {}, {}, {}};
    }

    // One mouse press on an arrow and its release, the way a user clicks.
    void Click(const char* spinner, Direction direction, int times = 1) const
    {
        for (int i = 0; i < times; ++i) {
            Press(spinner, direction);
            Release(spinner, direction);
        }
    }
    void Press(const char* spinner, Direction direction) const
    {
        UpDown* updown = Find<UpDown>(spinner);
        QTest::mousePress(updown, Qt::LeftButton, {}, updown->ArrowRect(direction).center());
    }
    void Release(const char* spinner, Direction direction) const
    {
        UpDown* updown = Find<UpDown>(spinner);
        QTest::mouseRelease(updown, Qt::LeftButton, {}, updown->ArrowRect(direction).center());
    }

    void ClickButton(const char* name) const { QTest::mouseClick(Find(name), Qt::LeftButton); }

    Windows w;
    std::function<int(QDialog&)> Answer = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    std::vector<QString> Shown;
};

} // namespace zelmor::test
