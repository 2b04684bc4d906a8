#include "io/cp1250.h"

#include "qt_printers.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zelmor {
namespace {

QByteArray Byte(int b) { return QByteArray(1, static_cast<char>(b)); }

TEST(Cp1250, EveryByteRoundTripsThroughItsOwnCharacter)
{
    std::set<std::string> characters;
    for (int b = 0; b < 256; ++b) {
        const std::string text = FromCp1250(Byte(b));
        EXPECT_EQ(QString::fromStdString(text).size(), 1) << "byte " << b;
        EXPECT_EQ(ToCp1250(text), Byte(b)) << "byte " << b;
        characters.insert(text);
    }
    // No two bytes share a character, so nothing is lost either way.
    EXPECT_EQ(characters.size(), 256u);
}

TEST(Cp1250, AllBytesAtOnce)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += Byte(b);
    EXPECT_EQ(ToCp1250(FromCp1250(all)), all);
}

struct PolishLetter {
    const char* utf8;
    unsigned char byte;
};

class PolishLetters : public ::testing::TestWithParam<PolishLetter> {};

TEST_P(PolishLetters, HaveTheirWindows1250Byte)
{
    const auto [utf8, byte] = GetParam();
    EXPECT_EQ(ToCp1250(std::string(utf8)), Byte(byte));
    EXPECT_EQ(FromCp1250(Byte(byte)), utf8);
    EXPECT_TRUE(FitsCp1250(QString::fromUtf8(utf8).at(0)));
}

INSTANTIATE_TEST_SUITE_P(Alphabet, PolishLetters,
                         ::testing::Values(PolishLetter{"ą", 0xB9}, PolishLetter{"ć", 0xE6}, PolishLetter{"ę", 0xEA},
                                           PolishLetter{"ł", 0xB3}, PolishLetter{"ń", 0xF1}, PolishLetter{"ó", 0xF3},
                                           PolishLetter{"ś", 0x9C}, PolishLetter{"ź", 0x9F}, PolishLetter{"ż", 0xBF},
                                           PolishLetter{"Ą", 0xA5}, PolishLetter{"Ć", 0xC6}, PolishLetter{"Ę", 0xCA},
                                           PolishLetter{"Ł", 0xA3}, PolishLetter{"Ń", 0xD1}, PolishLetter{"Ó", 0xD3},
                                           PolishLetter{"Ś", 0x8C}, PolishLetter{"Ź", 0x8F}, PolishLetter{"Ż", 0xAF}));

TEST(Cp1250, PolishWordBothWays)
{
    const QByteArray bytes("Zdzis\xB3"
                           "aw \xBF"
                           "a\xB3"
                           "uje g\xEA\x9C"
                           "li",
                           21);
    EXPECT_EQ(ToCp1250(std::string("Zdzisław żałuje gęśli")), bytes);
    EXPECT_EQ(FromCp1250(bytes), "Zdzisław żałuje gęśli");
}

TEST(Cp1250, CharacterOutsideTheCodePageBecomesQuestionMark)
{
    EXPECT_EQ(ToCp1250(std::string("a中b")), QByteArray("a?b"));
    EXPECT_EQ(ToCp1250(QStringLiteral("→")), QByteArray("?"));
    EXPECT_FALSE(FitsCp1250(QChar(u'中')));
    EXPECT_TRUE(FitsCp1250(QChar(u'€')));
}

// One "?" for one character, as the edit boxes give: a character outside the
// basic plane is two UTF-16 units but still one character.
TEST(Cp1250, CharacterOutsideTheBasicPlaneIsOneQuestionMark)
{
    EXPECT_EQ(ToCp1250(std::string("smok 🐉!")), QByteArray("smok ?!"));
    EXPECT_EQ(ToCp1250(std::string("🐉🐉")), QByteArray("??"));
    EXPECT_EQ(ToCp1250(QStringLiteral(u"ż𝄞ł")), QByteArray("\xBF?\xB3"));
    // Halves of a pair on their own are a character each.
    EXPECT_EQ(ToCp1250(QString(QChar(0xD83D)) + u'a' + QChar(0xDC09)), QByteArray("?a?"));
}

// The program's table against the system's own code page, where Qt has one
// (built with ICU): the files written on every system are the same bytes.
TEST(Cp1250, MatchesTheSystemsCodePage)
{
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        GTEST_SKIP() << "Qt has no Windows-1250 here";
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(QString::fromStdString(FromCp1250(Byte(b))), decoder.decode(Byte(b))) << "byte " << b;
}

} // namespace
} // namespace zelmor
