// Saving a character file: the file written whole, and every fault of the
// file system or the size cap leaving the old file whole.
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

// Notes of empty lines, the first holding some letters, whose character
// (the fresh sheet) saves as exactly `size` bytes.
AdditionalInfo NotesSavedAs(qint64 size, bool ticked)
{
    const qint64 bare = CharacterFile::Write(Sheet(), AdditionalInfo{{}, ticked}).size();
    // A line adds its CR LF; the count "0" grows to six digits.
    const qint64 lines = (size - bare - 5) / 2 - 1;
    const qint64 letters = size - bare - 5 - 2 * lines;
    AdditionalInfo info{
        Memo::FromText(std::string(static_cast<size_t>(letters), 'x') + std::string(static_cast<size_t>(lines), '\n')),
        ticked};
    EXPECT_EQ(QByteArray::number(lines).size(), 6);
    EXPECT_EQ(CharacterFile::Write(Sheet(), info).size(), size);
    return info;
}

// A file of such a character with LF alone for its line ends, as a text
// editor may write it: under the cap on disk, whatever its saved form.
QByteArray WithLfAlone(const AdditionalInfo& info) { return CharacterFile::Write(Sheet(), info).replace("\r\n", "\n"); }

struct KeepCase {
    const char* name;
    qint64 savedSize; // the character's file as the program saves it
    bool ticked;
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class KeepCap : public ::testing::TestWithParam<KeepCase> {};

// Every character the program loads to edit, it can save: a file whose saved
// form would pass the cap is refused at load with that size, and the
// character loaded into stays as it was. Loaded to print, nothing is saved,
// so the same file loads.
TEST_P(KeepCap, LoadsToEditOnlyWhatSavesAndToPrintAll)
{
    const KeepCase& c = GetParam();
    const AdditionalInfo notes = NotesSavedAs(c.savedSize, c.ticked);
    const QByteArray bytes = WithLfAlone(notes);
    ASSERT_LE(bytes.size(), CharacterFile::kMaxFileSize);

    const auto before = Elf();
    const Loaded edited = ReadInto(bytes, before);
    if (CharacterFile::FitsTheCap(c.savedSize)) {
        ASSERT_EQ(edited.failure, std::nullopt);
        EXPECT_EQ(edited.info, notes);
        QTemporaryDir dir;
        EXPECT_EQ(CharacterFile::Save(dir.filePath(QStringLiteral("x.tmr")), edited.sheet, edited.info), std::nullopt);
    } else {
        EXPECT_EQ(edited.failure, CharacterFile::TooLargeToKeep(c.savedSize));
        ExpectSameSheet(edited.sheet, before.first);
        EXPECT_EQ(edited.info, before.second);
    }

    auto [sheet, info] = Elf();
    ASSERT_EQ(CharacterFile::Read(bytes, sheet, info, CharacterFile::Use::Print), std::nullopt);
    EXPECT_EQ(sheet.Eimie, "Anonim");
    EXPECT_EQ(info.CDolacz, c.ticked);
    // The notes only where the report prints them.
    EXPECT_EQ(info.MInfo, c.ticked ? notes.MInfo : Memo());
}

INSTANTIATE_TEST_SUITE_P(Notes, KeepCap,
                         ::testing::Values(KeepCase{"SavedAtTheCap", CharacterFile::kMaxFileSize, true},
                                           KeepCase{"SavedAByteOver", CharacterFile::kMaxFileSize + 1, true},
                                           KeepCase{"SavedAByteOverUnticked", CharacterFile::kMaxFileSize + 1, false},
                                           KeepCase{"SavedAtTheCapUnticked", CharacterFile::kMaxFileSize, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The files that grow the most when saved: LF alone, the markers empty,
// older layouts, yes/no lines "1". None grows past its bytes, one byte a
// line and CharacterFile::kMostGrowth, which lets the load skip measuring
// files well under the cap.
struct GrowthCase {
    const char* name;
    int keep;                                      // lines kept
    std::vector<std::pair<int, QByteArray>> edits; // line, new text
};

void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }

class SavedGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(SavedGrowth, IsBoundedByTheLinesAndTheMostGrowth)
{
    FileLines lines = FreshLines();
    for (const auto& [line, text] : GetParam().edits)
        LineOf(lines, line) = text;
    lines.resize(static_cast<size_t>(GetParam().keep));
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + '\n';
    const Loaded loaded = ReadInto(bytes, Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    EXPECT_LE(CharacterFile::Write(loaded.sheet, loaded.info).size(),
              bytes.size() + bytes.count('\n') + CharacterFile::kMostGrowth);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedGrowth,
    ::testing::Values(GrowthCase{"Layout13", 310, {{301, "1"}, {303, "1"}, {304, "1"}}},
                      GrowthCase{"Layout14EmptyMarkers", 395, {{311, ""}, {312, ""}, {301, "1"}}},
                      GrowthCase{"Layout14PlusEmptyMarkers", 399, {{311, ""}, {312, ""}, {396, ""}, {399, "1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeepCap, TheRefusalSaysHowLargeAndHowLargeMayBe)
{
    EXPECT_EQ(CharacterFile::TooLargeToKeep(2095000),
              QStringLiteral(
                  u"Nie wczytano: zapisana przez program, ta postać miałaby plik 2095000 bajtów (z końcami "
                  u"wierszy CR LF), a program zapisuje i wczytuje pliki postaci do 1048576 bajtów; skróć jej "
                  u"dodatkowe informacje w edytorze tekstu"));
}

// A file on disk: the load that refuses it changes neither the file nor the
// folder.
TEST(KeepCap, TheRefusedFileStaysAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lf.tmr"));
    const QByteArray bytes = WithLfAlone(NotesSavedAs(CharacterFile::kMaxFileSize + 1000, false));
    PutFile(path, bytes);
    ExpectFailedLoadKeepsTheCharacter(path, CharacterFile::TooLargeToKeep(CharacterFile::kMaxFileSize + 1000));
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lf.tmr")});
}

} // namespace
} // namespace zelmor
