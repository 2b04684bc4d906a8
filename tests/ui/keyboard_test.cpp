// The keyboard as a desktop user expects it: Ctrl+S, Ctrl+O and Ctrl+P run
// their buttons' actions, the name is selected when the window first gets the
// focus, the glyph buttons say what they do, and Ctrl+Y redoes in the notes.
#include "program_test.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

// The main window shown and active with the focus where a user's would be;
// every dialog and box it runs recorded by name (and a box by its text) and
// cancelled.
class Keyboard : public ProgramTest {
protected:
    Keyboard()
    {
        Answer = [this](QDialog& dialog) {
            const auto* box = qobject_cast<QMessageBox*>(&dialog);
            Runs.push_back(dialog.objectName() + (box ? u": "_s + box->text() : QString()));
            return static_cast<int>(QDialog::Rejected);
        };
        w.mainWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.mainWindow.get()));
    }

    void Keys(QKeyCombination keys) const
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
    }

    std::vector<QString> Runs;
};

TEST_F(Keyboard, TheNameIsSelectedWhenTheWindowFirstGetsTheFocus)
{
    auto* name = Find<QLineEdit>("Eimie");
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->selectedText(), u"Anonim");
    Type(name, u"Zbyszko"_s);
    EXPECT_EQ(name->text(), u"Zbyszko");
    EXPECT_EQ(w.mainWindow->sheet().Eimie, "Zbyszko");
}

struct ShortcutCase {
    QKeyCombination keys;
    const char* button;
    const char* focus; // the control that has the focus when the keys come
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.button << " from " << c.focus; }

class Shortcut : public Keyboard, public ::testing::WithParamInterface<ShortcutCase> {};

// The keys run what the button runs: the same dialogs and the same errors
// (here no printer is set up, so Ctrl+P ends in the button's error).
TEST_P(Shortcut, RunsItsButtonsAction)
{
    const ShortcutCase& c = GetParam();
    ClickButton(c.button);
    const std::vector<QString> byButton = std::exchange(Runs, {});
    ASSERT_FALSE(byButton.empty());

    Find(c.focus)->setFocus();
    Keys(c.keys);
    EXPECT_EQ(Runs, byButton);
    EXPECT_EQ(w.mainWindow->sheet(), Sheet());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcut,
    ::testing::Values(
        ShortcutCase{Qt::CTRL | Qt::Key_S, "BSave", "Eimie"}, ShortcutCase{Qt::CTRL | Qt::Key_O, "BLoad", "Eimie"},
        ShortcutCase{Qt::CTRL | Qt::Key_P, "GDrukuj", "Eimie"},
        ShortcutCase{Qt::CTRL | Qt::Key_S, "BSave", "TKondycja"}, ShortcutCase{Qt::CTRL | Qt::Key_O, "BLoad", "EPW"},
        ShortcutCase{Qt::CTRL | Qt::Key_P, "GDrukuj", "EWiedza1"}),
    [](const auto& info) { return std::string(info.param.button) + "From" + info.param.focus; });

TEST_F(Keyboard, TheShortcutsFirstSaveAndLoadTheDialogsOfTheButtons)
{
    Keys(Qt::CTRL | Qt::Key_S);
    Keys(Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(Runs, (std::vector<QString>{u"DSave"_s, u"DLoad"_s}));
}

TEST_F(Keyboard, EveryGlyphButtonSaysWhatItDoes)
{
    const std::pair<const char*, const char16_t*> tips[] = {
        {"GPdf", u"Zapisz kartę postaci jako PDF"},
        {"GDrukuj", u"Drukuj raport postaci"},
        {"Gzapisz", u"Dopisz raport postaci do pliku tekstowego"},
    };
    for (const auto& [button, tip] : tips) {
        EXPECT_TRUE(Find<QPushButton>(button)->text().isEmpty()) << button;
        EXPECT_EQ(Find<QPushButton>(button)->toolTip(), QString::fromUtf16(tip)) << button;
    }
}

// In the notes window Ctrl+Y redoes what Ctrl+Z undid, as in the main window,
// and Ctrl+Shift+Z still does. Qt's offscreen platform has the Windows key
// bindings, where Ctrl+Y is the memo's own redo; tests/app/accessibility.sh
// presses the keys on an X display, whose bindings lack it.
TEST_F(Keyboard, CtrlYRedoesInTheNotesWindow)
{
    Answer = [](QDialog& dialog) {
        auto& notes = *qobject_cast<NotesDialog*>(&dialog);
        notes.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&notes));
        QPlainTextEdit* memo = notes.memo();
        memo->setFocus();
        Type(memo, u"Zbyszko z Bogdańca"_s);
        for (const QKeyCombination redo : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(memo->toPlainText(), u"");
            QTest::keyClick(memo, redo.key(), redo.keyboardModifiers());
            EXPECT_EQ(memo->toPlainText(), u"Zbyszko z Bogdańca");
        }
        notes.hide();
        return static_cast<int>(QDialog::Accepted);
    };
    ClickButton("Binfo");
    EXPECT_EQ(w.mainWindow->info().MInfo.Text(), "Zbyszko z Bogdańca\n");
}

struct ReturnCase {
    const char* button;
    Qt::Key key;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.button << " " << c.key; }

class ReturnKey : public Keyboard, public ::testing::WithParamInterface<ReturnCase> {};

// Return, and Enter on the keypad, press the main window's focused push
// button as a click does: the same dialogs, boxes and errors.
TEST_P(ReturnKey, PressesTheFocusedButton)
{
    const ReturnCase& c = GetParam();
    ClickButton(c.button);
    const std::vector<QString> byClick = std::exchange(Runs, {});
    ASSERT_FALSE(byClick.empty());

    Find(c.button)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Find(c.button));
    QTest::keyClick(Find(c.button), c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(Runs, byClick);
    // Held down, the key presses once.
    Runs.clear();
    QKeyEvent repeat(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(Find(c.button), &repeat);
    EXPECT_TRUE(Runs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ReturnKey,
    ::testing::Values(ReturnCase{"Binfo", Qt::Key_Return}, ReturnCase{"BSave", Qt::Key_Return},
                      ReturnCase{"BLoad", Qt::Key_Return}, ReturnCase{"BitBtn1", Qt::Key_Return},
                      ReturnCase{"Boprog", Qt::Key_Return}, ReturnCase{"GPdf", Qt::Key_Return},
                      ReturnCase{"GDrukuj", Qt::Key_Return}, ReturnCase{"Gzapisz", Qt::Key_Return},
                      ReturnCase{"BSave", Qt::Key_Enter}, ReturnCase{"Gzapisz", Qt::Key_Enter}),
    [](const auto& info) {
        return std::string(info.param.button) + (info.param.key == Qt::Key_Enter ? "Enter" : "Return");
    });

// Elsewhere than on a push button Return does what it did: nothing in a
// value box, and the default button of a dialog whatever has the focus there.
TEST_F(Keyboard, ReturnElsewherePressesNoButtonOfTheMainWindow)
{
    for (const char* control : {"TKondycja", "Eimie", "CProfesja"}) {
        Find(control)->setFocus();
        Keys(Qt::Key_Return);
        Keys(Qt::Key_Enter);
    }
    EXPECT_TRUE(Runs.empty());
    EXPECT_EQ(w.mainWindow->sheet(), Sheet());
}

// In the small windows Return presses the focused button, and the race
// chooser's default "OK" also from its check box.
TEST_F(Keyboard, ReturnPressesTheButtonsOfTheSmallWindows)
{
    MainWindow& m = *w.mainWindow;
    const std::pair<QDialog*, QWidget*> cases[] = {
        {&m.aboutDialog(), m.aboutDialog().okButton()},
        {&m.notesDialog(), m.notesDialog().okButton()},
        {&m.raceDialog(), m.raceDialog().okButton()},
        {&m.raceDialog(), m.raceDialog().allowAboveFour()},
    };
    for (const auto& [dialog, focus] : cases) {
        dialog->setResult(QDialog::Rejected);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus) << focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << dialog->objectName().toStdString();
    }
    EXPECT_FALSE(m.raceDialog().allowAboveFour()->isChecked());
}

} // namespace
} // namespace zelmor::test
