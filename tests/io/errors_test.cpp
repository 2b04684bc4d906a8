/*
 * Tests the io layer's error texts. Quoted cuts a UTF-8 text to at most a hundred characters and
 * adds an ellipsis. The value errors wrap such a quote in their message. RefuseUnusablePath turns
 * away a path with no usable name. FileErrorText turns an errno and its path into a message,
 * looking at the folders to tell a missing file from a missing folder.
 */
#include "io/errors.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace zelmor {
namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    QString quoted;
};

// Prints a case by its name, so a failing case is not shown as its whole text, which for
// TenMegabytes is over ten million characters.
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class Quote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quote, AtMostAHundredCharactersThenAnEllipsis) { EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted); }

const QString kHundredX(100, u'x');
const QString kHundredL = QString(100, QChar(u'ł'));

// Lengths are counted in characters. A hundred "ł" is 200 bytes of UTF-8 and stays whole, while
// 101 gets the ellipsis. 10 << 20 is 10,485,760 bytes and still quotes as 101 characters.
INSTANTIATE_TEST_SUITE_P(
    Values, Quote,
    ::testing::Values(QuoteCase{"Empty", "", QString()}, QuoteCase{"Short", "abc", QStringLiteral("abc")},
                      QuoteCase{"Exactly100", std::string(100, 'x'), kHundredX},
                      QuoteCase{"Of101", std::string(101, 'x'), kHundredX + u'…'},
                      // characters, not bytes: "ł" is two bytes of UTF-8
                      QuoteCase{"Polish100",
                                [] {
                                    std::string s;
                                    for (int i = 0; i < 100; ++i)
                                        s += "ł";
                                    return s;
                                }(),
                                kHundredL},
                      QuoteCase{"Polish101",
                                [] {
                                    std::string s;
                                    for (int i = 0; i < 101; ++i)
                                        s += "ł";
                                    return s;
                                }(),
                                kHundredL + u'…'},
                      QuoteCase{"TenMegabytes", std::string(10 << 20, '7'), QString(100, u'7') + u'…'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorText, ValueErrorsQuoteShort)
{
    EXPECT_EQ(InvalidInteger("abc"), QStringLiteral("'abc' is not a valid integer value"));
    // 150 letters keep 100, and the ellipsis comes before the closing quote mark.
    EXPECT_EQ(InvalidBoolean(std::string(150, 'T')),
              u'\'' + QString(100, u'T') + QStringLiteral("…' is not a valid boolean value"));
}

TEST(ErrorText, PathsWithoutAUsableNameAreInvalid)
{
    EXPECT_EQ(RefuseUnusablePath(QString()), QStringLiteral("Invalid filename"));
    EXPECT_EQ(RefuseUnusablePath(QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b")),
              QStringLiteral("Invalid filename"));
    // Only an empty path or a NUL is refused here; "?" and "*" pass.
    EXPECT_EQ(RefuseUnusablePath(QStringLiteral("/tmp/zwykła nazwa?*.tmr")), std::nullopt);
}

#ifndef _WIN32
// A missing file in a folder that is there is not found; a missing folder,
// however the path reaches it, makes the name invalid. (POSIX error numbers;
// Windows' own have their tests beside its file calls.)
TEST(ErrorText, MissingFileOrFolderAsTheSystemSeesThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("jest")));
    const auto text = [&](const char* relative) {
        return FileErrorText(ENOENT, dir.filePath(QString::fromUtf8(relative)));
    };
    EXPECT_EQ(text("brak.tmr"), QStringLiteral("File not found"));
    // The folder "jest" exists, so the path resolves to the temporary folder, where brak.tmr is
    // missing.
    EXPECT_EQ(text("jest/../brak.tmr"), QStringLiteral("File not found"));
    EXPECT_EQ(text("brak/t.tmr"), QStringLiteral("Invalid filename"));
    // The missing folder is refused even though the cleaned path would be the temporary folder's
    // own t.tmr.
    EXPECT_EQ(text("brak/../t.tmr"), QStringLiteral("Invalid filename"));
    // EFBIG has no message of its own here and comes out as "I/O error" with its number.
    EXPECT_EQ(FileErrorText(EFBIG, dir.path()), QStringLiteral("I/O error 27"));
}
#endif

} // namespace
} // namespace zelmor
