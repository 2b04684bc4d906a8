#include "io/report_file.h"

#include "file_faults.h"
#include "output_results.h"
#include "report_example.h"
#include "io/cp1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmor {
namespace {

using test::ExampleLines;
using test::ExampleReport;
using test::FileBytes;
using test::FullDisk;
using test::PutFile;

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
    for (const std::string& line : ExampleLines())
        expected += ToCp1250(line) + "\r\n";
    EXPECT_EQ(once, expected);
    EXPECT_EQ(twice, expected + expected);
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
    const QString path = dir.filePath(QStringLiteral("brak/raport.txt"));
    EXPECT_EQ(AppendReport(path, ExampleReport()), QStringLiteral("Invalid filename"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ReportFile, ReadOnlyFolderDeniesAccess)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString path = dir.filePath(QStringLiteral("raport.txt"));
    EXPECT_EQ(AppendReport(path, ExampleReport()), QStringLiteral("File access denied"));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// --- what the append refuses, and what a failed one leaves ---

const QString kData = QStringLiteral(ZELMOR_TEST_DATA);

class ReportAppend : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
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
    EXPECT_EQ(AppendReport(profile + QChar(0) + QStringLiteral("-Elf.txt"), ExampleReport()),
              QStringLiteral("Invalid filename"));
    EXPECT_EQ(FileBytes(profile), QByteArray("export A=1\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral(".profile")});
}

TEST_F(ReportAppend, MissingFolderOnTheWayBackUpIsAnInvalidFilename)
{
    const QString earlier = Earlier();
    const QByteArray before = FileBytes(earlier);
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
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(AppendReport(fifo, ExampleReport()), QStringLiteral("'%1' nie jest zwykłym plikiem").arg(fifo));
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0); // nothing was written into it
    ::close(reader);
}

TEST_F(ReportAppend, DeviceIsRefused)
{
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
    EXPECT_EQ(FileBytes(earlier), before);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("raporty.txt")});
}

TEST_F(ReportAppend, FullDiskLeavesNoNewFile)
{
    const QString path = Path(QStringLiteral("nowy.txt"));
    {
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
    ASSERT_EQ(AppendReport(earlier, ExampleReport()), std::nullopt);
    QByteArray report;
    for (const std::string& line : ExampleReport())
        report += ToCp1250(line) + "\r\n";
    EXPECT_EQ(FileBytes(earlier), before + report);
}

// --- two appends to one file, the second failing on a full disk ---

QByteArray Bytes(const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const std::string& line : lines)
        bytes += ToCp1250(line) + "\r\n";
    return bytes;
}

struct TwoAppendsCase {
    const char* name;
    bool fileExists; // the fixture's earlier reports, or no file at all
    bool otherHolds; // the other append holds the file while the failing one starts
};

void PrintTo(const TwoAppendsCase& c, std::ostream* os) { *os << c.name; }

class TwoAppends : public ReportAppend, public ::testing::WithParamInterface<TwoAppendsCase> {};

// The other program's report stays whole whichever of the two got the file
// first: the failing append takes back only its own bytes.
TEST_P(TwoAppends, TheFailingOneLeavesTheOthersReport)
{
    const QString path = GetParam().fileExists ? Earlier() : Path(QStringLiteral("raporty.txt"));
    const QByteArray before = GetParam().fileExists ? FileBytes(path) : QByteArray();
    AdditionalInfo notes{{"Raport innego programu."}, true};
    const QByteArray other = Bytes(ExampleReport(notes));
    // Room for the other report and part of this one.
    const auto room = static_cast<rlim_t>(before.size() + other.size() + 700);

    if (!GetParam().otherHolds) {
        ASSERT_EQ(AppendReport(path, ExampleReport(notes)), std::nullopt);
        FullDisk disk(room);
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(AppendReport(path, ExampleReport()), QStringLiteral("I/O error 27"));
    } else {
        // The other writer opens and locks the file, as an append does, and
        // writes its report only after the failing append has started.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        FullDisk disk(room);
        ASSERT_TRUE(disk.ok());
        OutputResult failing;
        std::thread append([&] { failing = AppendReport(path, ExampleReport()); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(::write(fd, other.constData(), static_cast<size_t>(other.size())), other.size());
        ::flock(fd, LOCK_UN);
        ::close(fd);
        append.join();
        EXPECT_EQ(failing, QStringLiteral("I/O error 27"));
    }
    EXPECT_EQ(FileBytes(path), before + other);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("raporty.txt")});
}

INSTANTIATE_TEST_SUITE_P(
    Files, TwoAppends,
    ::testing::Values(TwoAppendsCase{"OtherFirst", true, false}, TwoAppendsCase{"OtherHoldsTheFile", true, true},
                      TwoAppendsCase{"OtherMadeTheFileFirst", false, false},
                      TwoAppendsCase{"OtherMakesTheFileAndHoldsIt", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An append that holds the file makes the next one wait for it, not fail.
TEST_F(ReportAppend, WaitsForAnotherAppendToEnd)
{
    const QString path = Earlier();
    const QByteArray before = FileBytes(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    OutputResult appended = OutputResult::Failed(QStringLiteral("not run"));
    std::thread append([&] { appended = AppendReport(path, ExampleReport()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(FileBytes(path), before); // still waiting
    ::close(fd);
    append.join();
    EXPECT_EQ(appended, std::nullopt);
    EXPECT_EQ(FileBytes(path), before + Bytes(ExampleReport()));
}

} // namespace
} // namespace zelmor
