/*
 * Checks the platform file layer that the rest of the program reads and writes through. File names
 * are turned from raw bytes to text and back without loss, as are program arguments. Symbolic
 * links are followed when telling a file's kind or identity, and a file whose name is not UTF-8 is
 * still reached by its own bytes. Reads are capped by the bytes actually read, not by the size the
 * system reports.
 */
#include "io/platform_file.h"

#include "file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace zelmor::platform {
namespace {

using test::PutFile;

// One name as raw bytes and the text it must decode to; each case is checked in both directions.
struct NameCase {
    const char* name;
    QByteArray bytes;
    QString text; // what the bytes decode to
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class Names : public ::testing::TestWithParam<NameCase> {};

// Any bytes are a name: UTF-8 decodes as UTF-8, every other byte stands as
// U+DC00 + byte, and the text encodes back to the very bytes.
TEST_P(Names, ComeBackByteForByte)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(DecodeName(c.bytes), c.text);
    EXPECT_EQ(EncodeName(c.text), c.bytes);
    // The program name comes first, and the second argument must decode exactly as DecodeName
    // does, so a name given on the command line reaches the same file.
    const char* argv[] = {"zelmor", c.bytes.constData()};
    EXPECT_EQ(ProgramArguments(2, argv), (QStringList{QStringLiteral("zelmor"), c.text}));
}

// Builds the text that stands for bytes that are not UTF-8: each byte b becomes the single code
// unit 0xDC00 + b, so 0xff becomes U+DCFF.
QString Escaped(std::initializer_list<char16_t> bytes)
{
    QString text;
    for (char16_t byte : bytes)
        text += QChar(static_cast<char16_t>(0xDC00 + byte));
    return text;
}

// Valid sequences of one, two and four bytes decode as UTF-8. In each invalid sequence every byte
// is escaped on its own, and decoding picks up again at the next byte, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Names,
    ::testing::Values(NameCase{"Ascii", "postac.tmr", QStringLiteral("postac.tmr")},
                      NameCase{"Polish", "\xc5\x82ucja.tmr", QStringLiteral(u"łucja.tmr")},
                      NameCase{"BeyondTheBasicPlane", "\xf0\x9f\x97\xa1.pdf", QStringLiteral(u"\U0001F5E1.pdf")},
                      NameCase{"Latin2Byte", "\xff.tmr", Escaped({0xff}) + QStringLiteral(".tmr")},
                      NameCase{"Windows1250Name", "\xb3ucja.tmr", Escaped({0xb3}) + QStringLiteral("ucja.tmr")},
                      NameCase{"LoneContinuation", "a\x80", QStringLiteral("a") + Escaped({0x80})},
                      NameCase{"LongerFormThanNeeded", "\xc0\xaf", Escaped({0xc0, 0xaf})},
                      NameCase{"EncodedSurrogate", "\xed\xb2\x80", Escaped({0xed, 0xb2, 0x80})},
                      NameCase{"CutShort", "x\xe2\x82", QStringLiteral("x") + Escaped({0xe2, 0x82})},
                      NameCase{"PastUnicode", "\xf4\x90\x80\x80", Escaped({0xf4, 0x90, 0x80, 0x80})},
                      NameCase{"ByteBeforeAWholeCharacter", "\xfe\xc5\x82", Escaped({0xfe}) + QStringLiteral(u"ł")}),
    [](const auto& info) { return std::string(info.param.name); });

// A character whose second half falls in the escapes' range is no byte.
TEST(Names, SurrogatePairIsOneCharacter)
{
    // U+10080 is stored as a surrogate pair whose low half, 0xDC80, lies in the escape range.
    // EncodeName must take the pair as one character rather than write 0x80.
    const QString text = QStringLiteral(u"\U00010080");
    ASSERT_EQ(text.size(), 2);
    ASSERT_EQ(text[1].unicode(), 0xDC80);
    EXPECT_EQ(EncodeName(text), QByteArray("\xf0\x90\x82\x80"));
    EXPECT_EQ(DecodeName(EncodeName(text)), text);
}

// Gives each test its own temporary folder, with Path joining a name under it.
class Files : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(Files, KindFollowsLinks)
{
    const QString file = Path(QStringLiteral("plik"));
    PutFile(file, "x");
    ASSERT_TRUE(QFile::link(file, Path(QStringLiteral("skrot"))));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("brak")), Path(QStringLiteral("wiszacy"))));
    // A named pipe exists but is neither a regular file nor a folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("kolejka"))).constData(), 0600), 0);
    EXPECT_EQ(KindOf(file), FileKind::Regular);
    EXPECT_EQ(KindOf(Path(QStringLiteral("skrot"))), FileKind::Regular);
    EXPECT_EQ(KindOf(Path(QStringLiteral("brak"))), FileKind::Missing);
    // A dangling link counts as Missing, because KindOf looks at what the link leads to.
    EXPECT_EQ(KindOf(Path(QStringLiteral("wiszacy"))), FileKind::Missing);
    EXPECT_EQ(KindOf(dir.path()), FileKind::Folder);
    EXPECT_EQ(KindOf(Path(QStringLiteral("kolejka"))), FileKind::Other);
    EXPECT_EQ(KindOf(QStringLiteral("/dev/null")), FileKind::Other);
}

TEST_F(Files, SameFileByAnyNameOrLink)
{
    const QString file = Path(QStringLiteral("plik"));
    const QString other = Path(QStringLiteral("inny"));
    PutFile(file, "x");
    PutFile(other, "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(file, Path(QStringLiteral("skrot"))));
    // A hard link is a second name for the same file, with no link to follow.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(Path(QStringLiteral("drugi"))).constData()),
              0);
    EXPECT_TRUE(SameFile(file, file));
    EXPECT_TRUE(SameFile(file, Path(QStringLiteral("skrot"))));
    EXPECT_TRUE(SameFile(file, Path(QStringLiteral("folder/../plik"))));
    EXPECT_TRUE(SameFile(file, Path(QStringLiteral("drugi"))));
    EXPECT_FALSE(SameFile(file, other));
    // Two equal paths to a missing file are still not the same file, since there is no file to
    // compare.
    EXPECT_FALSE(SameFile(Path(QStringLiteral("brak")), Path(QStringLiteral("brak"))));
}

TEST_F(Files, NonUtf8NameIsUsedAsItsBytes)
{
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/\xff\xfe.tmr";
    // The file is created from the raw bytes, bypassing Qt's name encoding; O_EXCL fails if the
    // name is already taken.
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "dane", 4), 4);
    ::close(fd);
    QByteArray read;
    // A successful read returns no error and fills read.
    EXPECT_EQ(ReadRegularFile(DecodeName(bytes), 100, read), std::nullopt);
    EXPECT_EQ(read, QByteArray("dane"));
    // Qt's own decoding would have named another file.
    EXPECT_NE(ReadRegularFile(QFile::decodeName(bytes), 100, read), std::nullopt);
    // QTemporaryDir could not name it to remove it.
    EXPECT_EQ(::unlink(bytes.constData()), 0);
}

// A file of the system's own says it is empty and still has its text.
TEST(ReadRegularFile, SystemFileThatSaysItIsEmpty)
{
    struct ::stat status {};
    ASSERT_EQ(::stat("/proc/self/status", &status), 0);
    // Files under /proc report a size of zero, so this confirms the test really takes that path.
    ASSERT_EQ(status.st_size, 0);
    QByteArray bytes;
    // The 1 << 20 cap is far above the length of this text.
    EXPECT_EQ(ReadRegularFile(QStringLiteral("/proc/self/status"), 1 << 20, bytes), std::nullopt);
    EXPECT_TRUE(bytes.contains("Pid:"));
}

TEST(ReadRegularFile, CapCountsTheBytesRead)
{
    // With a cap of 10 bytes, a file that reports a size of zero but gives more than 10 bytes must
    // still be TooLarge.
    QByteArray bytes;
    // More than the cap, from a file that says it holds nothing.
    EXPECT_EQ(ReadRegularFile(QStringLiteral("/proc/self/maps"), 10, bytes), FileError{FileErrorKind::TooLarge});
}

} // namespace
} // namespace zelmor::platform
