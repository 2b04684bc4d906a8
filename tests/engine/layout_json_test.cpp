/*
 * Checks LayoutJson, the window's layout written as JSON, by counting marker substrings rather
 * than parsing it. There must be one "kind" object for each layout row and one "from" point for
 * each divider. Each control's accessible name must appear exactly once, beside the control's
 * name. RaceRowsJson must hold the race rows quoted in index order.
 */
#include "engine/layout_json.h"

#include "json_quoted.h"
#include "core/accessible_names.h"
#include "core/layout_table.h"
#include "model/race.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor {
namespace {

// Counts overlapping matches, resuming one character after each match start, so "aa" in "aaa"
// counts 2.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(LayoutJson, HoldsEveryRowAndControlWithItsName)
{
    const std::string json = LayoutJson();
    // rfind from position 0 checks that the text starts with this prefix.
    EXPECT_EQ(json.rfind(R"({"width":790,"height":550,"rows":[{"kind":)", 0), 0u);
    EXPECT_EQ(Count(json, R"({"kind":")"), layout::Rows().size());
    EXPECT_EQ(Count(json, R"({"from":{"x":)"), layout::Dividers().size());
    for (const layout::NamedControl& control : layout::AccessibleNames())
        EXPECT_EQ(Count(json, R"({"name":")" + std::string(control.Control) + R"(","accessibleName":)" +
                                  JsonQuoted(control.Name) + "}"),
                  1u)
            << control.Control;
    EXPECT_EQ(Count(json, R"("kind":"spinner","name":"SKondycja","box":")"), 1u);
    // Slot rows carry their spinner's name with the kind "slot", not "spinner".
    EXPECT_EQ(Count(json, R"("kind":"slot","name":"SWiedza1","box":")"), 1u);
}

TEST(LayoutJson, ListsTheRaceRowsInIndexOrder)
{
    std::string expected = "[";
    for (std::string_view row : RaceRows())
        expected += (expected.size() > 1 ? "," : "") + JsonQuoted(row);
    EXPECT_EQ(RaceRowsJson(), expected + "]");
    // Two quote marks per row hold only if there are kRaceRows rows and no row's JSON text has a
    // quote mark of its own.
    EXPECT_EQ(Count(expected, "\""), 2u * kRaceRows);
}

} // namespace
} // namespace zelmor
