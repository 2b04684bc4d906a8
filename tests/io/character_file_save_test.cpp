// Saving a character file: the file written whole, and every fault of the
// file system or the size cap leaving the old file whole.
#include "character_file_lines.h"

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

using Save = Folder;

TEST_F(Save, WritesTheFileAndLeavesTheCharacterAlone)
{
    const auto [sheet, info] = Human();
    const Sheet before = sheet;
    const QString path = Path(CharacterFile::ProposedName(sheet));
    EXPECT_EQ(CharacterFile::Save(path, sheet, info), std::nullopt);
    EXPECT_EQ(FileBytes(path), CharacterFile::Write(sheet, info));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Zdzisław-Człowiek.tmr")});
    ExpectSameSheet(sheet, before);
}

TEST_F(Save, FreshSheetFileIsThe399Lines)
{
    const QString path = Path(QStringLiteral("Anonim-Czysta postać.tmr"));
    ASSERT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), std::nullopt);
    EXPECT_EQ(FileBytes(path), Join(FreshLines()));
}

TEST_F(Save, ReplacesAnExistingFileWhole)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, QByteArray(20000, 'x'));
    ASSERT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), std::nullopt);
    EXPECT_EQ(FileBytes(path), Join(FreshLines()));
    EXPECT_EQ(Entries().size(), 1);
}

TEST_F(Save, MissingFolderIsAnInvalidFilename)
{
    const QString path = Path(QStringLiteral("brak/postacie.tmr"));
    EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("Invalid filename"));
    EXPECT_TRUE(Entries().isEmpty());
}

// Cut at its U+0000 the path would name the file ".profile" of the folder.
TEST_F(Save, PathWithNulIsRefusedBeforeAnythingOpens)
{
    const QString profile = Path(QStringLiteral(".profile"));
    PutFile(profile, "export A=1\n");
    const QString path = profile + QChar(0) + QStringLiteral("-Elf.tmr");
    EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("Invalid filename"));
    EXPECT_EQ(FileBytes(profile), QByteArray("export A=1\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral(".profile")});
}

TEST_F(Save, MissingFolderOnTheWayBackUpIsAnInvalidFilename)
{
    const QString path = Path(QStringLiteral("brak/../postacie.tmr"));
    EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("Invalid filename"));
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(Save, FolderInPlaceOfTheFileStays)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("postacie.tmr")));
    EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("I/O error 21"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(Entries().size(), 1);
}

TEST_F(Save, FailedWriteLeavesTheOldFileWhole)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    const QByteArray old = QByteArray("stara posta\xE6\r\n").repeated(10);
    PutFile(path, old);
    // A file may grow to 300 bytes only: the new one cannot be written out,
    // as on a full disk.
    {
        FullDisk disk(300);
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("I/O error 27"));
    }
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("postacie.tmr")});
}

TEST_F(Save, TooManyOpenFilesLeavesTheOldFileWhole)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own checks need descriptors this test uses up";
#endif
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, "stara postać\r\n");
    {
        Limit files(RLIMIT_NOFILE, NextDescriptor());
        ASSERT_TRUE(files.ok());
        EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("Too many open files"));
    }
    EXPECT_EQ(FileBytes(path), QByteArray("stara postać\r\n"));
}

TEST_F(Save, NoRightsLeavesTheOldFileWhole)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zamknięty")));
    const QString folder = Path(QStringLiteral("zamknięty"));
    const QString path = folder + QStringLiteral("/postacie.tmr");
    PutFile(path, "stara\r\n");
    {
        NoRights locked(folder);
        if (!locked.ok())
            GTEST_SKIP() << "cannot give up root rights here";
        EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("File access denied"));
    }
    EXPECT_EQ(FileBytes(path), QByteArray("stara\r\n"));
}

// --- the cap: the save writes no file the loader would refuse ---

struct CapCase {
    const char* name;
    qint64 overTheCap; // the file's size less the cap
    bool manyLines;    // the notes as lines of ten bytes, or as one line
};

void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class SaveCap : public ::testing::TestWithParam<CapCase> {};

// Notes that bring the file to the cap save and load back; a byte more and
// the save is refused with its size, leaving the old file whole.
TEST_P(SaveCap, SavesWhatLoadsAndRefusesTheRest)
{
    const CapCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("postacie.tmr"));
    PutFile(path, "stara postać\r\n");
    const Sheet sheet;
    // A line of notes adds its bytes and its CR LF, and the count line grows
    // by a digit at 10, 100, ...
    AdditionalInfo info{{}, true};
    const qint64 room = CharacterFile::kMaxFileSize - CharacterFile::Write(sheet, info).size() + c.overTheCap;
    if (c.manyLines) {
        const qint64 lines = (room - 20) / 12;
        for (qint64 i = 0; i < lines; ++i)
            info.MInfo.push_back("0123456789");
        // The count line's own digits, and the rest in one last line.
        const qint64 rest = room - lines * 12 - (QByteArray::number(lines + 1).size() - 1) - 2;
        ASSERT_GE(rest, 0);
        info.MInfo.push_back(std::string(static_cast<size_t>(rest), 'x'));
    } else {
        info.MInfo.push_back(std::string(static_cast<size_t>(room - 2), 'x'));
    }
    const qint64 size = CharacterFile::Write(sheet, info).size();
    ASSERT_EQ(size, CharacterFile::kMaxFileSize + c.overTheCap);

    const Failure saved = CharacterFile::Save(path, sheet, info);
    if (c.overTheCap > 0) {
        EXPECT_EQ(saved, CharacterFile::TooLargeToSave(size));
        EXPECT_EQ(FileBytes(path), QByteArray("stara postać\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("postacie.tmr")});
        return;
    }
    ASSERT_EQ(saved, std::nullopt);
    Sheet loaded;
    AdditionalInfo loadedInfo;
    EXPECT_EQ(CharacterFile::Load(path, loaded, loadedInfo), std::nullopt);
    EXPECT_TRUE(loadedInfo == info);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Notes, SaveCap,
                         ::testing::Values(CapCase{"OneLineAtTheCap", 0, false},
                                           CapCase{"ManyLinesAtTheCap", 0, true},
                                           CapCase{"OneLineAByteOver", 1, false},
                                           CapCase{"ManyLinesAByteOver", 1, true},
                                           CapCase{"TwiceTheCap", CharacterFile::kMaxFileSize, true}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SaveCap, TheRefusalSaysHowLargeAndHowLargeMayBe)
{
    EXPECT_EQ(CharacterFile::TooLargeToSave(1048577),
              QStringLiteral(u"Nie zapisano: plik postaci miałby 1048577 bajtów, a program wczytuje pliki postaci do "
                             u"1048576 bajtów; skróć dodatkowe informacje"));
}

} // namespace
} // namespace zelmor
