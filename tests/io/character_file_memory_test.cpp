// The reader's memory stays in proportion to the file, whatever count the
// file gives for its memo. This test binary records the largest block asked
// of operator new.
#include "qt_printers.h"
#include "io/character_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Largest size passed to operator new; each test stores 0 just before the call it measures.
std::atomic<std::size_t> largestBlock{0};
}

void* operator new(std::size_t size)
{
    std::size_t seen = largestBlock.load();
    // compare_exchange_weak reloads seen on failure, so only a larger size is ever stored.
    while (size > seen && !largestBlock.compare_exchange_weak(seen, size)) {
    }
    // malloc(0) may return null; asking for one byte avoids a false bad_alloc.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// Blocks come from malloc, so both delete forms free them.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace zelmor {
namespace {

// Keeps a written one-line memo and rewrites only its count; with "2147483647" the reader takes
// both remaining lines as memo and fails on the empty check-box line.
QByteArray FileWithMemoCount(const QByteArray& count)
{
    QByteArray bytes = CharacterFile::Write(Sheet(), AdditionalInfo{{"jedyna linia"}, true});
    const QByteArray written = "\r\n1\r\njedyna linia\r\n-1\r\n";
    EXPECT_TRUE(bytes.endsWith(written));
    bytes.chop(written.size());
    return bytes + "\r\n" + count + "\r\njedyna linia\r\n-1\r\n";
}

constexpr std::size_t kMegabyte = 1 << 20;

// Without this the bound in the next test would prove nothing.
TEST(MemoCount, TheProbeSeesALargeBlock)
{
    largestBlock = 0;
    std::vector<char> block(2 * kMegabyte);
    EXPECT_GE(largestBlock.load(), 2 * kMegabyte);
}

TEST(MemoCount, HugeCountFailsWithoutMakingRoomForItsLines)
{
    Sheet sheet;
    AdditionalInfo info{{"notatka"}, true};
    largestBlock = 0;
    EXPECT_EQ(CharacterFile::Read(FileWithMemoCount("2147483647"), sheet, info),
              QStringLiteral("'' is not a valid boolean value"));
    // Reserving room for the stated count would ask far more than a megabyte.
    EXPECT_LT(largestBlock.load(), kMegabyte);
    EXPECT_EQ(info, (AdditionalInfo{{"notatka"}, true}));
}

TEST(MemoCount, TheSameFileWithItsTrueCountLoads)
{
    Sheet sheet;
    AdditionalInfo info;
    EXPECT_EQ(CharacterFile::Read(FileWithMemoCount("1"), sheet, info), std::nullopt);
    EXPECT_EQ(info, (AdditionalInfo{{"jedyna linia"}, true}));
}

} // namespace
} // namespace zelmor
