#include "file_bytes.h"
#include "program_test.h"
#include "report_example.h"
#include "io/character_file.h"
#include "io/report_file.h"
#include "io/report_print.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>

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
            if (auto* box = qobject_cast<QMessageBox*>(&dialog); box && box->icon() == QMessageBox::Question) {
                Questions.push_back({box->text(), box->defaultButton()->text(),
                                     box->escapeButton() ? box->escapeButton()->text() : QString()});
                if (!Replace)
                    Choose.clear(); // not replaced, the user gives up
                return static_cast<int>(Replace ? QMessageBox::Yes : QMessageBox::No);
            }
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                Boxes.push_back({box->icon(), box->windowTitle(), box->text()});
                if (box->icon() == QMessageBox::Warning)
                    Choose.clear(); // told of the missing folder, the user gives up
                return static_cast<int>(QMessageBox::Ok);
            }
            if (qobject_cast<QPrintDialog*>(&dialog))
                return static_cast<int>(Print ? QDialog::Accepted : QDialog::Rejected);
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files || Choose.isEmpty())
                return static_cast<int>(QDialog::Rejected);
            Proposed.push_back(files->selectedFiles().value(0));
            // The user goes to the scratch folder and names the file there.
            // Selected from anywhere else, a path whose folder is missing
            // would come back under the dialog's own folder.
            files->setDirectory(dir.path());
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
    // The questions before a file is replaced: their text, the default
    // button's caption and the caption of the button Escape presses (the
    // box and its buttons are gone once it is answered).
    struct Question {
        QString text, defaultButton, escape;
    };
    std::vector<Question> Questions;
    bool Replace = true; // the answer to them
    bool Print = false;  // the print dialog's answer: print, or cancel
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
        EXPECT_EQ(files->findChild<QComboBox*>(u"fileTypeCombo"_s)->currentText(), QString::fromUtf16(c.filter));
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
    ::testing::Values(
        DialogCase{"BSave", "DSave", u"Pliki programu (*.tmr)", "tmr", QFileDialog::AcceptSave,
                   u"Anonim-Czysta postać.tmr"},
        DialogCase{"BLoad", "DLoad", u"PLiki programu [*.tmr]", "tmr", QFileDialog::AcceptOpen, u"postacie.tmr"},
        DialogCase{"Gzapisz", "DZapisz", u"Pliki textowe (*.txt)", "txt", QFileDialog::AcceptSave,
                   u"Anonim-Czysta postać.txt"},
        DialogCase{"GPdf", "DPdf", u"Dokument PDF (*.pdf)", "pdf", QFileDialog::AcceptSave,
                   u"Anonim-Czysta postać.pdf"}),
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

// "Zapisz" onto another character asks first, "no" being the default, and a
// "no" leaves the file as it was and shows the dialog again.
TEST_F(FileActions, SavingOverAnotherCharacterAsksFirst)
{
    const QByteArray other = "3\r\n1\r\ninna postać\r\n";
    {
        QFile file(dir.filePath(u"Anonim-Elf.tmr"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(other);
    }
    Choose = u"Anonim-Elf.tmr"_s;
    Replace = false;
    ClickButton("BSave");
    EXPECT_EQ(Shown, (std::vector<QString>{u"DSave"_s, u"ReplaceFile"_s, u"DSave"_s}));
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0].text, u"Plik „Anonim-Elf.tmr” już istnieje.\nCzy zastąpić go nowym?");
    EXPECT_EQ(Questions[0].defaultButton, u"Nie zastępuj");
    EXPECT_EQ(Questions[0].escape, u"Nie zastępuj");
    EXPECT_EQ(Contents(u"Anonim-Elf.tmr"_s), other);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Anonim-Elf.tmr"_s});

    Choose = u"Anonim-Elf.tmr"_s;
    Replace = true;
    ClickButton("BSave");
    EXPECT_EQ(Questions.size(), 2u);
    EXPECT_EQ(Contents(u"Anonim-Elf.tmr"_s).count("\r\n"), 399);
    EXPECT_TRUE(Boxes.empty());
}

// A new character file, and a report added to a file that is there, ask
// nothing.
TEST_F(FileActions, NewFileAndReportAppendAskNothing)
{
    Choose = u"nowy"_s;
    ClickButton("BSave");
    Choose = u"raport.txt"_s;
    ClickButton("Gzapisz");
    ClickButton("Gzapisz");
    EXPECT_EQ(Shown, (std::vector<QString>{u"DSave"_s, u"DZapisz"_s, u"Message"_s, u"DZapisz"_s, u"Message"_s}));
    EXPECT_TRUE(Questions.empty());
    EXPECT_EQ(Contents(u"nowy.tmr"_s).count("\r\n"), 399);
}

// Printing to a file is left to the PDF button: the print dialog offers no
// file, whose old bytes a stopped print would have replaced.
TEST_F(FileActions, PrintDialogOffersNoFile)
{
    QPrintDialog& dialog = w.mainWindow->printDialog();
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
#ifndef Q_OS_WIN
    // Windows shows its own dialog, which the option keeps from printing to
    // a file; Qt's own lists the file among the printers.
    dialog.show();
    const auto* printers = dialog.findChild<QComboBox*>(u"printers"_s);
    ASSERT_NE(printers, nullptr);
    for (int i = 0; i < printers->count(); ++i)
        EXPECT_NE(printers->itemText(i), QPrintDialog::tr("Print to File (PDF)"));
    dialog.hide();
#endif
    EXPECT_TRUE(dialog.printer()->outputFileName().isEmpty());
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

// A file whose character the program could not save again (notes with LF
// alone, whose CR LF form passes the cap) is refused at load with its saved
// size: the sheet, the notes and the file stay as they were.
TEST_F(FileActions, LoadingACharacterThatCouldNotBeSavedAgainIsRefused)
{
    Click("SSila", Direction::Up);
    const Sheet sheetBefore = w.mainWindow->sheet();
    const AdditionalInfo infoBefore = w.mainWindow->info();
    const AdditionalInfo notes{zelmor::Memo::FromText(std::string(600000, '\n')), true};
    const qint64 saved = CharacterFile::Write(Sheet(), notes).size();
    const QByteArray bytes = CharacterFile::Write(Sheet(), notes).replace("\r\n", "\n");
    ASSERT_LE(bytes.size(), CharacterFile::kMaxFileSize);
    QFile file(dir.filePath(u"lf.tmr"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    Choose = u"lf.tmr"_s;
    ClickButton("BLoad");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Boxes[0].text, CharacterFile::TooLargeToKeep(saved) + u'.');
    EXPECT_EQ(w.mainWindow->sheet().SSila.Position, sheetBefore.SSila.Position);
    EXPECT_EQ(Text("TSila"), u"2");
    EXPECT_EQ(w.mainWindow->info(), infoBefore);
    EXPECT_EQ(Contents(u"lf.tmr"_s), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"lf.tmr"_s});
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

// The three outputs of the report, each with the dialog that asks where the
// report goes and the name typed into it (none for the printer).
struct OutputCase {
    const char* button;
    const char16_t* dialog;
    const char16_t* file;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.button; }

class ReportOutput : public FileActions, public ::testing::WithParamInterface<OutputCase> {};

// Each output builds the report once it knows where the report goes: a
// counter box that holds no whole number is reported then, and nothing is
// written or printed.
TEST_P(ReportOutput, CounterBoxWithoutANumberStopsItOnceTheTargetIsChosen)
{
    const OutputCase& c = GetParam();
    if (!c.file && QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "no default printer: printing stops before its dialog (PrintingNeedsADefaultPrinter)";
    Sheet sheet = ExampleSheet();
    sheet.EUmiejetnosci.Text = "dużo";
    PutFile(dir.filePath(u"postac.tmr"_s), CharacterFile::Write(sheet, ExampleInfo()));
    Choose = u"postac.tmr"_s;
    ClickButton("BLoad");
    ASSERT_TRUE(Boxes.empty());
    Shown.clear();
    Choose = c.file ? QString::fromUtf16(c.file) : QString();
    Print = true;
    ClickButton(c.button);
    EXPECT_EQ(Shown, (std::vector<QString>{QString::fromUtf16(c.dialog), u"ErrorReport"_s}));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Boxes[0].text, u"'dużo' is not a valid integer value.");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"postac.tmr"_s});
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ReportOutput,
    ::testing::Values(OutputCase{"Gzapisz", u"DZapisz", u"raport.txt"}, OutputCase{"GPdf", u"DPdf", u"karta.pdf"},
                      OutputCase{"GDrukuj", u"DDrukuj", nullptr}),
    [](const auto& info) { return std::string(info.param.button); });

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
    // The folder as the system writes paths: with backslashes on Windows.
    EXPECT_EQ(Boxes[0].text, u"Folder "_s + QDir::toNativeSeparators(dir.filePath(u"brak"_s)) + u" nie istnieje."_s);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"brak"_s)));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MissingFolder, ::testing::Values("BSave", "Gzapisz", "GPdf"), [](const auto& info) {
    return std::string(info.param);
});

// --- files that come from someone else ---

const QString kData = QStringLiteral(ZELMOR_TEST_DATA);

// A fixture file copied into the scratch folder and loaded through "Wczytaj".
class LoadedFixture : public FileActions {
protected:
    void Load(const char* fixture)
    {
        const QString name = QString::fromLatin1(fixture);
        ASSERT_TRUE(QFile::copy(kData + u'/' + name, dir.filePath(name)));
        Choose = name;
        ClickButton("BLoad");
        ASSERT_TRUE(Boxes.empty()) << Boxes[0].text.toStdString();
    }
    QByteArray Fixture(const char* fixture) const
    {
        QFile file(kData + u'/' + QString::fromLatin1(fixture));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The next file dialog keeps the name it proposes, in the scratch folder.
    void TakeTheProposal()
    {
        const auto files = Answer;
        Answer = [this, files](QDialog& dialog) {
            if (auto* fileDialog = qobject_cast<QFileDialog*>(&dialog))
                Choose = QFileInfo(fileDialog->selectedFiles().value(0)).fileName();
            return files(dialog);
        };
    }
};

struct ProposalCase {
    const char* fixture;
    const char* button;
    const char16_t* proposed;
};

void PrintTo(const ProposalCase& c, std::ostream* os) { *os << c.fixture << ' ' << c.button; }

class LoadedNameProposal : public LoadedFixture, public ::testing::WithParamInterface<ProposalCase> {};

// A name from a file cannot lead a save out of the folder the dialog shows,
// nor be cut short by a U+0000: what the proposal names is written, in that
// folder, and nothing else anywhere.
TEST_P(LoadedNameProposal, WritesOnlyTheProposedFileInTheFolder)
{
    // What a proposal cut at its U+0000 would have appended to.
    const QByteArray profile = "export A=1\n";
    {
        QFile file(dir.filePath(u".profile"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(profile);
    }
    Load(GetParam().fixture);
    TakeTheProposal();
    ClickButton(GetParam().button);
    const QString proposed = QString::fromUtf16(GetParam().proposed);
    EXPECT_EQ(QFileInfo(Proposed.back()).fileName(), proposed);
    EXPECT_FALSE(Contents(proposed).isEmpty());
    EXPECT_EQ(Contents(u".profile"_s), profile);
    QStringList expected{u".profile"_s, QString::fromLatin1(GetParam().fixture), proposed};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              expected);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"../../poza-x\\y.tmr"_s)));
}

INSTANTIATE_TEST_SUITE_P(
    Names, LoadedNameProposal,
    ::testing::Values(ProposalCase{"outside-name.tmr", "BSave", u".._.._poza-x_y.tmr"},
                      ProposalCase{"outside-name.tmr", "Gzapisz", u".._.._poza-x_y.txt"},
                      ProposalCase{"outside-name.tmr", "GPdf", u".._.._poza-x_y.pdf"},
                      ProposalCase{"nul-name.tmr", "BSave", u".profile_-Elf.tmr"},
                      ProposalCase{"nul-name.tmr", "Gzapisz", u".profile_-Elf.txt"},
                      ProposalCase{"nul-name.tmr", "GPdf", u".profile_-Elf.pdf"}),
    [](const auto& info) { return std::string(info.index < 3 ? "Outside" : "Nul") + info.param.button; });

// A path that holds U+0000, however it was chosen, writes nothing and says so.
TEST_F(FileActions, PathWithNulIsAnInvalidFilename)
{
    for (const char* button : {"BSave", "Gzapisz", "GPdf"}) {
        Choose = u".profile"_s + QChar(0) + u"-Elf.txt"_s;
        ClickButton(button);
    }
    ASSERT_EQ(Boxes.size(), 3u);
    for (const Box& box : Boxes)
        EXPECT_EQ(box.text, u"Invalid filename.");
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A no-break space in the notes (byte 0xA0) survives load, "Info" with OK and
// save: the file saved is the file loaded, byte for byte.
TEST_F(LoadedFixture, NotesKeepEveryByteThroughTheInfoWindow)
{
    Load("nbsp-memo.tmr");
    const auto files = Answer;
    Answer = [files](QDialog& dialog) {
        if (qobject_cast<NotesDialog*>(&dialog))
            return static_cast<int>(QDialog::Accepted); // OK
        return files(dialog);
    };
    ClickButton("Binfo");
    Choose = u"zapis.tmr"_s;
    ClickButton("BSave");
    const QByteArray saved = Contents(u"zapis.tmr"_s);
    EXPECT_TRUE(saved.contains("\r\na\xA0"
                               "b\r\n"));
    EXPECT_EQ(saved, Fixture("nbsp-memo.tmr"));
    EXPECT_EQ(Shown, (std::vector<QString>{u"DLoad"_s, u"FInfo"_s, u"DSave"_s}));
}

// The notes go to their window only when they change: steps on the sheet
// leave the memo's text, cursor and own undo alone.
TEST_F(LoadedFixture, StepsLeaveTheNotesWindowAlone)
{
    Load("nbsp-memo.tmr");
    QPlainTextEdit* memo = w.mainWindow->notesDialog().memo();
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(2);
    memo->setTextCursor(cursor);
    QSignalSpy changes(memo, &QPlainTextEdit::textChanged);
    Click("SSila", Direction::Up, 3);
    Click("SSila", Direction::Down);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(memo->textCursor().position(), 2);
    EXPECT_EQ(w.mainWindow->notesDialog().Info(), w.mainWindow->info());
    EXPECT_EQ(w.mainWindow->info().MInfo.front(), "a\u00A0b");
}

// Notes that outgrow the file are kept as typed, and the notes window says so
// when it closes; the save then refuses the character and keeps the old file.
TEST_F(FileActions, NotesPastTheFilesRoomAreKeptAndTold)
{
    const QString lines = QString(300, u'x') + u'\n';
    QString memo;
    for (qint64 n = 0; n * lines.size() < CharacterFile::kMaxFileSize; ++n)
        memo += lines;
    const auto answer = Answer;
    Answer = [&](QDialog& dialog) {
        if (dialog.objectName() == u"FInfo")
            static_cast<NotesDialog&>(dialog).memo()->setPlainText(memo);
        return answer(dialog);
    };
    ClickButton("Binfo");
    EXPECT_EQ(w.mainWindow->info().MInfo.size(), static_cast<size_t>(memo.count(u'\n')));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(Boxes[0].text.startsWith(u"Dodatkowe informacje nie mieszczą się w pliku postaci"))
        << Boxes[0].text.toStdString();

    Choose = u"postac.tmr"_s;
    ClickButton("BSave");
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1].icon, QMessageBox::Critical);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"postac.tmr"_s)));
}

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

// A drag from a file manager: the files' URLs and their paths as text.
struct DropCase {
    const char* name;
    const char* target; // where it is dropped: the window or one of its boxes
    QStringList files;  // relative to the scratch folder; a URL with a scheme as it is
    bool loads;
};

class Drop : public FileActions, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drop, LoadsOneCharacterFileAndNothingElse)
{
    const DropCase& c = GetParam();
    Sheet sheet;
    sheet.Eimie = "Upuszczony";
    for (const char* name : {"upuszczony.tmr", "drugi.tmr", "upuszczony.txt"})
        ASSERT_EQ(CharacterFile::Save(dir.filePath(QString::fromLatin1(name)), sheet, {}), std::nullopt);
    QList<QUrl> urls;
    QStringList paths;
    for (const QString& file : c.files) {
        urls << (file.contains(u':') ? QUrl(file) : QUrl::fromLocalFile(dir.filePath(file)));
        paths << urls.back().toString();
    }
    QMimeData mime;
    mime.setUrls(urls);
    mime.setText(paths.join(u'\n'));
    QWidget* target = std::string_view(c.target) == "tarvin1" ? w.mainWindow.get() : Find(c.target);

    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_EQ(enter.isAccepted(), c.loads);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_EQ(drop.isAccepted(), c.loads);
    QCoreApplication::processEvents(); // the load waits for the drop to end

    EXPECT_EQ(Text("Eimie"), c.loads ? u"Upuszczony"_s : u"Anonim"_s);
    EXPECT_TRUE(Boxes.empty());
    EXPECT_TRUE(Shown.empty());
    if (!c.loads)
        return;
    // The open dialog then starts in the dropped file's folder, on the file.
    ClickButton("BLoad");
    ASSERT_EQ(Proposed.size(), 0u); // Choose is empty: the dialog was cancelled
    EXPECT_EQ(w.mainWindow->loadDialog().directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(w.mainWindow->loadDialog().selectedFiles().value(0), dir.filePath(u"upuszczony.tmr"_s));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Drop,
    ::testing::Values(DropCase{"FileOnTheWindow", "tarvin1", {u"upuszczony.tmr"_s}, true},
                      DropCase{"FileOnTheNameBox", "Eimie", {u"upuszczony.tmr"_s}, true},
                      DropCase{"FileOnALevelBox", "TSila", {u"upuszczony.tmr"_s}, true},
                      DropCase{"WebAddress", "tarvin1", {u"https://example.org/upuszczony.tmr"_s}, false},
                      DropCase{"TwoFiles", "tarvin1", {u"upuszczony.tmr"_s, u"drugi.tmr"_s}, false},
                      DropCase{"TextFile", "tarvin1", {u"upuszczony.txt"_s}, false},
                      DropCase{"NothingOnAButton", "BSave", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A user types the name of an existing file into a file dialog, picks it from
// the completion list and presses Enter: when the dialog is gone, no part of
// it (the list in particular) stays on screen over the main window.
class TypedName : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TypedName, LeavesNoPopupBehind)
{
    QTemporaryDir dir;
    QFile(dir.filePath(u"postac.tmr"_s)).open(QIODevice::WriteOnly);
    QFile(dir.filePath(u"postac.txt"_s)).open(QIODevice::WriteOnly);
    bool popupSeen = false;
    Answer = [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) // a message box; the file is replaced
            return box->icon() == QMessageBox::Question ? static_cast<int>(QMessageBox::Yes)
                                                        : static_cast<int>(QDialog::Accepted);
        files->setDirectory(dir.path());
        files->open();
        // The folder is read in the background; the list completes from it.
        auto* model = files->findChild<QFileSystemModel*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(dir.path())) >= 1; }));
        auto* edit = files->findChild<QLineEdit*>(u"fileNameEdit"_s);
        edit->clear();
        QTest::keyClicks(edit, u"pos"_s);
        popupSeen = QApplication::activePopupWidget() != nullptr;
        // Keys go where the window system sends them: to the open list.
        const auto target = [edit] {
            QWidget* popup = QApplication::activePopupWidget();
            return popup ? popup : edit;
        };
        QTest::keyClicks(target(), u"tac"_s);
        QTest::keyClick(target(), Qt::Key_Down);
        QTest::keyClick(target(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([files] { return !files->isVisible(); }));
        return files->result();
    };
    ClickButton(GetParam());
    QTest::qWait(300); // anything queued by the dialog's closing
    EXPECT_TRUE(popupSeen) << "the completion list never opened";
    ASSERT_FALSE(Shown.empty());
    EXPECT_EQ(Shown.front().front(), u'D'); // a file dialog, accepted
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->windowType() == Qt::Popup)
            << top->metaObject()->className() << " left on screen";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TypedName, ::testing::Values("BLoad", "BSave", "Gzapisz"), [](const auto& info) {
    return std::string(info.param);
});

// Siła raised from 1 to 4 on its value box's Up key, in one of the ways a
// keyboard sends it.
struct KeyWay {
    const char* name;
    void (*raise)(ValueBox& box);
    size_t undoSteps; // the steps undo takes back: one per press, repeats and all
};

void SendKey(ValueBox& box, QEvent::Type type, bool repeat = false)
{
    QKeyEvent key(type, Qt::Key_Up, Qt::NoModifier, QString(), repeat);
    QCoreApplication::sendEvent(&box, &key);
}

void PrintTo(const KeyWay& way, std::ostream* os) { *os << way.name; }

class KeyboardRelease : public FileActions, public ::testing::WithParamInterface<KeyWay> {
protected:
    // The derived boxes, the saved file and the appended report, each in a
    // file of its own.
    struct Outcome {
        QString udzwig, udzwigMax;
        QByteArray file, report;
    };
    Outcome Output(const QString& name)
    {
        Choose = name + u".tmr"_s;
        ClickButton("BSave");
        Choose = name + u".txt"_s;
        ClickButton("Gzapisz");
        // The report's clock line tells when it was made, not what.
        QByteArray report;
        for (const QByteArray& line : Contents(Choose).split('\n'))
            if (!line.startsWith("Data: "))
                report += line + '\n';
        return {Text("Eudzw"), Text("Eudzwm"), Contents(Choose.chopped(4) + u".tmr"_s), report};
    }
};

// A keyboard step ends as a click does: the key's release runs Siła's
// release recomputation, so the window, the file and the report show what
// the same steps made with the mouse show, and undo takes a press with its
// repeats back as one step, as it takes back a click.
TEST_P(KeyboardRelease, GivesWhatTheMouseGives)
{
    const KeyWay& way = GetParam();
    way.raise(*Find<ValueBox>("TSila"));
    EXPECT_EQ(Text("TSila"), u"4");
    const Outcome keys = Output(u"klawiatura"_s);
    EXPECT_EQ(w.mainWindow->history().UndoSteps(), way.undoSteps);
    for (size_t i = 0; i < way.undoSteps; ++i)
        w.mainWindow->Undo();
    EXPECT_EQ(w.mainWindow->sheet(), Sheet());

    Click("SSila", Direction::Up, 3);
    const Outcome mouse = Output(u"mysz"_s);
    Sheet expected;
    for (int i = 0; i < 3; ++i)
        expected.UserStep(&Sheet::SSila, Direction::Up);
    expected.Release(&Sheet::SSila);
    EXPECT_EQ(mouse.udzwig, QString::fromStdString(expected.Eudzw));
    EXPECT_EQ(mouse.udzwigMax, QString::fromStdString(expected.Eudzwm));
    EXPECT_NE(mouse.udzwig, QString::fromStdString(Sheet().Eudzw)); // the release changed it

    EXPECT_EQ(keys.udzwig, mouse.udzwig);
    EXPECT_EQ(keys.udzwigMax, mouse.udzwigMax);
    EXPECT_FALSE(keys.file.isEmpty());
    EXPECT_EQ(keys.file, mouse.file);
    EXPECT_TRUE(keys.report.contains(" " + mouse.udzwig.toLatin1() + " kg")) << keys.report.toStdString();
    EXPECT_TRUE(keys.report.contains(" " + mouse.udzwigMax.toLatin1() + " kg")) << keys.report.toStdString();
    EXPECT_EQ(keys.report, mouse.report);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardRelease,
    ::testing::Values(KeyWay{"ThreePresses",
                             [](ValueBox& box) {
                                 for (int i = 0; i < 3; ++i)
                                     QTest::keyClick(&box, Qt::Key_Up);
                             },
                             3},
                      // X11 repeats a held key's release with each press.
                      KeyWay{"HeldOnX11",
                             [](ValueBox& box) {
                                 SendKey(box, QEvent::KeyPress);
                                 for (int i = 0; i < 2; ++i) {
                                     SendKey(box, QEvent::KeyRelease, true);
                                     SendKey(box, QEvent::KeyPress, true);
                                 }
                                 SendKey(box, QEvent::KeyRelease);
                             },
                             1},
                      // Windows repeats the press alone.
                      KeyWay{"HeldOnWindows",
                             [](ValueBox& box) {
                                 SendKey(box, QEvent::KeyPress);
                                 for (int i = 0; i < 2; ++i)
                                     SendKey(box, QEvent::KeyPress, true);
                                 SendKey(box, QEvent::KeyRelease);
                             },
                             1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor::test
