/*
 * Tests the two report outputs: appending a character report to a text file, and printing it
 * through a QPrinter. The file tests compare written bytes with Windows-1250 text ending in CRLF,
 * check the error strings for bad names, non-regular files and denied folders, and check that an
 * append failing under FullDisk leaves the file's earlier bytes and no extra entry behind. The
 * printer tests print to a PDF, read it back with the external pdftotext tool, and compare each
 * page with the report lines or with ReportLayout's pieces. Every report comes from ExampleReport,
 * so the expected bytes and pages can be repeated.
 */
#include "report_output.h"

#include "cp1250.h"
#include "file_faults.h"
#include "report.h"
#include "report_example.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmor {
namespace {

using test::FileBytes;
using test::FullDisk;
using test::PutFile;

using test::ExampleInfo;
using test::ExampleLines;
using test::ExampleSheet;

// Builds the report from the example sheet at the fixed example date and time, so two calls give
// the same lines. A failed build is recorded by EXPECT_FALSE, but its Lines are still returned.
std::vector<std::string> ExampleReport(const AdditionalInfo& info = ExampleInfo())
{
    const ReportResult result = CharacterReport(ExampleSheet(), info, test::kExampleDate, test::kExampleTime);
    EXPECT_FALSE(result.Error);
    return result.Lines;
}

// A file that will not open is recorded as a failure, and then whatever readAll gives is returned.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// --- the text file ---

TEST(ReportFile, ProposesNameDashRaceSafely)
{
    Sheet sheet;
    EXPECT_EQ(ReportProposedName(sheet), QStringLiteral(u"Anonim-Czysta postać.txt"));
    sheet.Eimie = "Zbój/Łotr?";
    sheet.ERasa = "Pół:elf*";
    // A slash would lead out of the folder the dialog shows; "?", ":" and "*"
    // make no name on Windows.
    EXPECT_EQ(ReportProposedName(sheet), QStringLiteral(u"Zbój_Łotr_-Pół_elf_.txt"));
}

TEST(ReportFile, ConfirmationText)
{
    EXPECT_EQ(ReportAppendedMessage(), QStringLiteral(u"Zapis został dodany do pliku."));
}

TEST(ReportFile, TwoReportsInANewFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(u"Anonim-Człowiek.txt"));
    const std::vector<std::string> lines = ExampleReport();

    ASSERT_EQ(AppendReport(path, lines), std::nullopt);
    const QByteArray once = ReadAll(path);
    ASSERT_EQ(AppendReport(path, lines), std::nullopt);
    const QByteArray twice = ReadAll(path);

    QByteArray expected;
    // Expected bytes come from ExampleLines, not from the lines appended, so CharacterReport's
    // output is also checked against that list.
    for (const std::string& line : ExampleLines())
        expected += ToCp1250(line) + "\r\n";
    EXPECT_EQ(once, expected);
    EXPECT_EQ(twice, expected + expected);
    // Two reports of 57 lines each give 114 line ends. The three counts being equal shows that no
    // line holds a bare CR or LF.
    EXPECT_EQ(twice.count("\r\n"), 114);
    EXPECT_EQ(twice.count('\n'), 114);
    EXPECT_EQ(twice.count('\r'), 114);
    // Windows-1250 bytes: ć is E6, ł is B3.
    EXPECT_TRUE(once.contains("\r\nPosta\xe6: Anonim rasy Cz\xb3owiek - Najemnik\r\n"));
    // The second report's two empty lines follow the first one's closing rule.
    EXPECT_TRUE(twice.contains(QByteArray(89, '-') + "\r\n\r\n\r\n" + QByteArray(88, '-') + "\r\n"));
}

TEST(ReportFile, ExistingFileOfAnotherKindKeepsItsBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obraz.png"));
    // The length 31 is passed because the data holds NUL bytes, which would end a plain C string
    // early. The missing final line end checks that the report's first line follows the old bytes
    // directly.
    const QByteArray before("\x89PNG\r\n\x1a\n\0\0\0\rIHDR no final line end", 31);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const std::vector<std::string> lines = ExampleReport();
    ASSERT_EQ(AppendReport(path, lines), std::nullopt);
    const QByteArray after = ReadAll(path);
    ASSERT_TRUE(after.startsWith(before));
    QByteArray report;
    for (const std::string& line : lines)
        report += ToCp1250(line) + "\r\n";
    EXPECT_EQ(after.mid(before.size()), report);
}

TEST(ReportFile, MissingFolderIsAnInvalidFilename)
{
    QTemporaryDir dir;
    // The folder "brak" does not exist, and AppendReport must not create it.
    const QString path = dir.filePath(QStringLiteral("brak/raport.txt"));
    EXPECT_EQ(AppendReport(path, ExampleReport()), QStringLiteral("Invalid filename"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ReportFile, ReadOnlyFolderDeniesAccess)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    // The folder loses its write bit, so no new file can be made in it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString path = dir.filePath(QStringLiteral("raport.txt"));
    EXPECT_EQ(AppendReport(path, ExampleReport()), QStringLiteral("File access denied"));
    // Write permission is given back so the temporary folder can be removed when the test ends.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// --- what the append refuses, and what a failed one leaves ---

const QString kData = QStringLiteral(ZELMOR_TEST_DATA);

// Each test gets a fresh temporary folder. Entries also lists hidden and system entries, so a
// leftover file from a failed append shows up in the checks.
class ReportAppend : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System); }
    // The fixture text file, copied into the folder.
    QString Earlier()
    {
        const QString path = Path(QStringLiteral("raporty.txt"));
        EXPECT_TRUE(QFile::copy(kData + QStringLiteral("/earlier-reports.txt"), path));
        return path;
    }
};

TEST_F(ReportAppend, PathWithNulAppendsNothingAnywhere)
{
    // Cut at its U+0000 the path would name the existing ".profile".
    const QString profile = Path(QStringLiteral(".profile"));
    PutFile(profile, "export A=1\n");
    // Appending must fail as a whole, not cut the path at U+0000. Entries then shows that no other
    // file was made.
    EXPECT_EQ(AppendReport(profile + QChar(0) + QStringLiteral("-Elf.txt"), ExampleReport()),
              QStringLiteral("Invalid filename"));
    EXPECT_EQ(FileBytes(profile), QByteArray("export A=1\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral(".profile")});
}

TEST_F(ReportAppend, MissingFolderOnTheWayBackUpIsAnInvalidFilename)
{
    const QString earlier = Earlier();
    const QByteArray before = FileBytes(earlier);
    // Cut down as text, this path would name the existing raporty.txt. The folder "brak" is
    // missing, so the append is refused and the earlier file keeps its bytes.
    EXPECT_EQ(AppendReport(Path(QStringLiteral("brak/../raporty.txt")), ExampleReport()),
              QStringLiteral("Invalid filename"));
    EXPECT_EQ(FileBytes(earlier), before);
}

TEST_F(ReportAppend, FifoWithoutAReaderIsRefusedAtOnce)
{
    const QString fifo = Path(QStringLiteral("kolejka.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A blocking open would wait here for a reader for ever.
    EXPECT_EQ(AppendReport(fifo, ExampleReport()), QStringLiteral("'%1' nie jest zwykłym plikiem").arg(fifo));
}

TEST_F(ReportAppend, FifoWithAReaderIsRefusedToo)
{
    const QString fifo = Path(QStringLiteral("kolejka.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // O_NONBLOCK lets this open return at once, with no writer waiting on the other end.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(AppendReport(fifo, ExampleReport()), QStringLiteral("'%1' nie jest zwykłym plikiem").arg(fifo));
    char byte;
    // With no writer left, read returns 0 at end of file, or -1 if still empty. Either result
    // shows no byte came through.
    EXPECT_LE(::read(reader, &byte, 1), 0); // nothing was written into it
    ::close(reader);
}

TEST_F(ReportAppend, DeviceIsRefused)
{
    // A character device is refused with the same message as a FIFO.
    EXPECT_EQ(AppendReport(QStringLiteral("/dev/null"), ExampleReport()),
              QStringLiteral("'/dev/null' nie jest zwykłym plikiem"));
}

// A full disk part way through: the file keeps exactly its earlier bytes.
TEST_F(ReportAppend, FullDiskLeavesTheFileByteForByte)
{
    const QString earlier = Earlier();
    const QByteArray before = FileBytes(earlier);
    {
        // Room for part of the report only.
        FullDisk disk(static_cast<rlim_t>(before.size() + 700));
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(AppendReport(earlier, ExampleReport()), QStringLiteral("I/O error 27"));
    }
    // The append took back the part of the report it had written before the failure.
    EXPECT_EQ(FileBytes(earlier), before);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("raporty.txt")});
}

TEST_F(ReportAppend, FullDiskLeavesNoNewFile)
{
    const QString path = Path(QStringLiteral("nowy.txt"));
    {
        // A new file has room for only part of the report. Entries then shows that the failed
        // append also removes the file it created.
        FullDisk disk(700);
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(AppendReport(path, ExampleReport()), QStringLiteral("I/O error 27"));
    }
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(ReportAppend, AfterAFailureTheNextAppendFollowsTheEarlierBytes)
{
    const QString earlier = Earlier();
    const QByteArray before = FileBytes(earlier);
    {
        FullDisk disk(static_cast<rlim_t>(before.size() + 10));
        ASSERT_TRUE(disk.ok());
        ASSERT_NE(AppendReport(earlier, ExampleReport()), std::nullopt);
    }
    // No room limit now, so the result must be the earlier bytes followed by exactly one report,
    // with nothing from the failed try in between.
    ASSERT_EQ(AppendReport(earlier, ExampleReport()), std::nullopt);
    QByteArray report;
    for (const std::string& line : ExampleReport())
        report += ToCp1250(line) + "\r\n";
    EXPECT_EQ(FileBytes(earlier), before + report);
}

// --- the printer ---

TEST(ReportPrinter, NoDefaultPrinterText)
{
    // The expected text depends on whether this machine has a default printer, so the test passes
    // with or without one.
    const Failure failure = CheckDefaultPrinter();
    if (QPrinterInfo::defaultPrinter().isNull())
        EXPECT_EQ(failure, QStringLiteral("There is no default printer currently selected"));
    else
        EXPECT_EQ(failure, std::nullopt);
}

// Prints to a PDF in a temporary folder and reads it back as text. pdftotext must be on the PATH.
class PdfPrint : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("raport.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The printable area is the whole page, so pdftotext's columns count
        // from its left edge.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }

    // The text of each printed page as pdftotext lays it out in columns of
    // the print font's width (6 points), without the trailing spaces and blank
    // lines that layout cannot show.
    std::vector<std::vector<std::string>> Print(const std::vector<std::string>& lines)
    {
        EXPECT_EQ(PrintReport(printer, lines), std::nullopt);
        QProcess pdftotext;
        // -layout keeps the columns, -fixed 6 sets the character pitch, and "-" sends the text to
        // standard output.
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), QStringLiteral("-fixed"), QStringLiteral("6"), printer.outputFileName(),
                         QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished());
        EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
        // pdftotext ends every page with a form feed, so splitting gives one piece per page plus
        // an empty last piece.
        QList<QByteArray> pages = pdftotext.readAllStandardOutput().split('\f');
        pages.removeLast(); // after the last page's form feed
        std::vector<std::vector<std::string>> text;
        for (const QByteArray& page : pages) {
            text.emplace_back();
            for (const QByteArray& line : page.split('\n'))
                if (!line.trimmed().isEmpty())
                    text.back().push_back(Trimmed(line.toStdString()));
        }
        return text;
    }

    // The non-blank lines of the layout on one page, as pdftotext shows them.
    std::vector<std::string> Expected(const PrintLayout& layout, int page)
    {
        std::vector<std::string> text;
        // Only pieces placed on the given page are kept, in the order the layout holds them.
        for (const PrintLayout::Piece& piece : layout.Pieces())
            if (piece.Page == page && !piece.Text.trimmed().isEmpty())
                text.push_back(Trimmed(piece.Text.toStdString()));
        return text;
    }

    // find_last_not_of gives the last non-space index. For "ab  " that is 1, so erasing from 2
    // leaves "ab". For a line of spaces it gives npos, and npos + 1 wraps to 0, which empties the
    // line.
    static std::string Trimmed(std::string line) { return line.erase(line.find_last_not_of(' ') + 1); }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PdfPrint, ExampleStandsFiveColumnsIn)
{
    const std::vector<std::string> lines = ExampleReport();
    std::vector<std::string> expected;
    for (const std::string& line : lines)
        if (!line.empty())
            expected.push_back(Trimmed("     " + line));

    const auto pages = Print(lines);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], expected);
    // The first line is 5 margin columns plus an 88-dash rule (93). The last is 5 plus an 89-dash
    // rule (94).
    EXPECT_EQ(expected.front().size(), 93u);
    EXPECT_EQ(expected.back().size(), 94u);
}

TEST_F(PdfPrint, LongMemoLineBreaksBetweenCharacters)
{
    // 26 runs of 8 letters make a 208-character memo with no space, so the layout must break it
    // inside the word.
    std::string memo;
    for (int i = 0; i < 26; ++i)
        memo += std::string(8, static_cast<char>('a' + i));
    const std::vector<std::string> lines = ExampleReport({{memo}, true});
    const PrintLayout layout = ReportLayout(printer, lines);
    ASSERT_EQ(layout.Pages(), 1);

    const auto pages = Print(lines);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], Expected(layout, 0));

    // The memo starts after the margin, fills the width and goes on at the
    // left edge of the lines below; the file would hold it as one line.
    const std::vector<std::string>& page = pages[0];
    // Only the memo's first line carries the five-column margin, so it is found by that prefix.
    const auto first = std::find_if(page.begin(), page.end(),
                                    [](const std::string& line) { return line.starts_with("     aaaaaaaa"); });
    ASSERT_NE(first, page.end());
    std::string joined = first->substr(5);
    auto next = first + 1;
    // Continuation lines are joined until the joined text is as long as the memo (208).
    for (; next != page.end() && joined.size() < memo.size(); ++next) {
        EXPECT_NE(next->front(), ' ') << *next;
        joined += *next;
    }
    EXPECT_EQ(joined, memo);
    // The memo must cover at least three printed lines, counting the first.
    EXPECT_GE(next - first, 3);
    // The first line is as wide as the next, so it fills the whole width before breaking.
    EXPECT_EQ(first->size(), (first + 1)->size());
    ASSERT_NE(next, page.end());
    EXPECT_EQ(*next, "     (?) - oznacza, że charakterystyki postaci zostały \"nagięte\"");
}

TEST_F(PdfPrint, LongMemoRunsOntoASecondPage)
{
    // 50 short memo lines are more than one page can hold beside the report.
    Memo memo;
    for (int i = 1; i <= 50; ++i)
        memo.push_back("Linia " + std::to_string(i));
    const std::vector<std::string> lines = ExampleReport({memo, true});
    const PrintLayout layout = ReportLayout(printer, lines);
    ASSERT_EQ(layout.Pages(), 2);

    const auto pages = Print(lines);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], Expected(layout, 0));
    EXPECT_EQ(pages[1], Expected(layout, 1));
    // The opening 88-dash rule heads page one, and the closing 89-dash rule ends page two, so the
    // report is split across the pages.
    EXPECT_EQ(pages[0].front(), "     " + std::string(88, '-'));
    EXPECT_EQ(pages[1].back(), "     " + std::string(89, '-'));
}

} // namespace
} // namespace zelmor
