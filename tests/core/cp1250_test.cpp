/*
 * Tests the conversion between code page 1250 bytes and UTF-8 text. Each single byte decodes to
 * its own character and encodes back to itself. The listed letters have fixed bytes. A character
 * outside the code page, or a byte that is not part of valid UTF-8, becomes one question mark.
 * FitsCp1250 tells whether a single UTF-16 unit can be encoded.
 */
#include "core/cp1250.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zelmor {
namespace {

// The cast lets values 128 to 255 become one char whatever char's signedness.
std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

TEST(Cp1250Core, EveryByteRoundTripsThroughItsOwnCharacter)
{
    std::set<std::string> characters;
    std::string all;
    // Each byte is converted alone, and all 256 at once afterwards, so decoding does not depend on
    // the neighbouring bytes.
    for (int b = 0; b < 256; ++b) {
        const std::string text = DecodeCp1250(Byte(b));
        EXPECT_EQ(EncodeCp1250(text), Byte(b)) << "byte " << b;
        characters.insert(text);
        all += Byte(b);
    }
    // No two bytes share a character, so nothing is lost either way.
    EXPECT_EQ(characters.size(), 256u);
    EXPECT_EQ(EncodeCp1250(DecodeCp1250(all)), all);
}

struct Letter {
    char16_t unit;
    const char* utf8;
    unsigned char byte;
};

class Cp1250Letters : public ::testing::TestWithParam<Letter> {};

TEST_P(Cp1250Letters, HaveTheirByte)
{
    const auto [unit, utf8, byte] = GetParam();
    EXPECT_EQ(EncodeCp1250(utf8), Byte(byte));
    EXPECT_EQ(DecodeCp1250(Byte(byte)), utf8);
    EXPECT_TRUE(FitsCp1250(unit));
}

INSTANTIATE_TEST_SUITE_P(Alphabet, Cp1250Letters,
                         ::testing::Values(Letter{u'ą', "ą", 0xB9}, Letter{u'ł', "ł", 0xB3}, Letter{u'ś', "ś", 0x9C},
                                           Letter{u'ż', "ż", 0xBF}, Letter{u'Ś', "Ś", 0x8C}, Letter{u'Ź', "Ź", 0x8F},
                                           Letter{u'€', "€", 0x80}, Letter{u'\u0081', "\xC2\x81", 0x81},
                                           Letter{u'\u00A0', "\xC2\xA0", 0xA0}, Letter{u'˙', "˙", 0xFF}));

TEST(Cp1250Core, WhatTheCodePageLacksIsOneQuestionMark)
{
    EXPECT_EQ(EncodeCp1250("a中b"), "a?b");
    // A four-byte UTF-8 character outside the code page is one question mark, not one per byte.
    EXPECT_EQ(EncodeCp1250("\xF0\x9F\x98\x80!"), "?!");
    // Each byte that is not UTF-8 is one, as on the desktop.
    EXPECT_EQ(EncodeCp1250("x\xE4\xB8y\xFF"), "x??y?");
    // NUL is kept as a byte rather than ending the text.
    EXPECT_EQ(EncodeCp1250(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_FALSE(FitsCp1250(u'中'));
    EXPECT_TRUE(FitsCp1250(u'€'));
    EXPECT_TRUE(FitsCp1250(u'\0'));
    // A lone surrogate unit is refused, although other units may fit.
    EXPECT_FALSE(FitsCp1250(char16_t{0xD800}));
}

} // namespace
} // namespace zelmor
