/*
 * Takes a copy of the stepped spinner and three budget counters before a user step, then compares
 * them with the sheet after the step. The comparison yields the new level, whether the range
 * refused the step, and which counters' text changed. StartOfStep must run on the sheet before
 * Sheet::UserStep and DescribeStep on it after; kBudgets sets which counters are watched and in
 * what order.
 */
#include "model/step_outcome.h"

#include <cstddef>
#include <iterator>
#include <tuple>

namespace zelmor {

namespace {

struct Budget {
    CounterBox Sheet::*Box;
    bool Picks;
};
constexpr Budget kBudgets[] = {{&Sheet::EPozostalo, false}, {&Sheet::EIloscU, true}, {&Sheet::EUmiejetnosci, false}};
// StepStart's array is sized to match this table, so a counter added here without widening it
// fails to compile.
static_assert(std::size(kBudgets) == std::tuple_size_v<decltype(StepStart::Budgets)>);

} // namespace

StepStart StartOfStep(const Sheet& before, Spinner Sheet::*spinner)
{
    StepStart start{before.*spinner, {}};
    for (size_t i = 0; i < std::size(kBudgets); ++i)
        start.Budgets[i] = before.*kBudgets[i].Box;
    return start;
}

StepOutcome DescribeStep(const StepStart& before, const Sheet& after, Spinner Sheet::*spinner, Direction direction)
{
    const Spinner& was = before.Was;
    StepOutcome outcome;
    outcome.Level = (after.*spinner).Position;
    // UserStep stays put only where the range ends.
    if (direction == Direction::Up && was.Position >= was.Max)
        outcome.Refused = StepOutcome::Refusal::AtMax;
    else if (direction == Direction::Down && was.Position <= was.Min)
        outcome.Refused = StepOutcome::Refusal::AtMin;
    // Only each counter's Text is compared, so one whose text is unchanged is left out of Changed;
    // the rest follow kBudgets order.
    for (size_t i = 0; i < std::size(kBudgets); ++i)
        if (before.Budgets[i].Text != (after.*kBudgets[i].Box).Text)
            outcome.Changed.push_back({kBudgets[i].Box, kBudgets[i].Picks, after.*kBudgets[i].Box});
    return outcome;
}

} // namespace zelmor
