// The PDF glyph button: the worked character's sheet and report as a PDF,
// written without any printer (the test machines have none).
#include "file_faults.h"
#include "pdf_tools.h"
#include "program_test.h"
#include "report_example.h"
#include "io/character_file.h"
#include "io/character_pdf.h"
#include "io/report.h"
#include "ui/sheet/sheet_layout.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

// The worked character loaded through "Wczytaj" with its profession ticked
// again (the load unticks it); dialogs answered with names in a scratch
// folder, message boxes recorded.
class PdfButton : public ProgramTest {
protected:
    PdfButton()
    {
        Answer = [this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog); box && box->icon() == QMessageBox::Question) {
                Questions.push_back(box->text());
                return static_cast<int>(Replace ? QMessageBox::Yes : QMessageBox::No);
            }
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                Boxes.push_back({box->icon(), box->text()});
                return static_cast<int>(QMessageBox::Ok);
            }
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files || Choose.isEmpty())
                return static_cast<int>(QDialog::Rejected);
            Titles.push_back(files->windowTitle());
            files->selectFile(dir.filePath(Choose));
            Choose.clear();
            return static_cast<int>(QDialog::Accepted);
        };
    }

    void Load(const Sheet& sheet)
    {
        PutFile(dir.filePath(u"postac.tmr"_s), CharacterFile::Write(sheet, ExampleInfo()));
        Choose = u"postac.tmr"_s;
        ClickButton("BLoad");
        ASSERT_TRUE(Boxes.empty());
        QTest::mouseClick(Find<QCheckBox>("CProfesja"), Qt::LeftButton);
        ASSERT_TRUE(w.mainWindow->sheet().CProfesja);
        Shown.clear();
        Titles.clear();
    }

    struct Box {
        QMessageBox::Icon icon;
        QString text;
    };
    QTemporaryDir dir;
    QString Choose;
    std::vector<QString> Titles;
    std::vector<Box> Boxes;
    std::vector<QString> Questions; // before a file is replaced
    bool Replace = true;            // their answer
};

TEST_F(PdfButton, StandsBesideThePrinterWithItsGlyphAndTooltip)
{
    auto* pdf = Find<QPushButton>("GPdf");
    EXPECT_TRUE(pdf->text().isEmpty());
    EXPECT_FALSE(pdf->icon().isNull());
    EXPECT_EQ(pdf->toolTip(), u"Zapisz kartę postaci jako PDF");
    // Between "O programie..." and the printer, level with both; the
    // buttons that were there keep their places.
    const QRect boprog = Find("Boprog")->geometry(), printer = Find("GDrukuj")->geometry();
    EXPECT_EQ(boprog, QRect(600, 519, 75, 25));
    EXPECT_EQ(printer, QRect(716, 519, 25, 25));
    EXPECT_EQ(Find("Gzapisz")->geometry(), QRect(751, 519, 25, 25));
    EXPECT_EQ(pdf->geometry().size(), printer.size());
    EXPECT_EQ(pdf->y(), printer.y());
    EXPECT_GT(pdf->x(), boprog.right() + 1);
    EXPECT_LT(pdf->geometry().right() + 1, printer.x());
}

TEST_F(PdfButton, WorkedCharacterAsSheetPageThenReportPage)
{
    Load(ExampleSheet());
    Choose = u"karta"_s; // the default suffix is added
    ClickButton("GPdf");
    EXPECT_EQ(Shown, (std::vector<QString>{u"DPdf"_s, u"Message"_s}));
    EXPECT_EQ(Titles, std::vector<QString>{u"Zapisz kartę postaci"_s});
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(Boxes[0].text, u"Karta postaci została zapisana.");

    const QString path = dir.filePath(u"karta.pdf"_s);
    const PdfInfo info = ReadPdfInfo(path);
    EXPECT_EQ(info.Title, u"Anonim");
    EXPECT_EQ(info.Creator, CharacterPdf::ProgramCreator());
    EXPECT_TRUE(info.Creator.startsWith(u"Zelmor"));
    ASSERT_EQ(info.Pages, 2);
    ASSERT_EQ(info.Sizes.size(), 2u);
    EXPECT_NEAR(info.Sizes[0].width(), 841.89, 0.5); // A4 landscape
    EXPECT_NEAR(info.Sizes[0].height(), 595.28, 0.5);
    EXPECT_NEAR(info.Sizes[1].width(), 595.28, 0.5); // A4 portrait
    EXPECT_NEAR(info.Sizes[1].height(), 841.89, 0.5);

    // Page 1: the sheet as the window shows it, captions and values as text,
    // the buttons left out.
    const QString sheet = PdfPageWords(path, 1).join(u' ');
    for (const char16_t* shown : {u"Kondycja 3", u"Imię: Anonim", u"Rasa: Człowiek", u"Profesja: Najemnik", u"PM 14",
                                  u"PW 18", u"Stadia żyw.", u"Rodz. okolica 1", u"Ilość 3 Punkty 23"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf16(shown))) << QString::fromUtf16(shown).toStdString();
    for (const char16_t* button : {u"Wczytaj", u"Ustaw rasę", u"O programie..."})
        EXPECT_FALSE(sheet.contains(QString::fromUtf16(button))) << QString::fromUtf16(button).toStdString();

    // Page 2: the 57 report lines of the character as the window holds it
    // (the load has brought its budgets and statistics up to date), those
    // with text as pdftotext reads them; the date line from the clock.
    const std::vector<std::string> lines =
        CharacterReport(w.mainWindow->sheet(), w.mainWindow->info(), "DATE", "TIME").Lines;
    ASSERT_EQ(lines.size(), 57u);
    QStringList expected;
    for (const std::string& line : lines)
        if (!QString::fromStdString(line).trimmed().isEmpty())
            expected.push_back(QString::fromStdString(line).trimmed());
    const std::vector<QStringList> pages = PdfPageLines(path);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[1].size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i].startsWith(u"Data: "))
            EXPECT_TRUE(QRegularExpression(u"^Data: .+, godzina: .+$"_s).match(pages[1][i]).hasMatch());
        else
            EXPECT_EQ(pages[1][i], expected[i]);
    }
}

// The page shows the sheet whatever its zoom on screen: the same words (in
// an order pdftotext may read a little differently from fonts of another
// size), the whole sheet fitted to the page.
TEST_F(PdfButton, SheetPageIsTheSameAtEveryZoom)
{
    Load(ExampleSheet());
    Choose = u"100.pdf"_s;
    ClickButton("GPdf");
    QStringList atHundred = PdfPageWords(dir.filePath(u"100.pdf"_s), 1);
    ASSERT_TRUE(atHundred.contains(u"Kondycja"_s));
    atHundred.sort();
    w.mainWindow->SetZoom(300);
    ASSERT_EQ(w.mainWindow->view().Zoom(), 300);
    Choose = u"300.pdf"_s;
    ClickButton("GPdf");
    QStringList atThreeHundred = PdfPageWords(dir.filePath(u"300.pdf"_s), 1);
    atThreeHundred.sort();
    EXPECT_EQ(atThreeHundred, atHundred);
    // Every word inside the 10 mm margin of the landscape page, the sheet
    // filling its width at either zoom.
    const QRectF inside(28.3, 28.3, 841.89 - 2 * 28.3, 595.28 - 2 * 28.3);
    for (const char16_t* file : {u"100.pdf", u"300.pdf"}) {
        const std::vector<QRectF> boxes = PdfWordBoxes(dir.filePath(QString::fromUtf16(file)), 1);
        ASSERT_FALSE(boxes.empty());
        QRectF all;
        for (const QRectF& box : boxes) {
            EXPECT_TRUE(inside.contains(box)) << box.x() << "," << box.y();
            all |= box;
        }
        EXPECT_GT(all.width(), inside.width() * 0.9) << QString::fromUtf16(file).toStdString();
    }
    EXPECT_EQ(ReadPdfInfo(dir.filePath(u"300.pdf"_s)).Pages, 2);
}

TEST_F(PdfButton, FailedSaveKeepsTheOldPdfWhole)
{
    Load(ExampleSheet());
    const QString path = dir.filePath(u"karta.pdf"_s);
    const QByteArray old = "%PDF-1.4 stara karta\n";
    PutFile(path, old);
    Choose = u"karta.pdf"_s;
    // Files may grow to 1000 bytes only, as on a disk that fills up part way.
    {
        FullDisk disk(1000);
        ASSERT_TRUE(disk.ok());
        ClickButton("GPdf");
    }
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Boxes[0].text, u"I/O error 27.");
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"karta.pdf"_s, u"postac.tmr"_s}));
}

// Replacing a PDF that is there is asked first; "no" leaves it whole.
TEST_F(PdfButton, ExistingPdfIsReplacedOnlyWhenTheUserSaysSo)
{
    Load(ExampleSheet());
    const QString path = dir.filePath(u"karta.pdf"_s);
    const QByteArray old = "%PDF-1.4 stara karta\n";
    PutFile(path, old);
    Choose = u"karta"_s;
    Replace = false;
    ClickButton("GPdf");
    EXPECT_EQ(Shown, (std::vector<QString>{u"DPdf"_s, u"ReplaceFile"_s, u"DPdf"_s}));
    EXPECT_EQ(Questions, std::vector<QString>{u"Plik „karta.pdf” już istnieje.\nCzy zastąpić go nowym?"_s});
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_TRUE(Boxes.empty());

    Choose = u"karta.pdf"_s;
    Replace = true;
    ClickButton("GPdf");
    EXPECT_EQ(ReadPdfInfo(path).Pages, 2);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].text, CharacterPdf::SavedMessage());
}

struct CharacterTargetCase {
    const char* name;
    const char* chosen; // typed into the dialog
    bool character;     // a character file is there under that name
};

void PrintTo(const CharacterTargetCase& c, std::ostream* os) { *os << c.name; }

class PdfOverACharacter : public PdfButton, public ::testing::WithParamInterface<CharacterTargetCase> {};

// A PDF never takes the place of a character file, whatever the user
// answers: not of one named .tmr, there or not, nor of a file that begins as
// a character file does under any other name. The dialog asks again.
TEST_P(PdfOverACharacter, IsRefusedAndTheFileKept)
{
    const CharacterTargetCase& c = GetParam();
    Load(ExampleSheet());
    const QString path = dir.filePath(QString::fromUtf8(c.chosen));
    const QByteArray character = CharacterFile::Write(ExampleSheet(), ExampleInfo());
    if (c.character)
        PutFile(path, character);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    Choose = QString::fromUtf8(c.chosen);
    ClickButton("GPdf");
    EXPECT_EQ(Shown, (std::vector<QString>{u"DPdf"_s, u"CharacterFileKept"_s, u"DPdf"_s}));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(Boxes[0].text,
              u"Plik „"_s + path + u"” to plik postaci: karta PDF by go zastąpiła. Podaj inną nazwę pliku PDF."_s);
    EXPECT_TRUE(Questions.empty());
    if (c.character) {
        EXPECT_EQ(FileBytes(path), character);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

INSTANTIATE_TEST_SUITE_P(Names, PdfOverACharacter,
                         ::testing::Values(CharacterTargetCase{"LoadedCharacter", "postac.tmr", false},
                                           CharacterTargetCase{"NewTmrInCapitals", "NOWA.TMR", false},
                                           CharacterTargetCase{"CharacterNamedPdf", "kopia.pdf", true},
                                           CharacterTargetCase{"CharacterNamedTxt", "bohater.txt", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor::test
