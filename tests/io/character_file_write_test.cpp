// What the character file holds, line by line, as the program writes it.
// The proposed name, the 399 lines of a fresh sheet, every numbered field,
// counter and label on its line, Windows-1250 texts.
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

// The proposed name is Eimie, a dash, ERasa and ".tmr": surrounding spaces are kept as they are,
// and an empty race still leaves the dash.
TEST(ProposedName, NameDashRaceTmr)
{
    Sheet sheet;
    EXPECT_EQ(CharacterFile::ProposedName(sheet), QStringLiteral("Anonim-Czysta postać.tmr"));
    auto [elf, info] = Elf();
    EXPECT_EQ(CharacterFile::ProposedName(elf), QStringLiteral("Jan-Elf.tmr"));
    elf.Eimie = " Zenon ";
    elf.ERasa = "";
    EXPECT_EQ(CharacterFile::ProposedName(elf), QStringLiteral(" Zenon -.tmr"));
}

// A default Sheet with an empty AdditionalInfo must match the expected 399 lines exactly.
TEST(Write, FreshSheetGivesThe399LinesByteForByte)
{
    const QByteArray bytes = CharacterFile::Write(Sheet(), AdditionalInfo());
    const FileLines expected = FreshLines();
    ASSERT_EQ(expected.size(), 399u);
    EXPECT_EQ(bytes, Join(expected));
    // The three counts are equal, so every line, the last one too, ends in CR LF, and no lone CR
    // or LF occurs anywhere else.
    EXPECT_EQ(bytes.count("\r\n"), 399);
    EXPECT_EQ(bytes.count('\n'), 399);
    EXPECT_EQ(bytes.count('\r'), 399);
}

TEST(Write, MemoLinesFollowTheirCountAndTheCheckBoxEnds)
{
    auto [sheet, info] = Human();
    const FileLines lines = Split(CharacterFile::Write(sheet, info));
    ASSERT_EQ(lines.size(), 402u);
    EXPECT_EQ(lines[397], "3");
    // clang-format off
    EXPECT_EQ(lines[398], QByteArray("Urodzony w Gnie\x9F" "nie"));
    EXPECT_EQ(lines[399], QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9C" "l\xB9 ja\x9F\xF1"));
    // clang-format on
    EXPECT_EQ(lines[400], QByteArray("\xAF\xD3\xA3W \x8CPI"));
    EXPECT_EQ(lines[401], "-1");
}

TEST(Write, PolishTextsByteForByte)
{
    auto [sheet, info] = Human();
    const FileLines lines = Split(CharacterFile::Write(sheet, info));
    // clang-format off
    EXPECT_EQ(lines[281], QByteArray("Dzieje \xAF" "mudzi"));                // EWiedza2, line 282
    EXPECT_EQ(lines[290], QByteArray("\x8Cpiew \xBF" "a\xB3obny"));          // ESztuka3, line 291
    EXPECT_EQ(lines[279], QByteArray("\xAFonglerka"));                        // EWystepy4, line 280
    EXPECT_EQ(lines[284], QByteArray("\xA3ucznictwo konne"));                 // EWlasna1, line 285
    EXPECT_EQ(lines[304], QByteArray("Cz\xB3owiek"));                         // ERasa
    EXPECT_EQ(lines[306], QByteArray("\xA3owca"));                            // EProfesja
    EXPECT_EQ(lines[307], QByteArray("Zdzis\xB3" "aw"));                     // Eimie
    // clang-format on
}

TEST(Write, EveryNumberedFieldOnItsLine)
{
    Sheet sheet;
    // Numbered field k gets Min = k, Max = 1000 + k, Position = -k and Tag = 70000 + k. Every
    // value differs from every other, so a value found on the wrong line shows up as a mismatch.
    for (int k = 1; k <= 92; ++k) {
        Spinner& s = Numbered(sheet, k);
        s.Min = static_cast<int16_t>(k);
        s.Max = static_cast<int16_t>(1000 + k);
        s.Position = static_cast<int16_t>(-k);
        // The tags go above the int16_t range, so they must come out whole, with no 16-bit cut.
        s.Tag = 70000 + k;
    }
    for (const auto& [name, member] : kSlotNameLines)
        sheet.*member = name;
    const FileLines lines = Split(CharacterFile::Write(sheet, AdditionalInfo()));
    ASSERT_EQ(lines.size(), 399u);
    for (int k = 1; k <= 92; ++k) {
        // On a failure, the trace names the field's place in kFileOrder.
        SCOPED_TRACE(kFileOrder.at(static_cast<size_t>(k - 1)));
        EXPECT_EQ(lines[static_cast<size_t>(k - 1)], QByteArray::number(k));
        EXPECT_EQ(lines[static_cast<size_t>(92 + k - 1)], QByteArray::number(1000 + k));
        EXPECT_EQ(lines[static_cast<size_t>(184 + k - 1)], QByteArray::number(-k));
        // Tags are checked only for k from 10 to 92, at indices 312 to 394.
        if (k >= 10) {
            EXPECT_EQ(lines[static_cast<size_t>(303 + k - 1)], QByteArray::number(70000 + k));
        }
    }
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
    FileLines lines = Split(CharacterFile::Write(sheet, AdditionalInfo{{}, true}));
    const std::vector<std::pair<int, QByteArray>> expected{
        {297, "5"},  {298, "40"}, {299, "41"}, {300, "-3"}, {301, "-1"}, {302, "4"}, {303, "0"},
        {304, "-1"}, {306, "7"},  {309, "12"}, {310, "-2"}, {397, "9"},  {398, "0"}, {399, "-1"}};
    for (const auto& [line, value] : expected)
        EXPECT_EQ(LineOf(lines, line), value) << "line " << line;
}

TEST(Write, TextsNeverBreakTheLinesAndOddCharactersBecomeQuestionMarks)
{
    Sheet sheet;
    sheet.Eimie = "Jan\nKowalski";
    sheet.EProfesja = "kupiec\r\nwędrowny";
    sheet.EWlasna4 = "中文";
    AdditionalInfo info{{"a\rb"}, false};
    FileLines lines = Split(CharacterFile::Write(sheet, info));
    // There are 400 lines: the one memo line sits between its count and the check box.
    ASSERT_EQ(lines.size(), 400u);
    // Each line break inside a text becomes a space, so "\r\n" turns into two spaces. A character
    // outside the file's code page becomes "?", one for each character.
    EXPECT_EQ(LineOf(lines, 308), "Jan Kowalski");
    // clang-format off
    EXPECT_EQ(LineOf(lines, 307), QByteArray("kupiec  w\xEA" "drowny"));
    // clang-format on
    EXPECT_EQ(LineOf(lines, 288), "??");
    EXPECT_EQ(LineOf(lines, 399), "a b");
}

} // namespace
} // namespace zelmor
