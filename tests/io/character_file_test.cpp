/*
 * Tests the reading and writing of character files: a fixed layout of CR LF lines in Windows-1250,
 * 399 for a fresh sheet. The layout holds the spinners' Min, Max and levels, the slot names,
 * counters, labels and texts, three marker lines, the skills' Tags, Manewry, a counted list of
 * note lines and a closing check-box line. The helpers spell out the expected lines by hand, split
 * and join byte arrays, and build two characters, Human and Elf, whose differences make any change
 * made by a load visible. Writing tests compare bytes, while saving and loading tests run in a
 * temporary folder, some under file-system faults, and check that a failed save keeps the old file
 * and a failed load keeps the character. Parameterised suites cover the size cap, older layouts,
 * accepted forms of the same file, yes/no and integer text, and read errors.
 */
#include "io/character_file.h"

#include "file_faults.h"
#include "qt_printers.h"
#include "model/race.h"
#include "model/sheet_difference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Tables of the file's lines, laid out by hand as the file holds them.
// clang-format off
namespace zelmor {
namespace {

using namespace test;

using S = Sheet;
// Each UserStep call in these tests passes this direction.
constexpr auto Up = Direction::Up;

// --- the file as lines ---

using FileLines = std::vector<QByteArray>;

// A file written by the program: every line ends with CR LF.
FileLines Split(const QByteArray& bytes)
{
    FileLines lines;
    qsizetype start = 0;
    // Each pass cuts from start to the next CR LF and moves start past those two bytes. A lone CR
    // or LF stays inside its line, so a stray one shows in that line's bytes instead of splitting
    // it.
    for (qsizetype end; (end = bytes.indexOf("\r\n", start)) >= 0; start = end + 2)
        lines.push_back(bytes.mid(start, end - start));
    // After the last CR LF, start must sit at the end of the bytes. Anything after it means the
    // file did not end with CR LF, and those bytes are left out of the result.
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
    return lines;
}

// Inverse of Split: every line, the last one included, gets CR LF, so Split(Join(x)) gives x back
// as long as no line holds CR LF itself.
QByteArray Join(const FileLines& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Line n, counted from 1.
QByteArray& LineOf(FileLines& lines, int n) { return lines.at(static_cast<size_t>(n - 1)); }

// The three marker lines, as Windows-1250 bytes.
const QByteArray kMarker311("Plik wersja 1.4, kopatybilny z 1.3");
// The literal is broken after each hex escape so that the letters following it are not read as
// more hex digits.
const QByteArray kMarker312("Jednak tylko 1.4 obs\xB3" "uguje wymuszenie niewrodzono\x9C" "ci umiej\xEA"
                            "tno\x9C" "ci");
const QByteArray kMarker396("Pliki w wersji 1.4+");

// The file of the fresh sheet, line by line.
FileLines FreshLines()
{
    FileLines lines;
    // add appends count copies of value. The calls run in file order, so their counts must sum to
    // 399, which the Write test asserts before comparing.
    const auto add = [&](int count, const QByteArray& value) { lines.insert(lines.end(), count, value); };
    add(9, "1");   // Min of the traits
    add(83, "0");  // Min of the skills
    add(92, "4");  // Max
    add(9, "1");   // levels of the traits
    add(83, "0");  // levels of the skills
    add(20, "");   // slot names
    add(1, "0");   // BonusPW
    add(2, "35");  // SPunkty, PunktyCech
    add(1, "26");  // PozostaloCech
    add(4, "0");   // BonusWrodzonych, PunktyWrodzone, LPunc, Lplus
    add(1, "Czysta posta\xE6");
    add(1, "3");   // IloscUm
    add(1, "");    // EProfesja
    add(1, "Anonim");
    add(1, "21");  // EUmiejetnosci
    add(1, "3");   // EIloscU
    add(1, kMarker311);
    add(1, kMarker312);
    add(83, "0");  // Tag
    add(1, kMarker396);
    add(3, "0");   // Manewry, memo count, CDolacz
    return lines;
}

// The ninety-two numbered spinners in the file's order, by name; written out
// here again so that the program's own table is checked against it.
constexpr std::array<const char*, 92> kFileOrder{
    "SKondycja", "SPoruszanie", "SSila", "SZmysly", "SZrecznosc", "SZwinnosc", "SIntelekt",
    "SOglada", "SWola", "SPlywanie", "SWigor", "SGornictwo", "SCzytzruchuwarg", "SEmpatia",
    "SNasluchiwanie", "SPolowanie", "SPrzeszukiwanie", "SRzucanie", "SSposzczeg", "SStrzelanie",
    "STortury", "STropienie", "SUnik", "SWidzwciem", "SCharaktryzacja", "SFalszowanie",
    "SModlitwy", "SMagia", "SRzezanie", "SWalkabronia", "SWalkawrecz", "SWlamywanie",
    "SUnieszkod", "SZnaki", "SAkrobatyka", "SGibkosc", "SJezdziectwo", "SPowozenie",
    "SRyboustwo", "SSkradanie", "SWspinaczka", "SAlchemia", "SAstrologia", "SCwsp", "SCelf",
    "SCkras", "SEkonomia", "SHazard", "SGeografia", "SSzacowanie", "STaktyka", "SUzdrawianie",
    "SZbieranieinf", "SZeglarstwo", "SDowodzenie", "SDyplomacja", "SEtykieta", "SPrzemiawianie",
    "SZastraszanie", "SDociekliwosc", "SKoncentracja", "SKupiectwo", "SPrzenikliwosc",
    "SSzelmostwo", "SZimna", "SPrzekupstwo", "SCwaniactwo", "SJwsp", "SJelf", "SJkras",
    "SPrzetrwanie", "SRozmawianie", "SWiedza1", "SWiedza2", "SWiedza3", "SWiedza4",
    "SRzemioslo1", "SRzemioslo2", "SRzemioslo3", "SRzemioslo4", "SSztuka1", "SSztuka2",
    "SSztuka3", "SSztuka4", "SWystepy1", "SWystepy2", "SWystepy3", "SWystepy4", "SWlasna1",
    "SWlasna2", "SWlasna3", "SWlasna4"};

// Maps a file number counted from 1 to its spinner: number 1 is SKondycja and 92 is SWlasna4. The
// name goes through the program's Sheet::Find, so any disagreement between that table and
// kFileOrder shows up as a wrong line in the tests that use this.
Spinner& Numbered(Sheet& sheet, int number)
{
    return sheet.*Sheet::Find(kFileOrder.at(static_cast<size_t>(number - 1)))->Member;
}

// The slot-name lines 277 to 296, in the file's group order.
const std::array<std::pair<const char*, std::string Sheet::*>, 20> kSlotNameLines{{
    {"EWystepy1", &S::EWystepy1}, {"EWystepy2", &S::EWystepy2}, {"EWystepy3", &S::EWystepy3},
    {"EWystepy4", &S::EWystepy4}, {"EWiedza1", &S::EWiedza1}, {"EWiedza2", &S::EWiedza2},
    {"EWiedza3", &S::EWiedza3}, {"EWiedza4", &S::EWiedza4}, {"EWlasna1", &S::EWlasna1},
    {"EWlasna2", &S::EWlasna2}, {"EWlasna3", &S::EWlasna3}, {"EWlasna4", &S::EWlasna4},
    {"ESztuka1", &S::ESztuka1}, {"ESztuka2", &S::ESztuka2}, {"ESztuka3", &S::ESztuka3},
    {"ESztuka4", &S::ESztuka4}, {"ERzemioslo1", &S::ERzemioslo1},
    {"ERzemioslo2", &S::ERzemioslo2}, {"ERzemioslo3", &S::ERzemioslo3},
    {"ERzemioslo4", &S::ERzemioslo4},
}};

// Every member of the sheet; a failure names the first that differs.
void ExpectSameSheet(const Sheet& actual, const Sheet& expected)
{
    // gtest evaluates the streamed FirstDifference only when the check fails, so the message names
    // the first member that differs.
    EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected);
}

// What a loaded character must show: the saved one with its derived boxes
// fully recomputed and the profession box locked.
Sheet AsLoaded(Sheet saved)
{
    // Putting the saved sheet through the same recomputation and lock that a load applies lets one
    // whole-sheet comparison stand for the load's result.
    saved.FullRecomputation();
    // The round-trip test then shows that ticking CProfesja unlocks the box again.
    saved.LockProfession();
    return saved;
}

// --- characters ---

void Steps(Sheet& sheet, Spinner Sheet::*spinner, int times)
{
    // Each step goes through UserStep as a click would, so pools and points change the way the
    // program changes them, not by setting Position directly.
    for (int i = 0; i < times; ++i)
        sheet.UserStep(spinner, Up);
}

// A human with the innate pool spent and more, Polish names and notes, a
// forced-non-innate mark and Manewry above 0.
std::pair<Sheet, AdditionalInfo> Human()
{
    Sheet sheet;
    AdditionalInfo info;
    RaceChoice human{.ItemIndex = 0, .Text = "Człowiek"};
    // ResetCharacter sets up both the sheet and the notes for the chosen race before any step is
    // taken.
    ResetCharacter(sheet, info, human);
    Steps(sheet, &S::SJwsp, 1);         // 3 from the pool
    Steps(sheet, &S::SWalkabronia, 1);  // the pool's last 2
    Steps(sheet, &S::SUnik, 2);         // 2 + 3 skill points
    Steps(sheet, &S::SSila, 2);
    Steps(sheet, &S::SIntelekt, 1);
    Steps(sheet, &S::SMagia, 2);
    Steps(sheet, &S::SWiedza2, 1);
    Steps(sheet, &S::SManewry, 3);
    // Release is called on SMagia only after its two steps have been paid.
    sheet.Release(&S::SMagia);
    // Tag 1 on this skill is the mark that ForcedMarkKeepsAnInnateSkillOutOfThePool switches
    // between 0 and 1.
    sheet.SNasluchiwanie.Tag = 1;
    sheet.EWiedza2 = "Dzieje Żmudzi";
    sheet.ESztuka3 = "Śpiew żałobny";
    sheet.EWystepy4 = "Żonglerka";
    sheet.EWlasna1 = "Łucznictwo konne";
    sheet.ERzemioslo2 = "Garncarstwo";
    sheet.Eimie = "Zdzisław";
    sheet.EProfesja = "Łowca";
    // The box is ticked and ProfessionTicked is called in that order. After a load the box comes
    // back unticked and the profession locked.
    sheet.CProfesja = true;
    sheet.ProfessionTicked();
    info.MInfo = {"Urodzony w Gnieźnie", "Zażółć gęślą jaźń", "ŻÓŁW ŚPI"};
    info.CDolacz = true;
    return {sheet, info};
}

// Another character, as a load finds the sheet: an elf with levels above 4,
// a mark, Manewry and notes of its own.
std::pair<Sheet, AdditionalInfo> Elf()
{
    // Differs from Human in race, levels, which skill carries a Tag, and the notes, so a load that
    // leaves any part of it behind fails the comparison.
    Sheet sheet;
    AdditionalInfo info;
    // Item 2 of the race list; CZezwalaj is set only for this race.
    RaceChoice elf{.ItemIndex = 2, .Text = "Elf", .CZezwalaj = true};
    ResetCharacter(sheet, info, elf);
    Steps(sheet, &S::SZwinnosc, 4);
    Steps(sheet, &S::SStrzelanie, 5);
    Steps(sheet, &S::SManewry, 7);
    sheet.SAlchemia.Tag = 5;
    sheet.Eimie = "Jan";
    info.MInfo = {"stara notatka", "druga"};
    info.CDolacz = true;
    return {sheet, info};
}

// Reads bytes into a copy of a character; the copy, the notes and the result.
struct Loaded {
    // The copy of the character that Read writes into.
    Sheet sheet;
    AdditionalInfo info;
    // Empty on success, otherwise the error text Read returned.
    Failure failure;
};

Loaded ReadInto(const QByteArray& bytes, std::pair<Sheet, AdditionalInfo> character)
{
    // The character is taken by value, so the caller's copy stays as it was for comparison.
    // failure starts empty and is then replaced by Read's result.
    Loaded loaded{std::move(character.first), std::move(character.second), std::nullopt};
    loaded.failure = CharacterFile::Read(bytes, loaded.sheet, loaded.info);
    return loaded;
}

// A load that fails with the error leaves the character it was loaded into
// as it was.
void ExpectFailedLoadKeepsTheCharacter(const QString& path, const QString& error)
{
    // The load goes into an Elf, so the comparison has values that differ from a fresh sheet and
    // could be lost.
    auto [sheet, info] = Elf();
    // The copy is taken before the load, and both the sheet and the notes must match it
    // afterwards.
    const auto before = std::pair(sheet, info);
    // The error text is compared exactly.
    EXPECT_EQ(CharacterFile::Load(path, sheet, info), error);
    ExpectSameSheet(sheet, before.first);
    EXPECT_EQ(info, before.second);
}

// ============================================================ writing

TEST(ProposedName, NameDashRaceTmr)
{
    Sheet sheet;
    // A fresh sheet's name and race boxes hold Anonim and Czysta postać.
    EXPECT_EQ(CharacterFile::ProposedName(sheet), QStringLiteral("Anonim-Czysta postać.tmr"));
    auto [elf, info] = Elf();
    EXPECT_EQ(CharacterFile::ProposedName(elf), QStringLiteral("Jan-Elf.tmr"));
    // Spaces are kept and an empty race still leaves the dash: the result is the name, '-', the
    // race and '.tmr', with no trimming.
    elf.Eimie = " Zenon ";
    elf.ERasa = "";
    EXPECT_EQ(CharacterFile::ProposedName(elf), QStringLiteral(" Zenon -.tmr"));
}

TEST(Write, FreshSheetGivesThe399LinesByteForByte)
{
    const QByteArray bytes = CharacterFile::Write(Sheet(), AdditionalInfo());
    const FileLines expected = FreshLines();
    // Checks the hand-made table itself before its bytes are compared.
    ASSERT_EQ(expected.size(), 399u);
    EXPECT_EQ(bytes, Join(expected));
    // All three counts equal 399 only if every CR sits right before an LF and no other CR or LF
    // appears anywhere.
    EXPECT_EQ(bytes.count("\r\n"), 399);
    EXPECT_EQ(bytes.count('\n'), 399);
    EXPECT_EQ(bytes.count('\r'), 399);
}

TEST(Write, MemoLinesFollowTheirCountAndTheCheckBoxEnds)
{
    auto [sheet, info] = Human();
    const FileLines lines = Split(CharacterFile::Write(sheet, info));
    // 399 lines plus the three note lines.
    ASSERT_EQ(lines.size(), 402u);
    EXPECT_EQ(lines[397], "3");
    EXPECT_EQ(lines[398], QByteArray("Urodzony w Gnie\x9F" "nie"));
    EXPECT_EQ(lines[399], QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9C" "l\xB9 ja\x9F\xF1"));
    EXPECT_EQ(lines[400], QByteArray("\xAF\xD3\xA3W \x8CPI"));
    EXPECT_EQ(lines[401], "-1");
}

TEST(Write, PolishTextsByteForByte)
{
    auto [sheet, info] = Human();
    const FileLines lines = Split(CharacterFile::Write(sheet, info));
    // Indices count from 0. The slot names take indices 276-295 in kSlotNameLines order, which
    // puts EWiedza2 at 281, EWystepy4 at 279, EWlasna1 at 284 and ESztuka3 at 290.
    EXPECT_EQ(lines[281], QByteArray("Dzieje \xAF" "mudzi"));                // EWiedza2, line 282
    EXPECT_EQ(lines[290], QByteArray("\x8Cpiew \xBF" "a\xB3obny"));          // ESztuka3, line 291
    EXPECT_EQ(lines[279], QByteArray("\xAFonglerka"));                        // EWystepy4, line 280
    EXPECT_EQ(lines[284], QByteArray("\xA3ucznictwo konne"));                 // EWlasna1, line 285
    EXPECT_EQ(lines[304], QByteArray("Cz\xB3owiek"));                         // ERasa
    EXPECT_EQ(lines[306], QByteArray("\xA3owca"));                            // EProfesja
    EXPECT_EQ(lines[307], QByteArray("Zdzis\xB3" "aw"));                     // Eimie
}

TEST(Write, EveryNumberedFieldOnItsLine)
{
    Sheet sheet;
    for (int k = 1; k <= 92; ++k) {
        Spinner& s = Numbered(sheet, k);
        // Each field gets a value tied to k and unlike any other field's, so a line written from
        // the wrong spinner or the wrong block shows up.
        s.Min = static_cast<int16_t>(k);
        s.Max = static_cast<int16_t>(1000 + k);
        s.Position = static_cast<int16_t>(-k);
        // Tag values go beyond 16 bits, and the file holds them in full.
        s.Tag = 70000 + k;
    }
    for (const auto& [name, member] : kSlotNameLines)
        sheet.*member = name;
    const FileLines lines = Split(CharacterFile::Write(sheet, AdditionalInfo()));
    ASSERT_EQ(lines.size(), 399u);
    for (int k = 1; k <= 92; ++k) {
        SCOPED_TRACE(kFileOrder.at(static_cast<size_t>(k - 1)));
        EXPECT_EQ(lines[static_cast<size_t>(k - 1)], QByteArray::number(k));
        EXPECT_EQ(lines[static_cast<size_t>(92 + k - 1)], QByteArray::number(1000 + k));
        EXPECT_EQ(lines[static_cast<size_t>(184 + k - 1)], QByteArray::number(-k));
        if (k >= 10) {
            EXPECT_EQ(lines[static_cast<size_t>(303 + k - 1)], QByteArray::number(70000 + k));
        }
    }
    // The slot names come back on indices 276-295 in table order.
    for (size_t i = 0; i < kSlotNameLines.size(); ++i)
        EXPECT_EQ(lines[276 + i], QByteArray(kSlotNameLines[i].first));
}

TEST(Write, CountersAndLabelsOnTheirLines)
{
    Sheet sheet;
    sheet.BonusPW = 5;
    sheet.SPunkty.Position = 40;
    sheet.PunktyCech = 41;
    sheet.PozostaloCech = -3;
    sheet.BonusWrodzonych = true;
    sheet.PunktyWrodzone = 4;
    sheet.LPunc.Visible = false;
    sheet.Lplus.Visible = true;
    sheet.IloscUm = 7;
    sheet.EUmiejetnosci.Text = "12";
    sheet.EIloscU.Text = "-2";
    sheet.SManewry.Position = 9;
    // No notes, check box ticked.
    FileLines lines = Split(CharacterFile::Write(sheet, AdditionalInfo{{}, true}));
    const std::vector<std::pair<int, QByteArray>> expected{
        {297, "5"}, {298, "40"}, {299, "41"}, {300, "-3"}, {301, "-1"}, {302, "4"}, {303, "0"},
        {304, "-1"}, {306, "7"}, {309, "12"}, {310, "-2"}, {397, "9"}, {398, "0"}, {399, "-1"}};
    for (const auto& [line, value] : expected)
        EXPECT_EQ(LineOf(lines, line), value) << "line " << line;
}

TEST(Write, TextsNeverBreakTheLinesAndOddCharactersBecomeQuestionMarks)
{
    Sheet sheet;
    // Each CR and each LF inside a text becomes one space, so the profession's CR LF turns into
    // two spaces and the file keeps its line count.
    sheet.Eimie = "Jan\nKowalski";
    sheet.EProfesja = "kupiec\r\nwędrowny";
    // Characters that Windows-1250 lacks are written as '?', one per character.
    sheet.EWlasna4 = "中文";
    AdditionalInfo info{{"a\rb"}, false};
    FileLines lines = Split(CharacterFile::Write(sheet, info));
    // 399 lines plus one note line: none of the texts added a line.
    ASSERT_EQ(lines.size(), 400u);
    EXPECT_EQ(LineOf(lines, 308), "Jan Kowalski");
    EXPECT_EQ(LineOf(lines, 307), QByteArray("kupiec  w\xEA" "drowny"));
    EXPECT_EQ(LineOf(lines, 288), "??");
    EXPECT_EQ(LineOf(lines, 399), "a b");
}

// ============================================================ saving

class Folder : public ::testing::Test {
protected:
    // Each test gets its own empty folder, which is removed along with the fixture.
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Hidden entries are listed too, so a temporary or dot file left behind by a save counts
    // against the tests that expect a single entry.
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
};

using Save = Folder;

TEST_F(Save, WritesTheFileAndLeavesTheCharacterAlone)
{
    const auto [sheet, info] = Human();
    const Sheet before = sheet;
    // The proposed name has Polish letters, and the listing below checks that it reaches the disk
    // unchanged.
    const QString path = Path(CharacterFile::ProposedName(sheet));
    EXPECT_EQ(CharacterFile::Save(path, sheet, info), std::nullopt);
    // The file holds exactly what Write returns for the same character.
    EXPECT_EQ(FileBytes(path), CharacterFile::Write(sheet, info));
    // The only entry is the file itself; nothing is left beside it.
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
    // The old file is far longer than the new one, so any leftover tail would show in the bytes.
    PutFile(path, QByteArray(20000, 'x'));
    ASSERT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), std::nullopt);
    EXPECT_EQ(FileBytes(path), Join(FreshLines()));
    EXPECT_EQ(Entries().size(), 1);
}

TEST_F(Save, MissingFolderIsAnInvalidFilename)
{
    const QString path = Path(QStringLiteral("brak/postacie.tmr"));
    EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("Invalid filename"));
    // Nothing is created, not even the missing folder.
    EXPECT_TRUE(Entries().isEmpty());
}

// Cut at its U+0000 the path would name the file ".profile" of the folder.
TEST_F(Save, PathWithNulIsRefusedBeforeAnythingOpens)
{
    const QString profile = Path(QStringLiteral(".profile"));
    PutFile(profile, "export A=1\n");
    const QString path = profile + QChar(0) + QStringLiteral("-Elf.tmr");
    EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("Invalid filename"));
    // The file that the cut path would name keeps its bytes, and no other entry appears.
    EXPECT_EQ(FileBytes(profile), QByteArray("export A=1\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral(".profile")});
}

TEST_F(Save, MissingFolderOnTheWayBackUpIsAnInvalidFilename)
{
    // Cleaned as text, this path would name postacie.tmr in the folder. The save must instead fail
    // on the missing 'brak' and create nothing.
    const QString path = Path(QStringLiteral("brak/../postacie.tmr"));
    EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("Invalid filename"));
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(Save, FolderInPlaceOfTheFileStays)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("postacie.tmr")));
    // The save fails with the system's error number in the message.
    EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("I/O error 21"));
    // The folder that stands in the file's place is neither removed nor replaced.
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(Entries().size(), 1);
}

TEST_F(Save, FailedWriteLeavesTheOldFileWhole)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    // 140 bytes, under the 300-byte limit, while the fresh sheet's 399 lines take at least 798
    // bytes. So only the new write runs into the limit.
    const QByteArray old = QByteArray("stara posta\xE6\r\n").repeated(10);
    PutFile(path, old);
    // A file may grow to 300 bytes only: the new one cannot be written out,
    // as on a full disk.
    {
        // The braces end the limit before the old file is read back.
        FullDisk disk(300);
        ASSERT_TRUE(disk.ok());
        EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("I/O error 27"));
    }
    EXPECT_EQ(FileBytes(path), old);
    // No temporary file is left beside the old one.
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
        // The open-file limit is set to what NextDescriptor gives, so the save has no room for the
        // descriptor it needs. The braces end `files` before the old file is read back.
        Limit files(RLIMIT_NOFILE, NextDescriptor());
        ASSERT_TRUE(files.ok());
        EXPECT_EQ(CharacterFile::Save(path, Sheet(), AdditionalInfo()), QStringLiteral("Too many open files"));
    }
    EXPECT_EQ(FileBytes(path), QByteArray("stara postać\r\n"));
}

TEST_F(Save, NoRightsLeavesTheOldFileWhole)
{
    // A folder whose name has a Polish letter. The rights are taken from the folder, not from the
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zamknięty")));
    const QString folder = Path(QStringLiteral("zamknięty"));
    const QString path = folder + QStringLiteral("/postacie.tmr");
    PutFile(path, "stara\r\n");
    {
        NoRights locked(folder);
        if (!locked.ok())
            GTEST_SKIP() << "cannot give up root rights here";
        // The save fails on the folder's rights. The braces end `locked` before the old file is
        // read back.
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

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class SaveCap : public ::testing::TestWithParam<CapCase> {};

// Notes that bring the file to the cap save and load back; a byte more and
// the save is refused with its size, leaving the old file whole.
TEST_P(SaveCap, SavesWhatLoadsAndRefusesTheRest)
{
    const CapCase& c = GetParam();
    QTemporaryDir dir;
    // Each case gets its own folder, since this suite does not use the Folder fixture.
    const QString path = dir.filePath(QStringLiteral("postacie.tmr"));
    PutFile(path, "stara postać\r\n");
    const Sheet sheet;
    // A line of notes adds its bytes and its CR LF, and the count line grows
    // by a digit at 10, 100, ...
    AdditionalInfo info{{}, true};
    // room is the number of bytes the notes must add to the bare file for it to end exactly
    // overTheCap past kMaxFileSize.
    const qint64 room = CharacterFile::kMaxFileSize - CharacterFile::Write(sheet, info).size() + c.overTheCap;
    if (c.manyLines) {
        // A ten-byte line plus CR LF costs 12 bytes. Holding back 20 leaves space for the last
        // line and the count's extra digits, so rest stays non-negative, as the assertion checks.
        const qint64 lines = (room - 20) / 12;
        for (qint64 i = 0; i < lines; ++i)
            info.MInfo.push_back("0123456789");
        // The count line's own digits, and the rest in one last line.
        const qint64 rest = room - lines * 12 - (QByteArray::number(lines + 1).size() - 1) - 2;
        ASSERT_GE(rest, 0);
        info.MInfo.push_back(std::string(static_cast<size_t>(rest), 'x'));
    } else {
        // One line of room - 2 bytes plus its CR LF. Its count, 1, has as many digits as 0.
        info.MInfo.push_back(std::string(static_cast<size_t>(room - 2), 'x'));
    }
    const qint64 size = CharacterFile::Write(sheet, info).size();
    // The arithmetic is confirmed against Write before the save is judged.
    ASSERT_EQ(size, CharacterFile::kMaxFileSize + c.overTheCap);

    const Failure saved = CharacterFile::Save(path, sheet, info);
    // Over the cap, the save must refuse with the exact size, keep the old file and leave nothing
    // beside it.
    if (c.overTheCap > 0) {
        EXPECT_EQ(saved, CharacterFile::TooLargeToSave(size));
        EXPECT_EQ(FileBytes(path), QByteArray("stara postać\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("postacie.tmr")});
        return;
    }
    // At the cap the save succeeds, and a load into a fresh character gives the same notes back.
    ASSERT_EQ(saved, std::nullopt);
    Sheet loaded;
    AdditionalInfo loadedInfo;
    EXPECT_EQ(CharacterFile::Load(path, loaded, loadedInfo), std::nullopt);
    EXPECT_TRUE(loadedInfo == info);
}

// TwiceTheCap adds kMaxFileSize over the cap, a file twice the cap's size.
INSTANTIATE_TEST_SUITE_P(Notes, SaveCap,
                         ::testing::Values(CapCase{"OneLineAtTheCap", 0, false},
                                           CapCase{"ManyLinesAtTheCap", 0, true},
                                           CapCase{"OneLineAByteOver", 1, false},
                                           CapCase{"ManyLinesAByteOver", 1, true},
                                           CapCase{"TwiceTheCap", CharacterFile::kMaxFileSize, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCap, TheRefusalSaysHowLargeAndHowLargeMayBe)
{
    // The message holds the file's size and the cap, 1048576.
    EXPECT_EQ(CharacterFile::TooLargeToSave(1048577),
              QStringLiteral(u"Nie zapisano: plik postaci miałby 1048577 bajtów, a program wczytuje pliki postaci do "
                             u"1048576 bajtów; skróć dodatkowe informacje"));
}

// Notes of empty lines, the first holding some letters, whose character
// (the fresh sheet) saves as exactly `size` bytes.
AdditionalInfo NotesSavedAs(qint64 size, bool ticked)
{
    // The file with no note lines at all, for the same check-box state.
    const qint64 bare = CharacterFile::Write(Sheet(), AdditionalInfo{{}, ticked}).size();
    // A line adds its CR LF; the count "0" grows to six digits.
    const qint64 lines = (size - bare - 5) / 2 - 1;
    const qint64 letters = size - bare - 5 - 2 * lines;
    AdditionalInfo info{Memo::FromText(std::string(static_cast<size_t>(letters), 'x') +
                                       std::string(static_cast<size_t>(lines), '\n')),
                        ticked};
    // The -5 in the sums holds only while the count has six digits, five more than "0". This check
    // guards that.
    EXPECT_EQ(QByteArray::number(lines).size(), 6);
    // The size is confirmed against Write, not only by the arithmetic.
    EXPECT_EQ(CharacterFile::Write(Sheet(), info).size(), size);
    return info;
}

// A file of such a character with LF alone for its line ends, as a text
// editor may write it: under the cap on disk, whatever its saved form.
QByteArray WithLfAlone(const AdditionalInfo& info)
{
    // These notes are mostly empty lines, so dropping one of each line's two ending bytes brings
    // the file to roughly half its saved size.
    return CharacterFile::Write(Sheet(), info).replace("\r\n", "\n");
}

struct KeepCase {
    const char* name;
    qint64 savedSize; // the character's file as the program saves it
    // The check-box state of the notes.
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
    // The bytes themselves fit, so any refusal can only come from the size the character would
    // have once saved with CR LF.
    ASSERT_LE(bytes.size(), CharacterFile::kMaxFileSize);

    // The character loaded into, kept for comparison.
    const auto before = Elf();
    const Loaded edited = ReadInto(bytes, before);
    // FitsTheCap decides which outcome is expected. Either the load succeeds and the result saves
    // again into a new file, or it refuses with TooLargeToKeep and the Elf is left untouched.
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
    // Loaded for printing, the same bytes must load in every case, whatever their saved size.
    ASSERT_EQ(CharacterFile::Read(bytes, sheet, info, CharacterFile::Use::Print), std::nullopt);
    // The file's sheet is the fresh one, whose name is Anonim.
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
    int keep;                                        // lines kept
    std::vector<std::pair<int, QByteArray>> edits; // line, new text
};

void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }

class SavedGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(SavedGrowth, IsBoundedByTheLinesAndTheMostGrowth)
{
    // The edits go in before the cut.
    FileLines lines = FreshLines();
    for (const auto& [line, text] : GetParam().edits)
        LineOf(lines, line) = text;
    lines.resize(static_cast<size_t>(GetParam().keep));
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + '\n';
    const Loaded loaded = ReadInto(bytes, Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    // The saved size must stay within the bytes read, plus one byte per line for the CR, plus
    // kMostGrowth for everything else.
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
    // The message gives the size the character would have when saved, not the size on disk.
    EXPECT_EQ(CharacterFile::TooLargeToKeep(2095000),
              QStringLiteral(u"Nie wczytano: zapisana przez program, ta postać miałaby plik 2095000 bajtów (z końcami "
                             u"wierszy CR LF), a program zapisuje i wczytuje pliki postaci do 1048576 bajtów; skróć jej "
                             u"dodatkowe informacje w edytorze tekstu"));
}

// A file on disk: the load that refuses it changes neither the file nor the
// folder.
TEST(KeepCap, TheRefusedFileStaysAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lf.tmr"));
    // Saved, these notes would be 1000 bytes over the cap. On disk, with LF alone, they are under
    // it, so only the saved size can refuse the load.
    const QByteArray bytes = WithLfAlone(NotesSavedAs(CharacterFile::kMaxFileSize + 1000, false));
    PutFile(path, bytes);
    ExpectFailedLoadKeepsTheCharacter(path, CharacterFile::TooLargeToKeep(CharacterFile::kMaxFileSize + 1000));
    // The load only reads: the file and the folder listing are unchanged.
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lf.tmr")});
}

// ============================================================ loading

using Load = Folder;

TEST_F(Load, SaveThenLoadIntoAnotherCharacterGivesEverythingBack)
{
    const auto [saved, savedInfo] = Human();
    // The proposed name is used, so the round trip also goes through a Polish file name.
    const QString path = Path(CharacterFile::ProposedName(saved));
    ASSERT_EQ(CharacterFile::Save(path, saved, savedInfo), std::nullopt);

    auto [sheet, info] = Elf();
    // The load goes into a different race, so every member must be replaced.
    ASSERT_EQ(CharacterFile::Load(path, sheet, info), std::nullopt);
    // The expected sheet is the saved one after the load's recomputation and lock.
    ExpectSameSheet(sheet, AsLoaded(saved));
    EXPECT_EQ(info, savedInfo);
    // The points a plain step-by-step replay would lose to Manewry.
    EXPECT_EQ(sheet.PunktyUm, saved.PunktyUm);
    EXPECT_EQ(sheet.EUmiejetnosci.Text, std::to_string(saved.PunktyUm));
    EXPECT_EQ(sheet.SManewry.Position, 3);
    // The pool was spent: levels, pool and labels came back as saved.
    EXPECT_TRUE(sheet.BonusWrodzonych);
    EXPECT_EQ(sheet.PunktyWrodzone, 0);
    EXPECT_EQ(sheet.LPunc.Caption, "0");
    EXPECT_TRUE(sheet.LPunc.Visible && sheet.Lplus.Visible);
    EXPECT_EQ(sheet.ESztuka3, "Śpiew żałobny");
    // The profession comes back locked, and the check box unlocks it.
    EXPECT_EQ(sheet.EProfesja, "Łowca");
    EXPECT_FALSE(sheet.CProfesja);
    EXPECT_FALSE(sheet.EProfesjaEnabled);
    sheet.CProfesja = true;
    sheet.ProfessionTicked();
    EXPECT_TRUE(sheet.EProfesjaEnabled);
}

TEST_F(Load, FreshSheetOverAChangedOne)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, Join(FreshLines()));
    auto [sheet, info] = Elf();
    ASSERT_EQ(CharacterFile::Load(path, sheet, info), std::nullopt);
    // Every member of the Elf is replaced: the result equals a default Sheet with empty notes.
    ExpectSameSheet(sheet, Sheet());
    EXPECT_EQ(info, AdditionalInfo());
}

TEST(Read, EveryNumberedFieldFromItsLine)
{
    FileLines lines = FreshLines();
    for (int k = 1; k <= 92; ++k) {
        // Traits are file numbers 1-9.
        const bool trait = k <= 9;
        // Min is 2 for traits and 1 for skills, and Max is 9 for all, so each level below lies
        // inside its range and each line's value can be told apart.
        LineOf(lines, k) = trait ? "2" : "1";
        LineOf(lines, 92 + k) = "9";
        // 2 + k % 8 stays in 2..9 and 1 + k % 9 stays in 1..9. For example, k = 7 gives 9 and k =
        // 18 gives 1.
        LineOf(lines, 184 + k) = QByteArray::number(trait ? 2 + k % 8 : 1 + k % 9);
        if (!trait)
            LineOf(lines, 303 + k) = QByteArray::number(1000 + k);
    }
    for (size_t i = 0; i < kSlotNameLines.size(); ++i)
        lines[276 + i] = kSlotNameLines[i].first;
    Loaded loaded = ReadInto(Join(lines), Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    for (int k = 1; k <= 92; ++k) {
        const bool trait = k <= 9;
        const Spinner& s = Numbered(loaded.sheet, k);
        SCOPED_TRACE(kFileOrder.at(static_cast<size_t>(k - 1)));
        EXPECT_EQ(s.Min, trait ? 2 : 1);
        EXPECT_EQ(s.Max, 9);
        EXPECT_EQ(s.Position, trait ? 2 + k % 8 : 1 + k % 9);
        // Traits have no Tag line, so their Tag is expected as 0.
        EXPECT_EQ(s.Tag, trait ? 0 : 1000 + k);
    }
    for (const auto& [name, member] : kSlotNameLines)
        EXPECT_EQ(loaded.sheet.*member, name);
}

TEST(Read, SkillPointsComeFromTheirBoxLine)
{
    FileLines lines = FreshLines();
    // A leading space and a plus sign are accepted, and the box's text is stored in plain form, as
    // 14.
    LineOf(lines, 309) = " +14";
    LineOf(lines, 397) = "3";
    const Loaded loaded = ReadInto(Join(lines), {Sheet(), AdditionalInfo()});
    ASSERT_EQ(loaded.failure, std::nullopt);
    EXPECT_EQ(loaded.sheet.PunktyUm, 14);
    EXPECT_EQ(loaded.sheet.EUmiejetnosci.Text, "14");
    EXPECT_EQ(loaded.sheet.SManewry.Position, 3);
}

TEST(Read, OtherTextInTheSkillBoxLinesLoads)
{
    FileLines lines = FreshLines();
    // Not a number: the text goes into the box as it stands, decoded from Windows-1250.
    LineOf(lines, 309) = "du\xBF" "o";
    LineOf(lines, 310) = "";
    const Loaded loaded = ReadInto(Join(lines), {Sheet(), AdditionalInfo()});
    ASSERT_EQ(loaded.failure, std::nullopt);
    EXPECT_EQ(loaded.sheet.EUmiejetnosci.Text, "dużo");
    EXPECT_EQ(loaded.sheet.EIloscU.Text, "");
    EXPECT_EQ(loaded.sheet.PunktyUm, 21);
}

TEST(Read, ForcedMarkKeepsAnInnateSkillOutOfThePool)
{
    const auto [human, info] = Human();
    // Runs once without the mark and once with it, each time from the same saved Human.
    for (const int32_t tag : {0, 1}) {
        FileLines lines = Split(CharacterFile::Write(human, info));
        LineOf(lines, 303 + 15) = QByteArray::number(tag);  // SNasluchiwanie
        LineOf(lines, 302) = "5";                           // a full pool
        Loaded loaded = ReadInto(Join(lines), Elf());
        ASSERT_EQ(loaded.failure, std::nullopt);
        EXPECT_EQ(loaded.sheet.SNasluchiwanie.Tag, tag);
        const int32_t points = loaded.sheet.PunktyUm;
        // One step up. Without the mark, the pool pays (5 drops to 3) and PunktyUm stays the same.
        // With the mark, the pool stays at 5 and PunktyUm pays 2.
        loaded.sheet.UserStep(&S::SNasluchiwanie, Up);
        EXPECT_EQ(loaded.sheet.PunktyWrodzone, tag == 0 ? 3 : 5) << "Tag " << tag;
        EXPECT_EQ(loaded.sheet.PunktyUm, tag == 0 ? points : points - 2) << "Tag " << tag;
    }
}

// --- the pool's labels ---

struct LabelsCase {
    const char *bonus, *lpunc, *lplus;
    // Visibility of each label expected after the load.
    bool lpuncShown, lplusShown;
};

class PoolLabels : public ::testing::TestWithParam<LabelsCase> {};

TEST_P(PoolLabels, ShownAsTheFileSaysAndWheneverThePoolHolds)
{
    const LabelsCase c = GetParam();
    FileLines lines = FreshLines();
    LineOf(lines, 301) = c.bonus;
    LineOf(lines, 302) = "4";
    LineOf(lines, 303) = c.lpunc;
    LineOf(lines, 304) = c.lplus;
    const Loaded loaded = ReadInto(Join(lines), Human());
    ASSERT_EQ(loaded.failure, std::nullopt);
    EXPECT_EQ(loaded.sheet.LPunc.Visible, c.lpuncShown);
    EXPECT_EQ(loaded.sheet.Lplus.Visible, c.lplusShown);
    EXPECT_EQ(loaded.sheet.LPunc.Caption, "4");
}

INSTANTIATE_TEST_SUITE_P(Lines301To304, PoolLabels,
                         ::testing::Values(LabelsCase{"-1", "0", "0", true, true},
                                           LabelsCase{"-1", "-1", "-1", true, true},
                                           LabelsCase{"0", "-1", "0", true, false},
                                           LabelsCase{"0", "0", "-1", false, true},
                                           LabelsCase{"0", "0", "0", false, false}));

// --- layouts ---

struct LayoutCase {
    const char* name;
    int lines;        // the first lines of a 1.4+ file that the file keeps
    bool tagsRead;
};

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, OlderFilesLeaveOutWhatTheyLackAndNothingElse)
{
    const LayoutCase c = GetParam();
    const auto [human, info] = Human();
    FileLines lines = Split(CharacterFile::Write(human, info));
    // A full Human file cut down to an older layout's length.
    lines.resize(static_cast<size_t>(c.lines));
    const Loaded loaded = ReadInto(Join(lines), Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);

    // The Human, with the parts the layout lacks set to their empty values.
    Sheet expected = human;
    if (!c.tagsRead)
        for (const auto& skill : Sheet::Skills())
            (expected.*skill.Member).Tag = 0;
    expected.SManewry.Position = 0;
    ExpectSameSheet(loaded.sheet, AsLoaded(expected));
    // The notes and the check box come after the cut as well, so the notes are the default ones.
    EXPECT_EQ(loaded.info, AdditionalInfo());
}

INSTANTIATE_TEST_SUITE_P(Files, Layouts,
                         ::testing::Values(LayoutCase{"v13", 310, false},
                                           LayoutCase{"v13WithMarker", 311, false},
                                           LayoutCase{"v14", 395, true},
                                           LayoutCase{"v14WithMarker", 396, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- forms of the same file ---

struct FormCase {
    const char* name;
    std::function<QByteArray(QByteArray)> change;
};

class SameFile : public ::testing::TestWithParam<FormCase> {};

TEST_P(SameFile, ReadsAsThePlainFile)
{
    const auto [human, info] = Human();
    const QByteArray plain = CharacterFile::Write(human, info);
    // A load of the plain file is the reference, so each form is compared with a load rather than
    // with the Human itself.
    const Loaded expected = ReadInto(plain, Elf());
    ASSERT_EQ(expected.failure, std::nullopt);
    const QByteArray changed = GetParam().change(plain);
    // A form that changed nothing would prove nothing.
    ASSERT_NE(changed, plain);
    const Loaded loaded = ReadInto(changed, Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    ExpectSameSheet(loaded.sheet, expected.sheet);
    EXPECT_EQ(loaded.info, expected.info);
}

// Replaces line n of a CR LF file. Split is used, so the bytes must end with CR LF.
QByteArray WithLine(const QByteArray& bytes, int n, const QByteArray& text)
{
    FileLines lines = Split(bytes);
    LineOf(lines, n) = text;
    return Join(lines);
}

// Each form turns the plain file into another accepted spelling of the same character: LF alone, a
// missing or half line end at the end, CR CR LF, stray CRs, text after the check box, any marker
// text, looser integers, and yes/no words.
INSTANTIATE_TEST_SUITE_P(
    Forms, SameFile,
    ::testing::Values(
        FormCase{"LfOnly", [](QByteArray b) { return b.replace("\r\n", "\n"); }},
        FormCase{"NoLineEndAtTheEnd", [](QByteArray b) { return b.chopped(2); }},
        FormCase{"OnlyCrAtTheEnd", [](QByteArray b) { return b.chopped(1); }},
        FormCase{"CrCrLf", [](QByteArray b) { return b.replace("\r\n", "\r\r\n"); }},
        FormCase{"StrayCrInsideLines",
                 [](QByteArray b) {
                     return WithLine(WithLine(b, 308, "Zdzis\r\xB3" "aw"), 297, "\r0\r");
                 }},
        FormCase{"TextAfterTheLastLine", [](QByteArray b) { return b + "nadmiar\r\n-1\r\n"; }},
        FormCase{"OtherMarker311", [](QByteArray b) { return WithLine(b, 311, "Plik wersja 2.0"); }},
        FormCase{"EmptyMarker312", [](QByteArray b) { return WithLine(b, 312, ""); }},
        FormCase{"NumberAsMarker396", [](QByteArray b) { return WithLine(b, 396, "12"); }},
        FormCase{"IntegerForms",
                 [](QByteArray b) {
                     // Leading spaces, a tab, a plus sign and leading zeros all read as the plain
                     // number.
                     return WithLine(WithLine(WithLine(b, 1, "  +01"), 299, "\t+35"), 398, " 3");
                 }},
        FormCase{"YesNoWords",
                 [](QByteArray b) { return WithLine(WithLine(b, 301, "TRUE"), 402, "true"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- yes/no lines ---

struct YesNoCase {
    const char* text;
    // Empty when the text must be refused.
    std::optional<bool> value;  // none: not a yes/no value
};

class YesNo : public ::testing::TestWithParam<YesNoCase> {};

TEST_P(YesNo, CheckBoxLine)
{
    const auto [text, value] = GetParam();
    FileLines lines = FreshLines();
    LineOf(lines, 399) = text;
    // The notes start with the check box opposite to the expected value, so a read that leaves it
    // alone fails. For refused text, the box starts ticked and must stay ticked.
    const Loaded loaded = ReadInto(Join(lines), {Sheet(), AdditionalInfo{{}, !value.value_or(false)}});
    if (value) {
        ASSERT_EQ(loaded.failure, std::nullopt);
        EXPECT_EQ(loaded.info.CDolacz, *value);
    } else {
        // The error quotes the line's text as decoded.
        EXPECT_EQ(loaded.failure, QStringLiteral("'%1' is not a valid boolean value").arg(QString::fromUtf8(text)));
        EXPECT_TRUE(loaded.info.CDolacz);
    }
}

// Any integer reads as yes/no, with non-zero as true, even one far beyond 64 bits, and leading
// blanks are allowed. true and false are accepted in any letter case, but not with spaces. Other
// words, an empty line, a trailing blank, decimals, a lone sign and hex are refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, YesNo,
    ::testing::Values(YesNoCase{"-1", true}, YesNoCase{"1", true}, YesNoCase{"0", false},
                      YesNoCase{"2", true}, YesNoCase{"-0", false}, YesNoCase{"+0", false},
                      YesNoCase{" 7", true}, YesNoCase{"000", false},
                      YesNoCase{"123456789012345678901234567890", true}, YesNoCase{"true", true},
                      YesNoCase{"TRUE", true}, YesNoCase{"tRuE", true}, YesNoCase{"false", false},
                      YesNoCase{"False", false}, YesNoCase{"FALSE", false},
                      YesNoCase{"tak", std::nullopt}, YesNoCase{"", std::nullopt},
                      YesNoCase{"yes", std::nullopt}, YesNoCase{"T", std::nullopt},
                      YesNoCase{" true", std::nullopt}, YesNoCase{"true ", std::nullopt},
                      YesNoCase{"1.0", std::nullopt}, YesNoCase{"+", std::nullopt},
                      YesNoCase{"0x1", std::nullopt}, YesNoCase{"1 ", std::nullopt}));

// --- integer lines ---

struct IntegerCase {
    const char* text;
    // Empty when the text must be refused.
    std::optional<int32_t> value;  // none: not an integer value
};

class Integer : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(Integer, PunktyCechLine)
{
    const auto [text, value] = GetParam();
    FileLines lines = FreshLines();
    LineOf(lines, 299) = text;
    // Read into a fresh sheet, whose PunktyCech is 35.
    const Loaded loaded = ReadInto(Join(lines), {Sheet(), AdditionalInfo()});
    if (value) {
        ASSERT_EQ(loaded.failure, std::nullopt);
        EXPECT_EQ(loaded.sheet.PunktyCech, *value);
    } else {
        EXPECT_EQ(loaded.failure, QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(text)));
        // A refused line leaves PunktyCech at the fresh sheet's 35.
        EXPECT_EQ(loaded.sheet.PunktyCech, 35);
    }
}

// Leading blanks and one sign are accepted; trailing blanks and any other characters are not. The
// value must fit in 32 bits: 2147483647 reads, 2147483648 is refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, Integer,
    ::testing::Values(IntegerCase{"7", 7}, IntegerCase{"-7", -7}, IntegerCase{"+7", 7},
                      IntegerCase{"   7", 7}, IntegerCase{"\t 7", 7}, IntegerCase{" -7", -7},
                      IntegerCase{"007", 7}, IntegerCase{"-0", 0},
                      IntegerCase{"2147483647", INT32_MAX}, IntegerCase{"-2147483648", INT32_MIN},
                      IntegerCase{"", std::nullopt}, IntegerCase{" ", std::nullopt},
                      IntegerCase{"abc", std::nullopt}, IntegerCase{"7 ", std::nullopt},
                      IntegerCase{"7a", std::nullopt}, IntegerCase{"0x10", std::nullopt},
                      IntegerCase{"$10", std::nullopt}, IntegerCase{"1e3", std::nullopt},
                      IntegerCase{"+-7", std::nullopt}, IntegerCase{"-+7", std::nullopt},
                      IntegerCase{"--7", std::nullopt}, IntegerCase{"+", std::nullopt},
                      IntegerCase{"-", std::nullopt}, IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"true", std::nullopt}));

// --- errors: the character stays exactly as it was ---

struct ErrorCase {
    const char* name;
    std::vector<std::pair<int, QByteArray>> edits;  // line, new text
    int keep;                                       // lines kept; -1: all
    // The exact text Read must return.
    QString error;
};

class ReadError : public ::testing::TestWithParam<ErrorCase> {};

// Integers too wide for their field (16 bits for Min, levels and the pool, 32 for counters and the
// note count) fail as bad integers. Values that fit but leave their range name the line and the
// range: Min..Max as read for a level, Min..9 for Max, 0..9 for a skill's Min, 9..99 for the pool
// and 0..99 for Manewry.
TEST_P(ReadError, LeavesTheCharacterUntouched)
{
    const ErrorCase& c = GetParam();
    const auto [human, info] = Human();
    // Starts from a correct Human file, so only the edits and the cut make it wrong.
    FileLines lines = Split(CharacterFile::Write(human, info));
    for (const auto& [line, text] : c.edits)
        LineOf(lines, line) = text;
    if (c.keep >= 0)
        lines.resize(static_cast<size_t>(c.keep));

    // The Elf must come through every error unchanged, notes included.
    const auto before = Elf();
    const Loaded loaded = ReadInto(Join(lines), before);
    EXPECT_EQ(loaded.failure, c.error);
    ExpectSameSheet(loaded.sheet, before.first);
    EXPECT_EQ(loaded.info, before.second);
}

// Past the end of the file a line reads as empty, so a file that ends before an integer line fails
// with this.
const QString kNoInteger = QStringLiteral("'' is not a valid integer value");
// The same for a missing yes/no line. A note count larger than the lines left, even 2147483647,
// uses up the file and leaves the check box missing.
const QString kNoBoolean = QStringLiteral("'' is not a valid boolean value");

INSTANTIATE_TEST_SUITE_P(
    Files, ReadError,
    ::testing::Values(
        ErrorCase{"FirstLineAbc", {{1, "abc"}}, -1, QStringLiteral("'abc' is not a valid integer value")},
        ErrorCase{"EmptyFile", {}, 0, kNoInteger},
        ErrorCase{"EmptyCounterLine", {{300, ""}}, -1, kNoInteger},
        ErrorCase{"PolishYes", {{301, "tak"}}, -1, QStringLiteral("'tak' is not a valid boolean value")},
        ErrorCase{"BadTag", {{313, "x"}}, -1, QStringLiteral("'x' is not a valid integer value")},
        ErrorCase{"BadCheckBox", {{402, "tak"}}, -1, QStringLiteral("'tak' is not a valid boolean value")},
        ErrorCase{"PolishLettersInTheError", {{297, "pi\xEA\xE6"}}, -1,
                  QStringLiteral("'pięć' is not a valid integer value")},
        ErrorCase{"EndsAfterLine200", {}, 200, kNoInteger},
        ErrorCase{"EndsAfterLine312", {}, 312, kNoInteger},
        ErrorCase{"EndsAfterLine394", {}, 394, kNoInteger},
        ErrorCase{"EndsAfterLine397", {}, 397, kNoInteger},
        ErrorCase{"EndsAfterTheCount", {}, 398, kNoBoolean},
        ErrorCase{"EndsAfterTheMemo", {}, 401, kNoBoolean},
        ErrorCase{"CountAboveTheLinesLeft", {{398, "5"}}, -1, kNoBoolean},
        ErrorCase{"HugeCount", {{398, "2147483647"}}, -1, kNoBoolean},
        ErrorCase{"CountBeyond32Bits", {{398, "2147483648"}}, -1,
                  QStringLiteral("'2147483648' is not a valid integer value")},
        ErrorCase{"LevelBeyond16Bits", {{185, "32768"}}, -1,
                  QStringLiteral("'32768' is not a valid integer value")},
        ErrorCase{"MinBeyond16Bits", {{1, "-32769"}}, -1,
                  QStringLiteral("'-32769' is not a valid integer value")},
        ErrorCase{"PoolBeyond16Bits", {{298, "99999"}}, -1,
                  QStringLiteral("'99999' is not a valid integer value")},
        ErrorCase{"CounterBeyond32Bits", {{306, "-2147483649"}}, -1,
                  QStringLiteral("'-2147483649' is not a valid integer value")},
        ErrorCase{"LevelAboveMax", {{185, "5"}}, -1,
                  QStringLiteral("Wiersz 185: wartość 5 spoza zakresu 1..4")},
        ErrorCase{"LevelBelowMin", {{195, "0"}}, -1,
                  QStringLiteral("Wiersz 195: wartość 0 spoza zakresu 1..4")},
        ErrorCase{"LevelAboveALoweredMax", {{93, "2"}, {185, "3"}}, -1,
                  QStringLiteral("Wiersz 185: wartość 3 spoza zakresu 1..2")},
        ErrorCase{"MinAboveMax", {{93, "0"}}, -1,
                  QStringLiteral("Wiersz 93: wartość 0 spoza zakresu 1..9")},
        ErrorCase{"MinAboveOneDigit", {{10, "10"}}, -1,
                  QStringLiteral("Wiersz 10: wartość 10 spoza zakresu 0..9")},
        ErrorCase{"NegativeMin", {{12, "-1"}}, -1,
                  QStringLiteral("Wiersz 12: wartość -1 spoza zakresu 0..9")},
        ErrorCase{"MaxAboveOneDigit", {{102, "12"}}, -1,
                  QStringLiteral("Wiersz 102: wartość 12 spoza zakresu 0..9")},
        ErrorCase{"PoolBelowItsRange", {{298, "8"}}, -1,
                  QStringLiteral("Wiersz 298: wartość 8 spoza zakresu 9..99")},
        ErrorCase{"ManewryAboveItsRange", {{397, "100"}}, -1,
                  QStringLiteral("Wiersz 397: wartość 100 spoza zakresu 0..99")},
        ErrorCase{"NegativeManewry", {{397, "-1"}}, -1,
                  QStringLiteral("Wiersz 397: wartość -1 spoza zakresu 0..99")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Read, NegativeMemoCountMeansNoLines)
{
    FileLines lines = FreshLines();
    // A negative count means no note lines, so the very next line, 399, is the check box.
    LineOf(lines, 398) = "-3";
    LineOf(lines, 399) = "-1";
    const Loaded loaded = ReadInto(Join(lines), Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    EXPECT_TRUE(loaded.info.MInfo.empty());
    EXPECT_TRUE(loaded.info.CDolacz);
}

TEST(Read, EmptyMemoLinesAreKept)
{
    FileLines lines = FreshLines();
    LineOf(lines, 398) = "3";
    // The old check-box line becomes the first, empty note. Two more note lines and a new check
    // box of 0 follow.
    lines.back() = "";
    lines.insert(lines.end(), {"", "trzecia", "0"});
    const Loaded loaded = ReadInto(Join(lines), Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    // Empty note lines are kept as empty entries, not skipped.
    EXPECT_EQ(loaded.info.MInfo, (Memo{"", "", "trzecia"}));
    EXPECT_FALSE(loaded.info.CDolacz);
}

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
    // The file exists under the path cleaned as text, yet the load must still fail on the missing
    // 'brak'.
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
    // The quote stops after 100 characters and ends with an ellipsis.
    EXPECT_EQ(loaded.failure, u'\'' + QString(100, u'x') + QStringLiteral("…' is not a valid integer value"));
    // The character is left as it was.
    ExpectSameSheet(loaded.sheet, sheet);
}

TEST(Read, HundredCharacterLineIsQuotedWhole)
{
    FileLines lines = FreshLines();
    LineOf(lines, 301) = QByteArray(99, 'n') + '\xB3'; // "ł" last: characters, not bytes
    const Loaded loaded = ReadInto(Join(lines), Elf());
    // At exactly 100 characters, no ellipsis is added.
    EXPECT_EQ(loaded.failure, u'\'' + QString(99, u'n') + QStringLiteral("ł' is not a valid boolean value"));
}

TEST_F(Load, FolderInPlaceOfTheFile)
{
    // The temporary folder's own path is given as the file.
    ExpectFailedLoadKeepsTheCharacter(dir.path(), QStringLiteral("I/O error 21"));
}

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
    // make creates the path, inside the folder or elsewhere, before the load runs.
    const QString path = GetParam().make(dir.path());
    // %1 in the expected text is filled with the path, so the message must quote it.
    ExpectFailedLoadKeepsTheCharacter(path, GetParam().error.arg(path));
}

// A device, a named pipe, and a sparse file one byte over the cap. Each is refused by its kind or
// its size, with the path in the message.
INSTANTIATE_TEST_SUITE_P(
    Paths, NotACharacterFile,
    ::testing::Values(
        NotACharacterFileCase{"Device", [](const QString&) { return QStringLiteral("/dev/zero"); },
                              QStringLiteral("'%1' nie jest zwykłym plikiem")},
        NotACharacterFileCase{"Fifo",
                              [](const QString& dir) {
                                  const QString path = dir + QStringLiteral("/fifo.tmr");
                                  // Opening a named pipe for reading waits for a writer, so the
                                  // load has to refuse it by its type for the test to finish.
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
                                  // resize extends the file without writing data, so its size
                                  // passes the cap at no disk cost.
                                  EXPECT_TRUE(file.resize(CharacterFile::kMaxFileSize + 1));
                                  return path;
                              },
                              QStringLiteral("'%1' jest za duży na plik postaci")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Load, BadFileOnDisk)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    // A file with one bad line gives the parser's error, not a file-system one.
    PutFile(path, "abc\r\n");
    ExpectFailedLoadKeepsTheCharacter(path, QStringLiteral("'abc' is not a valid integer value"));
}

TEST_F(Load, TooManyOpenFiles)
{
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, Join(FreshLines()));
    {
        // As in the save test, no descriptor is left for the load's open. The braces end `files`
        // when the test is done.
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
        // Skipped when the process keeps its rights despite the lock, as root does.
        NoRights locked(folder);
        if (!locked.ok())
            GTEST_SKIP() << "cannot give up root rights here";
        ExpectFailedLoadKeepsTheCharacter(path, QStringLiteral("File access denied"));
    }
}

} // namespace
} // namespace zelmor
// clang-format on
