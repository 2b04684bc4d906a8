/*
 * Tests FillIn, which puts values into the numbered places %1, %2… of a pattern by position, in
 * any order and as often as they appear. A "%" that is not a place with a value stays as written,
 * and a filled-in value is never scanned again.
 */
#include "core/text_format.h"

#include <gtest/gtest.h>

namespace zelmor {
namespace {

TEST(TextFormat, FillsNumberedPlacesInAnyOrder)
{
    EXPECT_EQ(FillIn("Wiersz %1: wartość %2 spoza zakresu %3..%4", {"12", "-3", "0", "9"}),
              "Wiersz 12: wartość -3 spoza zakresu 0..9");
    EXPECT_EQ(FillIn("%2 przed %1", {"a", "b"}), "b przed a");
    EXPECT_EQ(FillIn("%1%1", {"ż"}), "żż");
}

TEST(TextFormat, LeavesWhatIsNoPlaceAsItStands)
{
    // An argument that holds "%2" is not filled in again.
    EXPECT_EQ(FillIn("%1 i %2", {"%2", "x"}), "%2 i x");
    // "%3" has no value here and the lone "%" has no number, so both stay.
    EXPECT_EQ(FillIn("100% i %3 i %", {"a"}), "100% i %3 i %");
    EXPECT_EQ(FillIn("", {}), "");
}

} // namespace
} // namespace zelmor
