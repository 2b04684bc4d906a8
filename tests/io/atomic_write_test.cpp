#include "io/atomic_write.h"

#include "file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace zelmor {
namespace {

using namespace test;

const QByteArray kOld = QByteArray("stara zawarto\x9C\xE6\r\n").repeated(20);
const QByteArray kNew = QByteArray("nowa zawarto\x9C\xE6\r\n").repeated(40);

class WriteAtomicallyTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Hidden files too: a temporary left behind would show here.
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    mode_t Mode(const QString& path) const
    {
        struct ::stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        return status.st_mode & 07777;
    }
};

TEST_F(WriteAtomicallyTest, NewFileHoldsTheBytesWithTheUsualRights)
{
    const QString path = Path(QStringLiteral("nowy.pdf"));
    const mode_t mask = ::umask(022);
    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    ::umask(mask);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(Mode(path), 0644u);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("nowy.pdf")});
}

TEST_F(WriteAtomicallyTest, ReplacesTheFileByRenameKeepingItsRights)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // A second name for the old file: a write in place would change it too.
    const QString other = Path(QStringLiteral("kopia.tmr"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(FileBytes(other), kOld);
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_EQ(Entries().size(), 2);
}

TEST_F(WriteAtomicallyTest, ALinkStaysALinkAndItsFileIsReplaced)
{
    const QString target = Path(QStringLiteral("cel.tmr"));
    const QString link = Path(QStringLiteral("skrot.tmr"));
    PutFile(target, kOld);
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(WriteAtomically(link, kNew), std::nullopt);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(target), kNew);
    EXPECT_EQ(Entries().size(), 2);
}

// The temporary beside a file whose name is as long as a name may be.
TEST_F(WriteAtomicallyTest, LongestNameIsWritten)
{
    const QString path = Path(QString(NAME_MAX - 4, u'x') + QStringLiteral(".tmr"));
    EXPECT_EQ(WriteAtomically(path, kNew), std::nullopt);
    EXPECT_EQ(FileBytes(path), kNew);
    EXPECT_EQ(Entries().size(), 1);
}

TEST_F(WriteAtomicallyTest, EmptyBytesMakeAnEmptyFile)
{
    const QString path = Path(QStringLiteral("pusty"));
    PutFile(path, kOld);
    EXPECT_EQ(WriteAtomically(path, QByteArrayView()), std::nullopt);
    EXPECT_EQ(FileBytes(path), QByteArray());
}

// --- failures: the old file stays whole and nothing is left beside it ---

struct FailureCase {
    const char* name;
    // Prepares the folder and returns the path to write; the file "stary" in
    // the folder holds kOld throughout.
    std::function<QString(const QString& dir)> path;
    const char* error;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WriteAtomicallyFails : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteAtomicallyFails, LeavesEveryFileAsItWas)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("stary"));
    PutFile(old, kOld);
    const QString path = GetParam().path(dir.path());
    EXPECT_EQ(WriteAtomically(path, kNew), QString::fromUtf8(GetParam().error));
    EXPECT_EQ(FileBytes(old), kOld);
    QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.removeOne(QStringLiteral("stary"));
    entries.removeOne(QStringLiteral("folder"));
    EXPECT_EQ(entries, QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteAtomicallyFails,
    ::testing::Values(
        // Cut at the U+0000 the path would name the old file.
        FailureCase{"NulInThePath",
                    [](const QString& dir) { return dir + QStringLiteral("/stary") + QChar(0) + QStringLiteral("x"); },
                    "Invalid filename"},
        FailureCase{"EmptyPath", [](const QString&) { return QString(); }, "Invalid filename"},
        FailureCase{"MissingFolder", [](const QString& dir) { return dir + QStringLiteral("/brak/stary"); },
                    "Invalid filename"},
        // The system cannot pass through a folder that is not there, even on
        // the way back out of it.
        FailureCase{"MissingFolderThenUp", [](const QString& dir) { return dir + QStringLiteral("/brak/../stary"); },
                    "Invalid filename"},
        FailureCase{"FileAsAFolder", [](const QString& dir) { return dir + QStringLiteral("/stary/x"); },
                    "Invalid filename"},
        FailureCase{"FolderInPlaceOfTheFile",
                    [](const QString& dir) {
                        EXPECT_TRUE(QDir(dir).mkdir(QStringLiteral("folder")));
                        return dir + QStringLiteral("/folder");
                    },
                    "I/O error 21"},
        FailureCase{"PathEndsInASlash", [](const QString& dir) { return dir + QStringLiteral("/"); }, "I/O error 21"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteAtomicallyTest, FullDiskKeepsTheOldFileAndLeavesNoTemporary)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, kOld);
    // Files may grow to 100 bytes only, as on a disk that fills up part way.
    {
        FullDisk disk(100);
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(WriteAtomically(path, kNew), QStringLiteral("I/O error 27"));
    }
    EXPECT_EQ(FileBytes(path), kOld);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("postacie.tmr")});
}

TEST_F(WriteAtomicallyTest, ReadOnlyFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QString path = Path(QStringLiteral("tylko-do-odczytu.tmr"));
    PutFile(path, kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(WriteAtomically(path, kNew), QStringLiteral("File access denied"));
    EXPECT_EQ(FileBytes(path), kOld);
}

TEST_F(WriteAtomicallyTest, LockedFolderDeniesAccess)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zamknięty")));
    const QString folder = Path(QStringLiteral("zamknięty"));
    const QString path = folder + QStringLiteral("/postacie.tmr");
    PutFile(path, kOld);
    {
        NoRights locked(folder);
        if (!locked.ok())
            GTEST_SKIP() << "cannot give up root rights here";
        EXPECT_EQ(WriteAtomically(path, kNew), QStringLiteral("File access denied"));
    }
    EXPECT_EQ(FileBytes(path), kOld);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

} // namespace
} // namespace zelmor
