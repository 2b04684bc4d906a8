#include "character_file.h"
#include "main_window/sheet_view.h"
#include "start.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelmor {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Shown {
    QString name, title, text;
    QMessageBox::Icon icon;
};

// The program as main starts it with the arguments, every box it shows
// recorded, after the event loop's first turn.
class Start : public ::testing::Test {
protected:
    void Run(const QString& file)
    {
        const CommandLine line = ParseCommandLine({u"zelmor"_s, file});
        ASSERT_EQ(line.mode, Mode::Window);
        windows = StartWindows(line);
        windows->mainWindow->Exec = [this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            shown.push_back({dialog.objectName(), dialog.windowTitle(), box ? box->text() : QString(),
                             box ? box->icon() : QMessageBox::NoIcon});
            return int(QMessageBox::Ok);
        };
        EXPECT_EQ(windows->mainWindow->sheet(), Sheet()); // the fresh sheet comes first
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    std::unique_ptr<Windows> windows;
    std::vector<Shown> shown;
};

TEST_F(Start, AtTheZoomOfTheCommandLine)
{
    const CommandLine line = ParseCommandLine({u"zelmor"_s, u"--skala"_s, u"150"_s});
    ASSERT_EQ(line.mode, Mode::Window);
    windows = StartWindows(line);
    EXPECT_EQ(windows->mainWindow->Zoom(), 150);
    EXPECT_EQ(windows->mainWindow->view().size(), QSize(1185, 825));
    EXPECT_TRUE(windows->mainWindow->isMaximized());
}

TEST_F(Start, WithAFileHoldsItsCharacter)
{
    Sheet saved;
    saved.Eimie = "Zbyszko";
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
    file.write("12\r\nnie liczba\r\n");
    file.close();
    // What "Wczytaj" reports for the same file.
    Sheet sheet;
    AdditionalInfo info;
    const Failure failure = CharacterFile::Load(path, sheet, info);
    ASSERT_TRUE(failure.has_value());

    Run(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, u"ErrorReport"_s);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].title, u"Tarvin: Mirolta - Zelmor"_s);
    EXPECT_EQ(shown[0].text, *failure + u'.');
    EXPECT_EQ(windows->mainWindow->sheet(), Sheet());
}

TEST_F(Start, WithAMissingFileSaysSo)
{
    Run(dir.filePath(u"brak.tmr"_s));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"File not found."_s);
}

} // namespace
} // namespace zelmor
