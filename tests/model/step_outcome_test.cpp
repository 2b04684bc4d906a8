// What a user step did, as the window tells a screen reader: the level, a
// refusal at an end of the range (never for lack of points or picks), and
// the counters whose text changed, with their overspent mark.
#include "model/step_outcome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace zelmor {
namespace {

using S = Sheet;

struct OutcomeCase {
    const char* name;
    // Each pair steps its spinner |n| times, up when n is positive and down when it is negative,
    // to set up the sheet before the step under test.
    std::vector<std::pair<Spinner Sheet::*, int>> before; // steps up (or down, below 0) first
    Spinner Sheet::*spinner;
    Direction direction;
    int16_t level;
    // None when the step went through; AtMin or AtMax when it was refused at an end of the range.
    StepOutcome::Refusal refused;
    // The counters changed, as their text and red mark.
    std::vector<std::pair<CounterBox Sheet::*, CounterBox>> changed;
};

// Lets a failure name the case rather than dump its fields.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, TellsTheLevelTheRefusalAndTheChangedCounters)
{
    const OutcomeCase& c = GetParam();
    Sheet sheet;
    for (const auto& [spinner, steps] : c.before)
        for (int i = 0; i < std::abs(steps); ++i)
            sheet.UserStep(spinner, steps > 0 ? Direction::Up : Direction::Down);
    // The start must be taken before the step, because DescribeStep compares it with the sheet as
    // it is afterwards; taken after the step, no counter would show a change.
    const StepStart before = StartOfStep(sheet, c.spinner);
    sheet.UserStep(c.spinner, c.direction);
    const StepOutcome outcome = DescribeStep(before, sheet, c.spinner, c.direction);
    EXPECT_EQ(outcome.Level, c.level);
    EXPECT_EQ(outcome.Refused, c.refused);
    std::vector<std::pair<CounterBox Sheet::*, CounterBox>> changed;
    for (const StepOutcome::Counter& counter : outcome.Changed) {
        changed.emplace_back(counter.Box, counter.Now);
        // Only the EIloscU counter is marked as counting picks.
        EXPECT_EQ(counter.Picks, counter.Box == &Sheet::EIloscU);
    }
    // The changed counters are compared in order, with their text and red mark.
    EXPECT_EQ(changed, c.changed);
}

using R = StepOutcome::Refusal;
constexpr auto Up = Direction::Up;
constexpr auto Down = Direction::Down;

// Traits start at 1: SSila goes up to 2, and after three steps it stands at 4, where a fourth step
// is refused AtMax. In the overspent cases the step still goes through and the counter shows "-1"
// with its mark set. A single Intelekt step changes all three counters. SManewry is refused going
// down at 0.
INSTANTIATE_TEST_SUITE_P(
    Steps, Outcome,
    ::testing::Values(
        OutcomeCase{"TraitUp", {}, &S::SSila, Up, 2, R::None, {{&S::EPozostalo, {"24", false}}}},
        OutcomeCase{"TraitAtItsMaximum", {{&S::SSila, 3}}, &S::SSila, Up, 4, R::AtMax, {}},
        OutcomeCase{"TraitAtItsMinimum", {}, &S::SKondycja, Down, 1, R::AtMin, {}},
        OutcomeCase{"PointsOverspentStepsOn",
                    {{&S::SKondycja, 3}, {&S::SSila, 3}, {&S::SZwinnosc, 2}},
                    &S::SZwinnosc,
                    Up,
                    4,
                    R::None,
                    {{&S::EPozostalo, {"-1", true}}}},
        OutcomeCase{"IntelektMovesAllThree",
                    {},
                    &S::SIntelekt,
                    Up,
                    2,
                    R::None,
                    {{&S::EPozostalo, {"24", false}}, {&S::EIloscU, {"6", false}}, {&S::EUmiejetnosci, {"24", false}}}},
        OutcomeCase{"PicksOverspentStepsOn",
                    {{&S::SPlywanie, 1}, {&S::SWigor, 1}, {&S::SGornictwo, 1}},
                    &S::SEmpatia,
                    Up,
                    1,
                    R::None,
                    {{&S::EIloscU, {"-1", true}}}},
        OutcomeCase{
            "SkillPoints", {{&S::SPlywanie, 1}}, &S::SPlywanie, Up, 2, R::None, {{&S::EUmiejetnosci, {"19", false}}}},
        OutcomeCase{"ManewryAtItsMinimum", {}, &S::SManewry, Down, 0, R::AtMin, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor
