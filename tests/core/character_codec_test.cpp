/*
 * Tests the text codec of character files. Write turns a sheet and its notes into lines that end
 * in CR LF, with text in code page 1250. Read parses them back, also with LF ends and in two
 * shorter, older layouts. When it refuses a line, it returns a message naming that line and leaves
 * the sheet and notes as they were. Split and Join take the bytes apart into lines and put them
 * back, so a test can replace one line or cut the file short. The size cap applies both to the
 * bytes read and to the CR LF form in which the character would be saved.
 */
#include "core/character_codec.h"

#include "core/cp1250.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor {
namespace {

using Lines = std::vector<std::string>;

// A file the program wrote: every line ends with CR LF.
Lines Split(const std::string& bytes)
{
    // Only CR LF ends a line, so a lone LF stays inside one. Text after the last CR LF fails the
    // expectation and is dropped. For example, "1\r\n2\r\n" gives {"1", "2"} and leaves start at
    // 6, the size.
    Lines lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
    return lines;
}

// Adds end after every line, the last one included, so Join(Split(b)) gives back b for every b
// that Split accepts.
std::string Join(const Lines& lines, std::string_view end = "\r\n")
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + std::string(end);
    return bytes;
}

// A character with something in every kind of line.
struct Character {
    Sheet sheet;
    AdditionalInfo info;
};

// The % and %1 in the texts must come back as written, and the Polish letters go through code page
// 1250. The notes' empty middle line must survive the round trip.
Character Played()
{
    Character c;
    c.sheet.SetText(&Sheet::Eimie, "Łucja %1");
    c.sheet.SetText(&Sheet::EWiedza2, "Zioła 100%");
    c.sheet.SetPosition(&Sheet::SSila, 3);
    c.sheet.SetPosition(&Sheet::SMagia, 2);
    c.info.MInfo = Memo{"Blizna na lewym policzku.", "", "Zna ścieżki przez bagna."};
    c.info.CDolacz = true;
    return c;
}

// Indices are zero-based, so lines[0] is the file's first line; the current layout has 399 lines.
TEST(CharacterCodec, WritesTheFreshSheetLineByLine)
{
    const Lines lines = Split(CharacterCodec::Write(Sheet(), AdditionalInfo()));
    ASSERT_EQ(lines.size(), 399u);
    EXPECT_EQ(lines[0], "1");  // Min of SKondycja
    EXPECT_EQ(lines[92], "4"); // Max of SKondycja
    EXPECT_EQ(lines[304], "Czysta posta\xE6");
    EXPECT_EQ(lines[307], "Anonim");
    EXPECT_EQ(lines[310], "Plik wersja 1.4, kopatybilny z 1.3");
    EXPECT_EQ(lines[395], "Pliki w wersji 1.4+");
    EXPECT_EQ(lines[398], "0"); // CDolacz
}

TEST(CharacterCodec, WhatItWritesReadsBackInEveryLayoutAndLineEnd)
{
    const Character played = Played();
    const std::string bytes = CharacterCodec::Write(played.sheet, played.info);
    const Lines lines = Split(bytes);
    EXPECT_EQ(lines[307], EncodeCp1250("Łucja %1"));
    // The count includes the empty middle note. A set CDolacz is written as -1, where a fresh
    // sheet writes 0.
    EXPECT_EQ(lines[397], "3"); // the notes' line count
    EXPECT_EQ(lines.back(), "-1");

    // The LF form must read to a character that writes back the CR LF bytes exactly.
    for (const std::string& file : {bytes, Join(lines, "\n")}) {
        Character loaded;
        ASSERT_EQ(CharacterCodec::Read(file, loaded.sheet, loaded.info), std::nullopt);
        EXPECT_EQ(CharacterCodec::Write(loaded.sheet, loaded.info), bytes);
        EXPECT_EQ(loaded.info, played.info);
    }
    // The older layouts end after their last line; what they lack starts fresh.
    for (const size_t count : {310u, 395u}) {
        Character loaded;
        const Lines older(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
        ASSERT_EQ(CharacterCodec::Read(Join(older), loaded.sheet, loaded.info), std::nullopt) << count;
        EXPECT_EQ(loaded.sheet.Eimie, "Łucja %1");
        EXPECT_EQ(loaded.sheet.SSila.Position, 3);
        EXPECT_TRUE(loaded.info.MInfo.empty());
    }
}

// name labels the test, line is the one-based line to replace, value is its new content, and text
// is the message Read must return.
struct Refused {
    const char* name;
    int line;
    std::string value;
    std::string text;
};

class Refusals : public ::testing::TestWithParam<Refused> {};

// The sheet and the notes stay exactly as they were.
TEST_P(Refusals, NameTheLineAndLeaveTheCharacter)
{
    const Character played = Played();
    Lines lines = Split(CharacterCodec::Write(played.sheet, played.info));
    // line is one-based, hence the minus one; at() throws if the layout is shorter than the case
    // assumes.
    lines.at(static_cast<size_t>(GetParam().line - 1)) = GetParam().value;
    // kept starts as the played character so that the test can see a refused read change nothing.
    Character kept = Played();
    EXPECT_EQ(CharacterCodec::Read(Join(lines), kept.sheet, kept.info), GetParam().text);
    EXPECT_EQ(kept.sheet, played.sheet);
    EXPECT_EQ(kept.info, played.info);
}

// 99999 does not fit sixteen bits and is refused as no integer at all, while -1 and -32768 parse
// and are refused by range. The Nul case builds its strings with explicit lengths, 2 and 33, so
// the embedded NUL is kept. LongValue's 150 bytes are quoted in the message only as 100 decoded
// characters followed by an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Lines, Refusals,
    ::testing::Values(Refused{"NotAnInteger", 1, "abc", "'abc' is not a valid integer value"},
                      Refused{"PlacesInAValue", 2, "%1x", "'%1x' is not a valid integer value"},
                      Refused{"BeyondSixteenBits", 185, "99999", "'99999' is not a valid integer value"},
                      Refused{"Nul", 3, std::string("1\0", 2), std::string("'1\0' is not a valid integer value", 33)},
                      Refused{"MinBelowZero", 1, "-1", "Wiersz 1: wartość -1 spoza zakresu 0..9"},
                      Refused{"LevelFarBelow", 185, "-32768", "Wiersz 185: wartość -32768 spoza zakresu 1..4"},
                      Refused{"NotABoolean", 301, "%1", "'%1' is not a valid boolean value"},
                      Refused{"LongValue", 93, std::string(150, '\xBF'),
                              "'" +
                                  [] {
                                      std::string s;
                                      for (int i = 0; i < 100; ++i)
                                          s += "ż";
                                      return s;
                                  }() +
                                  "…' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Case does not matter for true and false, and a number also counts as a boolean: any nonzero
// value, such as -0001, is true, and 000 is false.
TEST(CharacterCodec, YesAndNoInAnyLetterCase)
{
    Lines lines = Split(CharacterCodec::Write(Sheet(), AdditionalInfo()));
    for (const auto& [word, yes] : {std::pair{"tRuE", true}, {"FALSE", false}, {"-0001", true}, {"000", false}}) {
        lines.back() = word;
        Character loaded;
        ASSERT_EQ(CharacterCodec::Read(Join(lines), loaded.sheet, loaded.info), std::nullopt) << word;
        EXPECT_EQ(loaded.info.CDolacz, yes) << word;
    }
}

// A file one byte over kMaxFileSize is refused before any line is parsed, with the path quoted
// exactly as given, % signs included. The other two calls only format their messages around the
// given size.
TEST(CharacterCodec, TheCapWithTheFilesName)
{
    const std::string over(static_cast<size_t>(CharacterCodec::kMaxFileSize) + 1, 'x');
    Character kept = Played();
    EXPECT_EQ(CharacterCodec::ReadFile("/tmp/100% %1.tmr", over, kept.sheet, kept.info),
              "'/tmp/100% %1.tmr' jest za duży na plik postaci");
    EXPECT_EQ(kept.sheet, Played().sheet);
    EXPECT_EQ(CharacterCodec::TooLargeToSave(1048577),
              "Nie zapisano: plik postaci miałby 1048577 bajtów, a program wczytuje pliki postaci do 1048576 bajtów; "
              "skróć dodatkowe informacje");
    EXPECT_EQ(CharacterCodec::NotesTooLong(9999999999),
              "Dodatkowe informacje nie mieszczą się w pliku postaci: miałby on 9999999999 bajtów, a program wczytuje "
              "pliki postaci do 1048576 bajtów. Postaci nie da się zapisać, dopóki ich nie skrócisz.");
}

// A file with LF line ends within the cap whose saved form, CR LF, is not:
// refused to edit, read to print.
TEST(CharacterCodec, TooLargeToKeepButNotToPrint)
{
    // 261000 notes of "abc" take 4 bytes each with LF ends, about 1044000 bytes in all, which is
    // under the 1048576 cap. CR LF adds one byte per line, about 261400 more, which pushes the
    // saved form over the cap.
    Character big;
    const int count = 261000;
    big.info.MInfo.reserve(4 * count);
    for (int i = 0; i < count; ++i)
        big.info.MInfo.push_back("abc");
    std::string lf = Join(Split(CharacterCodec::Write(big.sheet, big.info)), "\n");
    ASSERT_TRUE(CharacterCodec::FitsTheCap(static_cast<int64_t>(lf.size())));
    // The size of the CR LF form is what the refusal message quotes.
    const std::string saved = std::to_string(CharacterCodec::Write(big.sheet, big.info).size());

    Character kept = Played();
    EXPECT_EQ(CharacterCodec::ReadFile("x.tmr", lf, kept.sheet, kept.info),
              "Nie wczytano: zapisana przez program, ta postać miałaby plik " + saved +
                  " bajtów (z końcami wierszy CR LF), a program zapisuje i wczytuje pliki postaci do 1048576 bajtów; "
                  "skróć jej dodatkowe informacje w edytorze tekstu");
    EXPECT_EQ(kept.info, Played().info);

    // Printed, the notes come only when the report asks for them.
    Character printed;
    // Read for printing accepts the same file without the cap refusal and skips the notes.
    ASSERT_EQ(CharacterCodec::Read(lf, printed.sheet, printed.info, CharacterCodec::Use::Print), std::nullopt);
    EXPECT_TRUE(printed.info.MInfo.empty());
}

TEST(CharacterCodec, NumbersTheSkillsAndProposesAName)
{
    // 83 skills are numbered, starting with SPlywanie. The proposed name joins Eimie and the fresh
    // sheet's race text with a hyphen and keeps %1 as it is.
    ASSERT_EQ(CharacterCodec::NumberedSkills().size(), 83u);
    EXPECT_EQ(CharacterCodec::NumberedSkills().front()->Member, &Sheet::SPlywanie);
    EXPECT_EQ(CharacterCodec::ProposedName(Played().sheet), "Łucja %1-Czysta postać.tmr");
}

} // namespace
} // namespace zelmor
