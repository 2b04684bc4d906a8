#include "app/batch.h"

#include "batch_files.h"
#include "pdf_tools.h"
#include "report_example.h"
#include "io/character_file.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace zelmor {
namespace {

const ReportDateTime kNow{test::kExampleDate, test::kExampleTime};

// Beside the shared files, one whose counter box stops the report.
class BatchTest : public test::BatchFilesTest {
protected:
    BatchTest()
    {
        batch.Now = [] { return kNow; };
        Sheet notANumber = test::ExampleSheet();
        notANumber.EUmiejetnosci.Text = "dużo";
        unreportable = Put(QStringLiteral("liczba.tmr"), notANumber);
    }

    // The report of a file as the window makes it after loading it (the load
    // leaves the profession unticked).
    static std::vector<std::string> Loaded(const QString& path, Failure* failure = nullptr)
    {
        Sheet sheet;
        AdditionalInfo info;
        const Failure loaded = CharacterFile::Load(path, sheet, info);
        if (failure)
            *failure = loaded;
        if (loaded)
            return {};
        const ReportResult report = CharacterReport(sheet, info, kNow.Date, kNow.Time);
        if (failure)
            *failure = report.Error;
        return report.Lines;
    }

    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + '\n';
        return text;
    }

    // What the window would show for the file, after the file's name.
    static std::string ErrorLine(const QString& path)
    {
        Failure failure;
        Loaded(path, &failure);
        EXPECT_TRUE(failure) << path.toStdString();
        return (path + QStringLiteral(": ") + failure.value_or(QString()) + u'.').toStdString() + '\n';
    }

    // A sheet page that shows whose it is.
    static CharacterPdf::SheetPainter Page(const Sheet& sheet)
    {
        const QString name = QStringLiteral("Karta ") + QString::fromStdString(sheet.Eimie);
        return [name](QPainter& painter, const QRectF& area) { painter.drawText(area, Qt::AlignCenter, name); };
    }

    std::ostringstream out, err;
    Batch batch{err};
    QString unreportable;
};

TEST_F(BatchTest, ReportsOneAfterAnotherInUtf8)
{
    EXPECT_EQ(batch.WriteReports({anonim, lucja}, out), 0);
    const std::vector<std::string> first = Loaded(anonim);
    ASSERT_EQ(first.size(), 57u);
    EXPECT_EQ(out.str(), Joined(first) + Joined(Loaded(lucja)));
    EXPECT_NE(out.str().find("Postać: Łucja rasy Elf\n"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

TEST_F(BatchTest, FailingFilesAreNamedAndTheOthersStillGoOut)
{
    const QString missing = dir.filePath(QStringLiteral("brak.tmr"));
    EXPECT_EQ(batch.WriteReports({damaged, anonim, unreportable, missing, lucja}, out), 1);
    EXPECT_EQ(out.str(), Joined(Loaded(anonim)) + Joined(Loaded(lucja)));
    EXPECT_EQ(err.str(), ErrorLine(damaged) + ErrorLine(unreportable) + ErrorLine(missing));
    // The texts the window shows, with its full stop.
    EXPECT_NE(err.str().find(": 'dużo' is not a valid integer value.\n"), std::string::npos);
    EXPECT_NE(err.str().find("brak.tmr: File not found.\n"), std::string::npos);
}

TEST_F(BatchTest, OutputThatCannotBeWrittenFailsTheRun)
{
    out.setstate(std::ios::badbit);
    EXPECT_EQ(batch.WriteReports({anonim}, out), 1);
    EXPECT_EQ(err.str(), "stdout: I/O error 5.\n");
}

TEST_F(BatchTest, OnePdfWithEveryCharacterInOrder)
{
    const QString pdf = dir.filePath(QStringLiteral("postacie.pdf"));
    EXPECT_EQ(batch.WritePdf(pdf, {anonim, damaged, lucja}, Page, QStringLiteral("Zelmor 9.9")), 1);
    EXPECT_EQ(err.str(), ErrorLine(damaged));

    const test::PdfInfo info = test::ReadPdfInfo(pdf);
    EXPECT_EQ(info.Title, QStringLiteral(u"Anonim, Łucja"));
    EXPECT_EQ(info.Creator, QStringLiteral("Zelmor 9.9"));
    const std::vector<QStringList> pages = test::PdfPageLines(pdf);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0], QStringList{QStringLiteral("Karta Anonim")});
    EXPECT_EQ(pages[2], QStringList{QStringLiteral(u"Karta Łucja")});
    EXPECT_TRUE(pages[1].contains(QStringLiteral(u"Postać: Anonim rasy Człowiek")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral(u"Postać: Łucja rasy Elf")));
}

TEST_F(BatchTest, NoPdfWhenNoCharacterLoads)
{
    const QString pdf = dir.filePath(QStringLiteral("postacie.pdf"));
    EXPECT_EQ(batch.WritePdf(pdf, {damaged, unreportable}, Page, QStringLiteral("Zelmor")), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(err.str(), ErrorLine(damaged) + ErrorLine(unreportable));
}

TEST_F(BatchTest, PdfThatCannotBeWrittenIsNamedAndAnOldOneStaysWhole)
{
    const QString missingFolder = dir.filePath(QStringLiteral("brak/postacie.pdf"));
    EXPECT_EQ(batch.WritePdf(missingFolder, {anonim}, Page, QStringLiteral("Zelmor")), 1);
    EXPECT_EQ(err.str(), (missingFolder + QStringLiteral(": Invalid filename.\n")).toStdString());

    // Room for 1000 bytes only, as on a disk that fills up part way.
    const QString pdf = dir.filePath(QStringLiteral("stary.pdf"));
    test::PutFile(pdf, "%PDF-1.4 stary\n");
    err.str({});
    {
        test::FullDisk disk(1000);
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(batch.WritePdf(pdf, {anonim}, Page, QStringLiteral("Zelmor")), 1);
    }
    EXPECT_EQ(err.str(), (pdf + QStringLiteral(": I/O error 27.\n")).toStdString());
    EXPECT_EQ(test::FileBytes(pdf), QByteArray("%PDF-1.4 stary\n"));
}

// The PDF holds one character at a time: each file is loaded again when the
// PDF reaches it. One that no longer loads then (changed since the run
// began) is named as the loader names it and stops the PDF: an older PDF
// stays whole and nothing is left beside it.
TEST_F(BatchTest, FileSpoiltBeforeItsPagesStopsThePdfAndAnOldOneStaysWhole)
{
    const QString pdf = dir.filePath(QStringLiteral("stary.pdf"));
    test::PutFile(pdf, "%PDF-1.4 stary\n");
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    const auto spoilLucja = [&](const Sheet& sheet) {
        if (sheet.Eimie == "Anonim")
            test::PutFile(lucja, "zepsuty\r\n");
        return Page(sheet);
    };
    EXPECT_EQ(batch.WritePdf(pdf, {anonim, lucja}, spoilLucja, QStringLiteral("Zelmor")), 1);
    EXPECT_EQ(err.str(), ErrorLine(lucja));
    EXPECT_NE(err.str().find("'zepsuty' is not a valid integer value.\n"), std::string::npos);
    EXPECT_EQ(test::FileBytes(pdf), QByteArray("%PDF-1.4 stary\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

// A character whose saved form would pass the cap (notes with LF alone)
// is refused by the window, which could not save it again; a run without
// the window never saves, so it reports and prints it.
TEST_F(BatchTest, CharacterTooLargeToSaveAgainStillGoesOut)
{
    Sheet sheet = test::ExampleSheet();
    AdditionalInfo notes{Memo::FromText(std::string(600000, '\n')), true};
    ASSERT_FALSE(CharacterFile::FitsTheCap(CharacterFile::Write(sheet, notes).size()));
    const QString ticked = dir.filePath(QStringLiteral("lf.tmr"));
    test::PutFile(ticked, CharacterFile::Write(sheet, notes).replace("\r\n", "\n"));
    notes.CDolacz = false;
    sheet.Eimie = "Bez notatek";
    const QString unticked = dir.filePath(QStringLiteral("lf-bez.tmr"));
    test::PutFile(unticked, CharacterFile::Write(sheet, notes).replace("\r\n", "\n"));

    Sheet refused;
    AdditionalInfo refusedInfo;
    EXPECT_TRUE(CharacterFile::Load(ticked, refused, refusedInfo));

    EXPECT_EQ(batch.WriteReports({ticked}, out), 0);
    EXPECT_EQ(err.str(), "");
    // The report's lines and the notes' 600,000 empty ones.
    const std::string report = out.str();
    EXPECT_GT(std::count(report.begin(), report.end(), '\n'), 600000);

    const QString pdf = dir.filePath(QStringLiteral("lf.pdf"));
    EXPECT_EQ(batch.WritePdf(pdf, {unticked}, Page, QStringLiteral("Zelmor")), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(test::ReadPdfInfo(pdf).Title, QStringLiteral("Bez notatek"));
}

} // namespace
} // namespace zelmor
