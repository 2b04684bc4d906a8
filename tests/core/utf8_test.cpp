/*
 * Tests the UTF-8 helpers: NextCodePoint reads one code point at a position and moves the position
 * on, AppendUtf8 writes one, and Utf16Length counts UTF-16 units. The cases show that bytes that
 * are cut off, overlong, a surrogate or above U+10FFFF give kNotUtf8 once for each byte. The
 * decoder then goes on from the next byte, so a valid character after a bad one is still read.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor {
namespace {

// The loop depends on NextCodePoint moving i forward at least one byte on every call, bad input
// included.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();)
        out.push_back(NextCodePoint(text, i));
    return out;
}

// Short name for the mark the decoder gives each bad byte.
constexpr char32_t X = kNotUtf8;

struct Decoding {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
};

// Runs the test once for each Decoding below, named after its name field.
class Decodes : public ::testing::TestWithParam<Decoding> {};

// What is not UTF-8 counts one a byte, as Qt's decoder gives one U+FFFD a
// byte: the desktop's texts made from such bytes stay as they were.
TEST_P(Decodes, EachSequenceOrEachBadByte) { EXPECT_EQ(CodePoints(GetParam().bytes), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Utf8, Decodes,
    ::testing::Values(
        Decoding{"Ascii", "a\x7F", {U'a', 0x7F}}, Decoding{"Nul", std::string(1, '\0'), {0}},
        Decoding{"Polish", "ąŻ", {U'ą', U'Ż'}}, Decoding{"ThreeBytes", "€", {U'€'}},
        Decoding{"OutsideTheBasicPlane", "\xF0\x9F\x98\x80", {0x1F600}}, Decoding{"CutAtTheEnd", "\xE4\xB8", {X, X}},
        Decoding{"CutBeforeAscii", "\xE4\xB8x", {X, X, U'x'}}, Decoding{"Overlong", "\xC0\x80", {X, X}},
        Decoding{"Surrogate", "\xED\xA0\x80", {X, X, X}}, Decoding{"PastTheLast", "\xF4\x90\x80\x80", {X, X, X, X}},
        Decoding{"LoneContinuations", "\x80\xBF", {X, X}}, Decoding{"CutFourBytes", "\xF0\x9F\x98", {X, X, X}}),
    [](const auto& info) { return std::string(info.param.name); });

// Round-trips the ends of each encoded length (0x7F/0x80, 0x7FF/0x800, 0x10000) and the highest
// code point 0x10FFFF.
TEST(Utf8, AppendsWhatItDecodes)
{
    for (const char32_t c : {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800},
                             char32_t{0xFFFD}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string text;
        AppendUtf8(text, c);
        // The streamed value names the failing code point as a number.
        EXPECT_EQ(CodePoints(text), std::vector<char32_t>{c}) << static_cast<uint32_t>(c);
    }
}

TEST(Utf8, CountsUtf16Units)
{
    EXPECT_EQ(Utf16Length(""), 0u);
    // Every code point below 0x10000 counts one unit, so "ą" counts as one, like each ASCII byte.
    EXPECT_EQ(Utf16Length("ab.ą"), 4u);
    // A code point above 0xFFFF takes a surrogate pair, so it counts two units.
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);
    // The two bytes of a cut sequence count one unit each, as the decoder gives one mark per byte.
    EXPECT_EQ(Utf16Length("\xE4\xB8"), 2u);
}

} // namespace
} // namespace zelmor
