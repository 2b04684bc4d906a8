/*
 * Checks FixedTextsJson, the fixed texts of the program's small windows as one JSON object. The
 * expected text is built from the same constants, so a change to any text, key or key order shows
 * up here. The object holds the report-appended message, the race and notes windows' texts, and
 * the about window. The about window has captions, each with position, boldness, link target and
 * version flag, and memo lines.
 */
#include "engine/texts_json.h"

#include "json_quoted.h"
#include "core/report_lines.h"
#include "core/window_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zelmor {
namespace {

using namespace window_texts;

// The texts a page fills its small windows with are the window's own, each
// under its key, the about window's captions in order with their links.
TEST(TextsJson, HoldsTheSmallWindowsTextsAsTheWindowShowsThem)
{
    // Captions in kAboutCaptions order, with a comma only between them. Each caption's link is
    // given as its target from AboutLinkTarget.
    std::string captions;
    for (const AboutCaption& c : kAboutCaptions)
        captions += std::string(captions.empty() ? "" : ",") + R"({"name":")" + c.Name + R"(","text":)" +
                    JsonQuoted(c.Text) + R"(,"at":{"x":)" + std::to_string(c.X) + R"(,"y":)" + std::to_string(c.Y) +
                    R"(},"bold":)" + (c.Bold ? "true" : "false") + R"(,"link":)" + JsonQuoted(AboutLinkTarget(c.Link)) +
                    R"(,"version":)" + (c.FollowedByVersion ? "true" : "false") + "}";
    // The memo's lines form a JSON array of strings in their order.
    std::string memo;
    for (const std::string_view line : kAboutMemoLines)
        memo += (memo.empty() ? "" : ",") + JsonQuoted(line);
    // The whole text is compared at once, so key order and the lack of spaces must match exactly.
    EXPECT_EQ(FixedTextsJson(),
              R"({"reportAppended":)" + JsonQuoted(kReportAppended) + R"(,"race":{"title":)" + JsonQuoted(kRaceTitle) +
                  R"(,"prompt":)" + JsonQuoted(kRacePrompt) + R"(,"aboveFour":)" + JsonQuoted(kRaceAboveFour) +
                  R"(},"notes":{"title":)" + JsonQuoted(kNotesTitle) + R"(,"inReport":)" + JsonQuoted(kNotesInReport) +
                  R"(,"memoName":)" + JsonQuoted(kNotesMemoName) + R"(},"about":{"title":)" + JsonQuoted(kAboutTitle) +
                  R"(,"captions":[)" + captions + R"(],"memo":[)" + memo + "]}}");
}

} // namespace
} // namespace zelmor
