// Reading a character file: a saved character comes back whole, every
// layout and form of a line reads as the program wrote it, and a bad line
// leaves the character as it was.
#include "character_file_lines.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>

namespace zelmor {
namespace {

using namespace test;

using Load = Folder;

TEST_F(Load, SaveThenLoadIntoAnotherCharacterGivesEverythingBack)
{
    // Saved from a Human and loaded over an Elf, so every field must come from the file and none
    // may stay from the Elf.
    const auto [saved, savedInfo] = Human();
    const QString path = Path(CharacterFile::ProposedName(saved));
    ASSERT_EQ(CharacterFile::Save(path, saved, savedInfo), std::nullopt);

    auto [sheet, info] = Elf();
    ASSERT_EQ(CharacterFile::Load(path, sheet, info), std::nullopt);
    ExpectSameSheet(sheet, AsLoaded(saved));
    EXPECT_EQ(info, savedInfo);
    // The points a plain step-by-step replay would lose to Manewry.
    EXPECT_EQ(sheet.PunktyUm, saved.PunktyUm);
    // The skill-points box shows the count as plain decimal, equal to PunktyUm.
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
    // The loaded profession field stays disabled until CProfesja is set and ProfessionTicked runs,
    // in that order.
    EXPECT_FALSE(sheet.CProfesja);
    EXPECT_FALSE(sheet.EProfesjaEnabled);
    sheet.CProfesja = true;
    sheet.ProfessionTicked();
    EXPECT_TRUE(sheet.EProfesjaEnabled);
}

TEST_F(Load, FreshSheetOverAChangedOne)
{
    // The Elf target ends as the default Sheet and AdditionalInfo, so a load also resets fields
    // that the file leaves at their defaults.
    const QString path = Path(QStringLiteral("postacie.tmr"));
    PutFile(path, Join(FreshLines()));
    auto [sheet, info] = Elf();
    ASSERT_EQ(CharacterFile::Load(path, sheet, info), std::nullopt);
    ExpectSameSheet(sheet, Sheet());
    EXPECT_EQ(info, AdditionalInfo());
}

TEST(Read, EveryNumberedFieldFromItsLine)
{
    FileLines lines = FreshLines();
    for (int k = 1; k <= 92; ++k) {
        const bool trait = k <= 9;
        LineOf(lines, k) = trait ? "2" : "1";
        LineOf(lines, 92 + k) = "9";
        // Trait levels run 2..9 over their minimum 2 and skill levels 1..9, so each stays in range
        // while still varying with k.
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
        // Traits have no tag line and read as 0.
        EXPECT_EQ(s.Tag, trait ? 0 : 1000 + k);
    }
    for (const auto& [name, member] : kSlotNameLines)
        EXPECT_EQ(loaded.sheet.*member, name);
}

TEST(Read, SkillPointsComeFromTheirBoxLine)
{
    FileLines lines = FreshLines();
    // A leading space and a plus sign still parse, and the box text is rewritten as "14" rather
    // than kept as " +14".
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
    // clang-format off
    LineOf(lines, 309) = "du\xBF" "o";
    // clang-format on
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
    // The tag on the line of skill 15 (303 + 15 = 318) decides whether a step up draws on the
    // innate pool.
    for (const int32_t tag : {0, 1}) {
        FileLines lines = Split(CharacterFile::Write(human, info));
        LineOf(lines, 303 + 15) = QByteArray::number(tag); // SNasluchiwanie
        LineOf(lines, 302) = "5";                          // a full pool
        Loaded loaded = ReadInto(Join(lines), Elf());
        ASSERT_EQ(loaded.failure, std::nullopt);
        EXPECT_EQ(loaded.sheet.SNasluchiwanie.Tag, tag);
        const int32_t points = loaded.sheet.PunktyUm;
        loaded.sheet.UserStep(&S::SNasluchiwanie, Up);
        // With a pool of 5, tag 0 takes the step's 2 points from the pool (5 to 3) and leaves
        // PunktyUm alone, while tag 1 leaves the pool at 5 and takes the 2 from PunktyUm.
        EXPECT_EQ(loaded.sheet.PunktyWrodzone, tag == 0 ? 3 : 5) << "Tag " << tag;
        EXPECT_EQ(loaded.sheet.PunktyUm, tag == 0 ? points : points - 2) << "Tag " << tag;
    }
}

// --- the pool's labels ---

struct LabelsCase {
    const char *bonus, *lpunc, *lplus;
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

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines301To304, PoolLabels,
                         ::testing::Values(LabelsCase{"-1", "0", "0", true, true},
                                           LabelsCase{"-1", "-1", "-1", true, true},
                                           LabelsCase{"0", "-1", "0", true, false},
                                           LabelsCase{"0", "0", "-1", false, true},
                                           LabelsCase{"0", "0", "0", false, false}));
// clang-format on

// --- layouts ---

struct LayoutCase {
    const char* name;
    int lines; // the first lines of a 1.4+ file that the file keeps
    bool tagsRead;
};

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, OlderFilesLeaveOutWhatTheyLackAndNothingElse)
{
    const LayoutCase c = GetParam();
    const auto [human, info] = Human();
    FileLines lines = Split(CharacterFile::Write(human, info));
    // Cutting a written Human file to c.lines imitates an older layout; the lines that remain must
    // still read as written.
    lines.resize(static_cast<size_t>(c.lines));
    const Loaded loaded = ReadInto(Join(lines), Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);

    Sheet expected = human;
    if (!c.tagsRead)
        for (const auto& skill : Sheet::Skills())
            (expected.*skill.Member).Tag = 0;
    expected.SManewry.Position = 0;
    ExpectSameSheet(loaded.sheet, AsLoaded(expected));
    // The memo count, memo and check box also come after the cut, so the info stays at its
    // default.
    EXPECT_EQ(loaded.info, AdditionalInfo());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, Layouts,
                         ::testing::Values(LayoutCase{"v13", 310, false},
                                           LayoutCase{"v13WithMarker", 311, false},
                                           LayoutCase{"v14", 395, true},
                                           LayoutCase{"v14WithMarker", 396, true}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- forms of the same file ---

struct FormCase {
    const char* name;
    // Must alter the bytes: the test asserts that the result differs, so a change that does
    // nothing fails instead of passing.
    std::function<QByteArray(QByteArray)> change;
};

class SameFile : public ::testing::TestWithParam<FormCase> {};

// The changed file is compared with the read of the plain file, not with Human, so only the form
// of the bytes is under test.
TEST_P(SameFile, ReadsAsThePlainFile)
{
    const auto [human, info] = Human();
    const QByteArray plain = CharacterFile::Write(human, info);
    const Loaded expected = ReadInto(plain, Elf());
    ASSERT_EQ(expected.failure, std::nullopt);
    const QByteArray changed = GetParam().change(plain);
    ASSERT_NE(changed, plain);
    const Loaded loaded = ReadInto(changed, Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    ExpectSameSheet(loaded.sheet, expected.sheet);
    EXPECT_EQ(loaded.info, expected.info);
}

// Replaces the text of file line n through LineOf and rejoins the lines with the helper's line
// ends.
QByteArray WithLine(const QByteArray& bytes, int n, const QByteArray& text)
{
    FileLines lines = Split(bytes);
    LineOf(lines, n) = text;
    return Join(lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forms, SameFile,
    ::testing::Values(
        FormCase{"LfOnly", [](QByteArray b) { return b.replace("\r\n", "\n"); }},
        FormCase{"NoLineEndAtTheEnd", [](QByteArray b) { return b.chopped(2); }},
        FormCase{"OnlyCrAtTheEnd", [](QByteArray b) { return b.chopped(1); }},
        FormCase{"CrCrLf", [](QByteArray b) { return b.replace("\r\n", "\r\r\n"); }},
        FormCase{"StrayCrInsideLines",
                 [](QByteArray b) {
                     // The literal is split because 'a' is a hex digit and would otherwise join
                     // the \xB3 escape.
                     return WithLine(WithLine(b, 308, "Zdzis\r\xB3" "aw"), 297, "\r0\r");
                 }},
        FormCase{"TextAfterTheLastLine", [](QByteArray b) { return b + "nadmiar\r\n-1\r\n"; }},
        FormCase{"OtherMarker311", [](QByteArray b) { return WithLine(b, 311, "Plik wersja 2.0"); }},
        FormCase{"EmptyMarker312", [](QByteArray b) { return WithLine(b, 312, ""); }},
        FormCase{"NumberAsMarker396", [](QByteArray b) { return WithLine(b, 396, "12"); }},
        FormCase{"IntegerForms",
                 [](QByteArray b) {
                     return WithLine(WithLine(WithLine(b, 1, "  +01"), 299, "\t+35"), 398, " 3");
                 }},
        FormCase{"YesNoWords",
                 [](QByteArray b) { return WithLine(WithLine(b, 301, "TRUE"), 402, "true"); }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- yes/no lines ---

struct YesNoCase {
    const char* text;
    std::optional<bool> value; // none: not a yes/no value
};

class YesNo : public ::testing::TestWithParam<YesNoCase> {};

// Any integer text is yes unless it is a zero form, even at 30 digits. The words true and false
// match in any letter case but allow no surrounding space, and any other text is an error.
TEST_P(YesNo, CheckBoxLine)
{
    const auto [text, value] = GetParam();
    FileLines lines = FreshLines();
    LineOf(lines, 399) = text;
    // CDolacz starts as the opposite of the expected value, so a pass shows that the line set it;
    // for bad text it starts true and must stay true.
    const Loaded loaded = ReadInto(Join(lines), {Sheet(), AdditionalInfo{{}, !value.value_or(false)}});
    if (value) {
        ASSERT_EQ(loaded.failure, std::nullopt);
        EXPECT_EQ(loaded.info.CDolacz, *value);
    } else {
        // The message quotes the line's text exactly as it stood in the file.
        EXPECT_EQ(loaded.failure, QStringLiteral("'%1' is not a valid boolean value").arg(QString::fromUtf8(text)));
        EXPECT_TRUE(loaded.info.CDolacz);
    }
}

// clang-format off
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
// clang-format on

// --- integer lines ---

struct IntegerCase {
    const char* text;
    std::optional<int32_t> value; // none: not an integer value
};

class Integer : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(Integer, PunktyCechLine)
{
    const auto [text, value] = GetParam();
    FileLines lines = FreshLines();
    LineOf(lines, 299) = text;
    const Loaded loaded = ReadInto(Join(lines), {Sheet(), AdditionalInfo()});
    if (value) {
        ASSERT_EQ(loaded.failure, std::nullopt);
        EXPECT_EQ(loaded.sheet.PunktyCech, *value);
    } else {
        EXPECT_EQ(loaded.failure, QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(text)));
        // 35 is the fresh sheet's value, which stays when the line fails.
        EXPECT_EQ(loaded.sheet.PunktyCech, 35);
    }
}

// clang-format off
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
// clang-format on

// --- errors: the character stays exactly as it was ---

struct ErrorCase {
    const char* name;
    std::vector<std::pair<int, QByteArray>> edits; // line, new text
    int keep;                                      // lines kept; -1: all
    QString error;
};

class ReadError : public ::testing::TestWithParam<ErrorCase> {};

// Edits are applied before the cut, so an edit to a line past keep is dropped with it.
TEST_P(ReadError, LeavesTheCharacterUntouched)
{
    const ErrorCase& c = GetParam();
    const auto [human, info] = Human();
    FileLines lines = Split(CharacterFile::Write(human, info));
    for (const auto& [line, text] : c.edits)
        LineOf(lines, line) = text;
    if (c.keep >= 0)
        lines.resize(static_cast<size_t>(c.keep));

    // The target is an Elf: after any failure its sheet and info must still equal that Elf, so a
    // read never applies part of a file.
    const auto before = Elf();
    const Loaded loaded = ReadInto(Join(lines), before);
    EXPECT_EQ(loaded.failure, c.error);
    ExpectSameSheet(loaded.sheet, before.first);
    EXPECT_EQ(loaded.info, before.second);
}

// Missing lines read as empty text, so a file that ends early fails with '' on the first integer
// or yes/no line it lacks. A memo count above the lines left makes the memo take the check-box
// line, which then reads empty.
const QString kNoInteger = QStringLiteral("'' is not a valid integer value");
const QString kNoBoolean = QStringLiteral("'' is not a valid boolean value");

// clang-format off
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
// clang-format on

TEST(Read, NegativeMemoCountMeansNoLines)
{
    FileLines lines = FreshLines();
    LineOf(lines, 398) = "-3";
    LineOf(lines, 399) = "-1";
    const Loaded loaded = ReadInto(Join(lines), Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    EXPECT_TRUE(loaded.info.MInfo.empty());
    EXPECT_TRUE(loaded.info.CDolacz);
}

// With count 3, the last fresh line (399, the check box) becomes the first, empty memo line,
// followed by "" and "trzecia", and "0" is the new check box.
TEST(Read, EmptyMemoLinesAreKept)
{
    FileLines lines = FreshLines();
    LineOf(lines, 398) = "3";
    lines.back() = "";
    lines.insert(lines.end(), {"", "trzecia", "0"});
    const Loaded loaded = ReadInto(Join(lines), Elf());
    ASSERT_EQ(loaded.failure, std::nullopt);
    // Empty memo lines are kept as entries, not skipped.
    EXPECT_EQ(loaded.info.MInfo, (Memo{"", "", "trzecia"}));
    EXPECT_FALSE(loaded.info.CDolacz);
}

} // namespace
} // namespace zelmor
