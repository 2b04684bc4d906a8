// Loading a character file the file system will not give: missing files and
// folders, devices, pipes, huge files, no rights, no descriptors; each fails
// at once with its text and leaves the character as it was.
#include "character_file_lines.h"
#include "file_faults.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmor {
namespace {

using namespace test;

using Load = Folder;

// --- errors of the file system ---

TEST_F(Load, MissingFile)
{
    ExpectFailedLoadKeepsTheCharacter(Path(QStringLiteral("brak.tmr")), QStringLiteral("File not found"));
}

TEST_F(Load, MissingFolder)
{
    ExpectFailedLoadKeepsTheCharacter(Path(QStringLiteral("brak/postacie.tmr")), QStringLiteral("Invalid filename"));
}

TEST_F(Load, MissingFolderOnTheWayBackUpIsAnInvalidFilename)
{
    PutFile(Path(QStringLiteral("postacie.tmr")), Join(FreshLines()));
    ExpectFailedLoadKeepsTheCharacter(Path(QStringLiteral("brak/../postacie.tmr")), QStringLiteral("Invalid filename"));
}

TEST_F(Load, PathWithNulIsRefusedBeforeAnythingOpens)
{
    // Cut at the U+0000 the path would name a good character file.
    const QString good = Path(QStringLiteral("postacie.tmr"));
    PutFile(good, Join(FreshLines()));
    ExpectFailedLoadKeepsTheCharacter(good + QChar(0) + QStringLiteral(".x"), QStringLiteral("Invalid filename"));
}

// An overlong line is quoted short, so the message shows at once.
TEST(Read, TenMegabyteLineGivesAShortErrorText)
{
    QByteArray bytes = Join(FreshLines());
    bytes.prepend(QByteArray(10 << 20, 'x'));
    auto [sheet, info] = Elf();
    const Loaded loaded = ReadInto(bytes, std::pair(sheet, info));
    EXPECT_EQ(loaded.failure, u'\'' + QString(100, u'x') + QStringLiteral("…' is not a valid integer value"));
    ExpectSameSheet(loaded.sheet, sheet);
}

TEST(Read, HundredCharacterLineIsQuotedWhole)
{
    FileLines lines = FreshLines();
    LineOf(lines, 301) = QByteArray(99, 'n') + '\xB3'; // "ł" last: characters, not bytes
    const Loaded loaded = ReadInto(Join(lines), Elf());
    EXPECT_EQ(loaded.failure, u'\'' + QString(99, u'n') + QStringLiteral("ł' is not a valid boolean value"));
}

TEST_F(Load, FolderInPlaceOfTheFile) { ExpectFailedLoadKeepsTheCharacter(dir.path(), QStringLiteral("I/O error 21")); }

struct NotACharacterFileCase {
    const char* name;
    std::function<QString(const QString& dir)> make; // creates the path, returns it
    QString error;                                   // with %1 for the path
};

void PrintTo(const NotACharacterFileCase& c, std::ostream* os) { *os << c.name; }

class NotACharacterFile : public ::testing::TestWithParam<NotACharacterFileCase> {};

// None of these may hang or fill memory; each leaves the character as it was.
TEST_P(NotACharacterFile, FailsAtOnceAndLeavesTheCharacter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = GetParam().make(dir.path());
    ExpectFailedLoadKeepsTheCharacter(path, GetParam().error.arg(path));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Paths, NotACharacterFile,
    ::testing::Values(
        NotACharacterFileCase{"Device", [](const QString&) { return QStringLiteral("/dev/zero"); },
                              QStringLiteral("'%1' nie jest zwykłym plikiem")},
        NotACharacterFileCase{"Fifo",
                              [](const QString& dir) {
                                  const QString path = dir + QStringLiteral("/fifo.tmr");
                                  EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                                  return path;
                              },
                              QStringLiteral("'%1' nie jest zwykłym plikiem")},
        NotACharacterFileCase{"Huge",
                              [](const QString& dir) {
                                  // sparse: no disk is spent on it
                                  const QString path = dir + QStringLiteral("/huge.tmr");
                                  QFile file(path);
                                  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                                  EXPECT_TRUE(file.resize(CharacterFile::kMaxFileSize + 1));
                                  return path;
                              },
                              QStringLiteral("'%1' jest za duży na plik postaci")}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Load, BadFileOnDisk)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, "abc\r\n");
    ExpectFailedLoadKeepsTheCharacter(path, QStringLiteral("'abc' is not a valid integer value"));
}

TEST_F(Load, TooManyOpenFiles)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, Join(FreshLines()));
    {
        Limit files(RLIMIT_NOFILE, NextDescriptor());
        ASSERT_TRUE(files.ok());
        ExpectFailedLoadKeepsTheCharacter(path, QStringLiteral("Too many open files"));
    }
}

TEST_F(Load, NoRights)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zamknięty")));
    const QString folder = Path(QStringLiteral("zamknięty"));
    const QString path = folder + QStringLiteral("/postacie.tmr");
    PutFile(path, Join(FreshLines()));
    {
        NoRights locked(folder);
        if (!locked.ok())
            GTEST_SKIP() << "cannot give up root rights here";
        ExpectFailedLoadKeepsTheCharacter(path, QStringLiteral("File access denied"));
    }
}

} // namespace
} // namespace zelmor
