/*
 * Checks how spinner steps are put into words. StartOfStep records what matters before a step,
 * UserStep applies the step, and DescribeStep compares the two for SpokenStep to phrase. Each case
 * clicks spinners on a fresh Sheet to reach its state, then takes one step and compares the
 * sentence said. SpokenBudget is checked both with a sheet and with a callback that supplies each
 * counter's text.
 */
#include "core/spoken_words.h"

#include "model/sheet.h"
#include "model/step_outcome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace zelmor::layout {
namespace {

// A click of a spinner's arrow: its step and its release.
void Click(Sheet& sheet, const char* spinner, int clicks)
{
    // Sheet::Find gives null for a name that is no spinner; the streamed name tells which one
    // failed.
    const Sheet::SpinnerInfo* info = Sheet::Find(spinner);
    ASSERT_NE(info, nullptr) << spinner;
    // The sign of clicks picks the direction and its size the number of clicks. Zero clicks does
    // nothing.
    for (int i = 0; i < std::abs(clicks); ++i) {
        sheet.UserStep(info->Member, clicks > 0 ? Direction::Up : Direction::Down);
        // Each step is followed by its release, as a real click on an arrow would be, so the next
        // click starts afresh.
        sheet.Release(info->Member);
    }
}

// One spoken-step case: the clicks that reach its state, then one step of spinner in direction and
// the words it must give.
struct SpeechCase {
    const char* name;
    const char* spinner;
    std::vector<std::pair<const char*, int>> before; // clicks, up when positive
    Direction direction;
    // The exact sentence expected from SpokenStep.
    const char* said;
};

// Runs the test once for each SpeechCase below, named after its name field.
class StepSpeech : public ::testing::TestWithParam<SpeechCase> {};

// A step of a fresh character says its new level and each counter it
// changed, or why the level stayed, and what an overspent counter lacks.
TEST_P(StepSpeech, SaysTheLevelAndTheCountersTheStepChanged)
{
    const SpeechCase& c = GetParam();
    // A default Sheet is the fresh character each case starts from.
    Sheet sheet;
    for (const auto& [spinner, clicks] : c.before)
        Click(sheet, spinner, clicks);
    const auto member = Sheet::Find(c.spinner)->Member;
    // The start must be taken before UserStep changes the sheet; DescribeStep compares it with the
    // stepped sheet to find what moved.
    const StepStart before = StartOfStep(sheet, member);
    sheet.UserStep(member, c.direction);
    EXPECT_EQ(SpokenStep(DescribeStep(before, sheet, member, c.direction)), c.said);
}

// Short names keep the case lines below readable.
constexpr Direction Up = Direction::Up, Down = Direction::Down;

// Worked cases: one SSila step from a fresh sheet leaves Pozostało at 24. After Kondycja +3, Siła
// +3 and Zwinność +2, one more Zwinność step leaves -1, with "brak punktów" added. A step the
// bounds refuse states the bound and gives no level. One SIntelekt step moves three counters, each
// named and joined by ". ".
INSTANTIATE_TEST_SUITE_P(
    Steps, StepSpeech,
    ::testing::Values(
        SpeechCase{"TraitUp", "SSila", {}, Up, "2. Pozostało: 24"},
        SpeechCase{"TraitAtItsMaximum", "SSila", {{"SSila", 3}}, Up, "Nie więcej: 4 to maksimum"},
        SpeechCase{"TraitAtItsMinimum", "SKondycja", {}, Down, "Nie mniej: 1 to minimum"},
        SpeechCase{"TraitOverspent",
                   "SZwinnosc",
                   {{"SKondycja", 3}, {"SSila", 3}, {"SZwinnosc", 2}},
                   Up,
                   "4. Pozostało: -1, brak punktów"},
        SpeechCase{"IntelektMovesThreeCounters",
                   "SIntelekt",
                   {},
                   Up,
                   "2. Pozostało: 24. Umiejętności, Ilość: 6. Umiejętności, Punkty: 24"},
        SpeechCase{"SkillPick", "SPlywanie", {}, Up, "1. Umiejętności, Ilość: 2"},
        SpeechCase{"SkillPoints", "SPlywanie", {{"SPlywanie", 1}}, Up, "2. Umiejętności, Punkty: 19"},
        SpeechCase{"NoPicksLeft",
                   "SEmpatia",
                   {{"SPlywanie", 1}, {"SWigor", 1}, {"SGornictwo", 1}},
                   Up,
                   "1. Umiejętności, Ilość: -1, brak wyborów"},
        SpeechCase{"SkillAtItsMinimum", "SPlywanie", {}, Down, "Nie mniej: 0 to minimum"},
        SpeechCase{"PoolDown", "SPunkty", {}, Down, "34. Pozostało: 25"}),
    [](const auto& info) { return std::string(info.param.name); });

// A spinner's description names the counters it spends from.
TEST(SpokenBudget, NamesTheCountersASpinnerSpendsFrom)
{
    Sheet sheet;
    // SSila and SPunkty both spend only from EPozostalo, so each is described by that one counter
    // and its current text.
    EXPECT_EQ(SpokenBudget(sheet, &Sheet::SSila), "Pozostało: " + sheet.EPozostalo.Text);
    EXPECT_EQ(SpokenBudget(sheet, &Sheet::SPunkty), "Pozostało: " + sheet.EPozostalo.Text);
    // A skill spinner spends from two counters, the count and the points, joined by "; ".
    EXPECT_EQ(SpokenBudget(sheet, &Sheet::SPlywanie),
              "Umiejętności, Ilość: " + sheet.EIloscU.Text + "; Umiejętności, Punkty: " + sheet.EUmiejetnosci.Text);
    // The callback overload takes each counter's text from the function, not from a sheet.
    // Returning "x" shows that SManewry names the same two counters as other skills.
    EXPECT_EQ(SpokenBudget(&Sheet::SManewry, [](CounterBox Sheet::*) { return std::string("x"); }),
              "Umiejętności, Ilość: x; Umiejętności, Punkty: x");
}

} // namespace
} // namespace zelmor::layout
