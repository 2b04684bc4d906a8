/*
 * Checks the program's message builders by comparing each built message with the exact text it
 * must equal. The cases show three rules: a quoted value longer than 100 characters is cut to 100
 * and followed by "…", integers at the limits of int are printed in full, and an unusable path
 * gets a fixed refusal. Each case is built once when the suite is instantiated; the parameterized
 * test only compares the two strings.
 */
#include "core/messages.h"

#include "repeated_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zelmor {
namespace {

// One built message and its expected text; name becomes the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct MessageCase {
    const char* name;
    std::string text;
    std::string expected;
};

// Runs one test per MessageCase below, each named after the case.
class Messages : public ::testing::TestWithParam<MessageCase> {};

// The cases show that the 100 limit counts characters, not bytes: 100 copies of the two-byte "ł"
// (200 bytes) stay whole, while 101 are cut to 100 plus "…". The 150 "T"s are quoted as 100 and
// "…", and a value of 10 << 20 = 10485760 bytes still gives only its first 100.
TEST_P(Messages, AreTheProgramsOwn) { EXPECT_EQ(GetParam().text, GetParam().expected); }

// A "%" in what is filled in stays as it is: the value is never read as a
// message with places of its own.
INSTANTIATE_TEST_SUITE_P(
    Texts, Messages,
    ::testing::Values(
        MessageCase{"Integer", InvalidIntegerText("abc"), "'abc' is not a valid integer value"},
        MessageCase{"IntegerWithPlaces", InvalidIntegerText("%1%2 100%"), "'%1%2 100%' is not a valid integer value"},
        MessageCase{"BooleanQuotedShort", InvalidBooleanText(std::string(150, 'T')),
                    "'" + std::string(100, 'T') + "…' is not a valid boolean value"},
        MessageCase{"QuotedByCharacters", QuotedText(Repeated("ł", 101)), Repeated("ł", 100) + "…"},
        MessageCase{"QuotedHundred", QuotedText(Repeated("ł", 100)), Repeated("ł", 100)},
        MessageCase{"QuotedTenMegabytes", QuotedText(std::string(10 << 20, '7')), std::string(100, '7') + "…"},
        MessageCase{"OutOfRange", OutOfRangeText(185, -32768, 1, 4), "Wiersz 185: wartość -32768 spoza zakresu 1..4"},
        MessageCase{"OutOfRangeExtremes", OutOfRangeText(INT_MAX, INT_MIN, -1, INT_MAX),
                    "Wiersz 2147483647: wartość -2147483648 spoza zakresu -1..2147483647"},
        MessageCase{"TooLarge", TooLargeToLoadText("/tmp/%1 100%.tmr"),
                    "'/tmp/%1 100%.tmr' jest za duży na plik postaci"},
        MessageCase{"NotRegular", NotARegularFileText("/dev/null"), "'/dev/null' nie jest zwykłym plikiem"}),
    [](const auto& info) { return std::string(info.param.name); });

// RefuseUnusablePath returns the refusal text, or std::nullopt when the path is accepted.
TEST(Messages, PathsWithoutAUsableNameAreInvalid)
{
    EXPECT_EQ(RefuseUnusablePath(""), "Invalid filename");
    // The length 8 keeps the embedded NUL in the string; built from the bare literal, the string
    // would end at "/tmp/a".
    EXPECT_EQ(RefuseUnusablePath(std::string("/tmp/a\0b", 8)), "Invalid filename");
    // Non-ASCII letters, spaces, "?" and "*" do not make a path unusable.
    EXPECT_EQ(RefuseUnusablePath("/tmp/zwykła nazwa?*.tmr"), std::nullopt);
}

} // namespace
} // namespace zelmor
