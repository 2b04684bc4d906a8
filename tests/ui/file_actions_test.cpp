#include "support.h"

#include "report_output.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

struct Box {
    QMessageBox::Icon icon;
    QString title, text;
};

// The file dialogs answered with a path in a scratch folder; message boxes
// recorded.
class FileActions : public ProgramTest {
protected:
    FileActions()
    {
        Answer = [this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                Boxes.push_back({box->icon(), box->windowTitle(), box->text()});
                if (box->icon() == QMessageBox::Warning)
                    Choose.clear(); // told of the missing folder, the user gives up
                return static_cast<int>(QMessageBox::Ok);
            }
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files || Choose.isEmpty())
                return static_cast<int>(QDialog::Rejected);
            Proposed.push_back(files->selectedFiles().value(0));
            files->selectFile(dir.filePath(Choose));
            return static_cast<int>(QDialog::Accepted);
        };
    }

    QByteArray Contents(const QString& name) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString Choose; // the name typed into the next file dialog; empty: cancel
    std::vector<QString> Proposed;
    std::vector<Box> Boxes;
};

struct DialogCase {
    const char* button;
    const char* dialog;
    const char16_t* filter;
    const char* suffix;
    QFileDialog::AcceptMode mode;
    const char16_t* proposed;
};

class FileDialog : public ProgramTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(FileDialog, ShowsItsFilterSuffixAndProposedName)
{
    const DialogCase& c = GetParam();
    Answer = [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        EXPECT_NE(files, nullptr);
        EXPECT_EQ(files->findChild<QComboBox*>(u"fileTypeCombo"_s)->currentText(),
                  QString::fromUtf16(c.filter));
        EXPECT_EQ(files->defaultSuffix(), QString::fromLatin1(c.suffix));
        EXPECT_EQ(files->acceptMode(), c.mode);
        EXPECT_EQ(files->fileMode(), QFileDialog::AnyFile); // a name that names no file is taken
        EXPECT_TRUE(files->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(files->filter().testFlag(QDir::CaseSensitive)); // *.TMR matches .tmr too
        EXPECT_EQ(QFileInfo(files->selectedFiles().value(0)).fileName(), QString::fromUtf16(c.proposed));
        return static_cast<int>(QDialog::Rejected);
    };
    ClickButton(c.button);
    EXPECT_EQ(Shown, std::vector<QString>{QString::fromLatin1(c.dialog)}); // cancelled: nothing else
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FileDialog,
    ::testing::Values(DialogCase{"BSave", "DSave", u"Pliki programu (*.tmr)", "tmr", QFileDialog::AcceptSave,
                                 u"Anonim-Czysta postać.tmr"},
                      DialogCase{"BLoad", "DLoad", u"PLiki programu [*.tmr]", "tmr", QFileDialog::AcceptOpen,
                                 u"postacie.tmr"},
                      DialogCase{"Gzapisz", "DZapisz", u"Pliki textowe (*.txt)", "txt",
                                 QFileDialog::AcceptSave, u"Anonim-Czysta postać.txt"}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(FileActions, SaveThenLoadGivesTheCharacterBack)
{
    Click("SSila", Direction::Up);
    Choose = u"bohater"_s; // the default suffix is added
    ClickButton("BSave");
    const QByteArray saved = Contents(u"bohater.tmr"_s);
    EXPECT_EQ(saved.count("\r\n"), 399);
    EXPECT_TRUE(Boxes.empty());

    Click("SSila", Direction::Down);
    EXPECT_EQ(Text("TSila"), u"1");
    Choose = u"bohater.tmr"_s;
    ClickButton("BLoad");
    EXPECT_EQ(Text("TSila"), u"2");
    EXPECT_EQ(Text("EPozostalo"), u"24");
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(Shown, (std::vector<QString>{u"DSave"_s, u"DLoad"_s}));
}

TEST_F(FileActions, LoadingANameThatNamesNoFileReportsItAndIsProposedAgain)
{
    Choose = u"brak.tmr"_s;
    ClickButton("BLoad");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Boxes[0].title, u"Tarvin: Mirolta - Zelmor");
    EXPECT_EQ(Boxes[0].text, u"File not found.");
    EXPECT_EQ(Text("ERasa"), u"Czysta postać");

    ClickButton("BLoad");
    ASSERT_EQ(Proposed.size(), 2u);
    EXPECT_EQ(QFileInfo(Proposed[0]).fileName(), u"postacie.tmr");
    EXPECT_EQ(Proposed[1], dir.filePath(u"brak.tmr"_s));
}

TEST_F(FileActions, ReportIsAppendedAndConfirmed)
{
    Choose = u"raport"_s;
    ClickButton("Gzapisz");
    const QByteArray once = Contents(u"raport.txt"_s);
    EXPECT_TRUE(once.endsWith("\r\n"));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(Boxes[0].title, u"Tarvin: Mirolta - Zelmor");
    EXPECT_EQ(Boxes[0].text, ReportAppendedMessage());

    Choose = u"raport.txt"_s;
    ClickButton("Gzapisz");
    const QByteArray twice = Contents(u"raport.txt"_s);
    EXPECT_TRUE(twice.startsWith(once));
    EXPECT_EQ(twice.count("\r\n"), 2 * once.count("\r\n"));
    EXPECT_EQ(Boxes.size(), 2u);
}

class MissingFolder : public FileActions, public ::testing::WithParamInterface<const char*> {};

// The save dialogs ask again while the chosen folder does not exist; nothing
// is written and no error follows.
TEST_P(MissingFolder, SaveDialogAsksAgain)
{
    Choose = u"brak/plik"_s;
    ClickButton(GetParam());
    ASSERT_EQ(Shown.size(), 3u);
    EXPECT_EQ(Shown[1], u"FolderMissing");
    EXPECT_EQ(Shown[0], Shown[2]);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(Boxes[0].text.startsWith(u"Folder /")) << Boxes[0].text.toStdString();
    EXPECT_TRUE(Boxes[0].text.endsWith(u"/brak nie istnieje.")) << Boxes[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"brak"_s)));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MissingFolder, ::testing::Values("BSave", "Gzapisz"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FileActions, PrintingNeedsADefaultPrinter)
{
    ClickButton("GDrukuj");
    if (QPrinterInfo::defaultPrinter().isNull()) {
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(Boxes[0].text, *CheckDefaultPrinter() + u'.');
        EXPECT_EQ(Shown, std::vector<QString>{u"ErrorReport"_s});
    } else {
        EXPECT_TRUE(Boxes.empty()); // the print dialog was cancelled
        EXPECT_EQ(Shown, std::vector<QString>{u"DDrukuj"_s});
    }
}

} // namespace
} // namespace zelmor::test
