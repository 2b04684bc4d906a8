/*
 * Checks Memo, a list of lines whose Text ends every line with a newline and whose FromText splits
 * such text back, accepting a missing final break. A line pushed with a newline inside gets a
 * blank in its place.
 */
#include "model/additional_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmor {
namespace {

std::vector<std::string> Lines(const Memo& memo) { return {memo.begin(), memo.end()}; }

struct MemoCase {
    const char* name;
    Memo memo;
    std::string text;
    std::vector<std::string> lines;
};

void PrintTo(const MemoCase& c, std::ostream* os) { *os << c.name; }

class MemoForms : public ::testing::TestWithParam<MemoCase> {};

// The lines, their count and the text agree, and the text gives the same
// lines back.
TEST_P(MemoForms, LinesTextAndCountAgree)
{
    const MemoCase& c = GetParam();
    EXPECT_EQ(c.memo.Text(), c.text);
    EXPECT_EQ(Lines(c.memo), c.lines);
    EXPECT_EQ(c.memo.size(), c.lines.size());
    EXPECT_EQ(c.memo.empty(), c.lines.empty());
    // The round trip from text back to lines must be exact.
    EXPECT_EQ(Memo::FromText(c.text), c.memo);
}

INSTANTIATE_TEST_SUITE_P(
    Memos, MemoForms,
    ::testing::Values(
        MemoCase{"None", Memo{}, "", {}},
        // one empty line is not no line
        MemoCase{"OneEmptyLine", Memo{""}, "\n", {""}},
        MemoCase{"EmptyLinesKept", Memo{"", "", "trzecia"}, "\n\ntrzecia\n", {"", "", "trzecia"}},
        MemoCase{"Polish", Memo{"Zażółć", "gęślą jaźń"}, "Zażółć\ngęślą jaźń\n", {"Zażółć", "gęślą jaźń"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Memo, TextWithoutAFinalBreakHasTheSameLines)
{
    EXPECT_EQ(Memo::FromText("a\nb"), (Memo{"a", "b"}));
    // Only one final break is dropped, so a trailing blank line survives as an empty line.
    EXPECT_EQ(Memo::FromText("a\n\n"), (Memo{"a", ""}));
}

TEST(Memo, ALineBreakInsideALineBecomesABlank)
{
    Memo memo;
    memo.push_back("jeden\ndwa");
    EXPECT_EQ(Lines(memo), std::vector<std::string>{"jeden dwa"});
    EXPECT_EQ(memo.size(), 1u);
}

TEST(Memo, AMillionEmptyLinesTakeAMegabyte)
{
    Memo memo;
    for (int i = 0; i < 1'000'000; ++i)
        memo.push_back("");
    EXPECT_EQ(memo.size(), 1'000'000u);
    // Each empty line adds just its newline: 1,000,000 lines give 1,000,000 characters.
    EXPECT_EQ(memo.Text().size(), 1'000'000u);
    memo.clear();
    EXPECT_TRUE(memo.empty());
    EXPECT_EQ(memo, Memo{});
}

} // namespace
} // namespace zelmor
