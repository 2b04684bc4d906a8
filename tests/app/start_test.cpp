/*
 * Starts the program's windows from a parsed command line, as main would, and checks what the
 * first turn of the event loop leaves behind: the zoom, the loaded character and notes, the error
 * box for a damaged or missing file, and where undo begins. The fixture's Run installs the main
 * window's dialog hook before that turn, because the start-up load reports through the hook on it.
 * The hook answers a file dialog with the path in choose, and records every other dialog in shown
 * and answers it Ok. Saved writes a character whose only change is its Eimie into the temporary
 * directory for a test to open.
 */
#include "app/start.h"

#include "io/character_file.h"
#include "ui/program_icon.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zelmor {
namespace {

using namespace Qt::Literals::StringLiterals;

// Draws the icon at 32 by 32 in one fixed pixel format, so two icons can be compared pixel by
// pixel.
QImage IconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

// One dialog as the hook saw it; text stays empty and icon stays NoIcon unless the dialog is a
// QMessageBox.
struct Shown {
    QString name, title, text;
    QMessageBox::Icon icon;
    QImage windowIcon;
};

// The program as main starts it with the arguments, every box it shows
// recorded, after the event loop's first turn.
class Start : public ::testing::Test {
protected:
    // The sheet is compared with a fresh one before processEvents because the file given on the
    // command line is loaded only on the event loop's first turn, not inside StartWindows.
    void Run(const QString& file)
    {
        const CommandLine line = ParseCommandLine({u"zelmor"_s, file});
        ASSERT_EQ(line.Mode, Mode::Window);
        windows = StartWindows(line);
        // No dialog is really shown, so no modal loop blocks the test: a file dialog is handed
        // choose and accepted, and any other dialog is recorded and answered Ok.
        windows->mainWindow->Exec = [this](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                files->selectFile(choose);
                return int(QDialog::Accepted);
            }
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            shown.push_back({dialog.objectName(), dialog.windowTitle(), box ? box->text() : QString(),
                             box ? box->icon() : QMessageBox::NoIcon, IconImage(dialog.windowIcon())});
            return int(QMessageBox::Ok);
        };
        EXPECT_EQ(windows->mainWindow->sheet(), Sheet()); // the fresh sheet comes first
        QCoreApplication::processEvents();
    }

    // The saved file must load without failure, so the expectation on Save guards every test that
    // opens the returned path.
    QString Saved(const char* file, const char* name)
    {
        Sheet sheet;
        sheet.Eimie = name;
        const QString path = dir.filePath(QString::fromLatin1(file));
        EXPECT_EQ(CharacterFile::Save(path, sheet, {}), std::nullopt);
        return path;
    }

    QTemporaryDir dir;
    std::unique_ptr<Windows> windows;
    std::vector<Shown> shown;
    QString choose; // the file an open dialog is answered with
};

// At --skala 150 the view takes the size the test expects for that zoom, and the window still
// opens maximized.
TEST_F(Start, AtTheZoomOfTheCommandLine)
{
    const CommandLine line = ParseCommandLine({u"zelmor"_s, u"--skala"_s, u"150"_s});
    ASSERT_EQ(line.Mode, Mode::Window);
    windows = StartWindows(line);
    EXPECT_EQ(windows->mainWindow->Zoom(), 150);
    EXPECT_EQ(windows->mainWindow->view().size(), QSize(1185, 825));
    EXPECT_TRUE(windows->mainWindow->isMaximized());
}

TEST_F(Start, WithAFileHoldsItsCharacter)
{
    Sheet saved;
    saved.Eimie = "Zbyszko";
    // One step up makes the saved position differ from a fresh sheet's, so the later check proves
    // it was read from the file.
    saved.UserStep(&Sheet::SSila, Direction::Up);
    AdditionalInfo notes{{"z Bogdańca"}, true};
    const QString path = dir.filePath(u"zbyszko.tmr"_s);
    ASSERT_EQ(CharacterFile::Save(path, saved, notes), std::nullopt);

    Run(path);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(windows->mainWindow->sheet().Eimie, "Zbyszko");
    EXPECT_EQ(windows->mainWindow->sheet().SSila.Position, saved.SSila.Position);
    EXPECT_EQ(windows->mainWindow->info(), notes);
    EXPECT_TRUE(windows->mainWindow->isMaximized());
}

TEST_F(Start, WithADamagedFileShowsTheLoadErrorOverTheFreshSheet)
{
    const QString path = dir.filePath(u"zepsuty.tmr"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A first line followed by a line that is no number, with CR LF ends, so Load refuses the
    // file; its failure text, plus a period, is what the box must say.
    file.write("12\r\nnie liczba\r\n");
    file.close();
    // What "Wczytaj" reports for the same file.
    Sheet sheet;
    AdditionalInfo info;
    const Failure failure = CharacterFile::Load(path, sheet, info);
    ASSERT_TRUE(failure.has_value());

    // With the application icon cleared, the box can only show the program icon if it sets that
    // icon itself.
    QApplication::setWindowIcon(QIcon()); // the program sets it after the first paint
    Run(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, u"ErrorReport"_s);
    EXPECT_EQ(shown[0].windowIcon, IconImage(ProgramIcon()));
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].title, u"Tarvin: Mirolta - Zelmor"_s);
    EXPECT_EQ(shown[0].text, *failure + u'.');
    // A failed load leaves the fresh sheet the window started with.
    EXPECT_EQ(windows->mainWindow->sheet(), Sheet());
}

TEST_F(Start, WithAMissingFileSaysSo)
{
    // A path in the empty temporary directory, so the file cannot exist.
    Run(dir.filePath(u"brak.tmr"_s));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"File not found."_s);
}

// The character given at start is where undo begins: Ctrl+Z cannot take it
// away. A file dropped on the window or loaded with "Wczytaj" later is a
// step of its own, undone back to it.
TEST_F(Start, WithAFileUndoBeginsThere)
{
    Run(Saved("zbyszko.tmr", "Zbyszko"));
    MainWindow& main = *windows->mainWindow;
    ASSERT_EQ(main.sheet().Eimie, "Zbyszko");
    // Loading the start-up file adds no undo step, so Undo leaves the character as it is.
    EXPECT_EQ(main.history().UndoSteps(), 0u);
    main.Undo();
    EXPECT_EQ(main.sheet().Eimie, "Zbyszko");

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Saved("jurand.tmr", "Jurand"))});
    // The drag enters before it drops, as a real drag would.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &drop);
    QCoreApplication::processEvents(); // the load waits for the drop to end
    EXPECT_EQ(main.sheet().Eimie, "Jurand");

    choose = Saved("danusia.tmr", "Danusia");
    // The click opens a file dialog, which the hook answers with choose, so the new character is
    // in place as soon as the click returns.
    QTest::mouseClick(main.findChild<QWidget*>(u"BLoad"_s), Qt::LeftButton);
    EXPECT_EQ(main.sheet().Eimie, "Danusia");
    // The drop and the load are one undo step each; a third Undo stops at the start-up character.
    EXPECT_EQ(main.history().UndoSteps(), 2u);
    main.Undo();
    EXPECT_EQ(main.sheet().Eimie, "Jurand");
    main.Undo();
    EXPECT_EQ(main.sheet().Eimie, "Zbyszko");
    main.Undo();
    EXPECT_EQ(main.sheet().Eimie, "Zbyszko");
    EXPECT_TRUE(shown.empty());
}

} // namespace
} // namespace zelmor
