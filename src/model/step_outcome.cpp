#include "model/step_outcome.h"

namespace zelmor {

StepOutcome DescribeStep(const Sheet& before, const Sheet& after, Spinner Sheet::*spinner, Direction direction)
{
    struct Budget {
        CounterBox Sheet::*Box;
        bool Picks;
    };
    static constexpr Budget kCounters[] = {{&Sheet::EPozostalo, false},
                                           {&Sheet::EIloscU, true},
                                           {&Sheet::EUmiejetnosci, false}};
    const Spinner& was = before.*spinner;
    StepOutcome outcome;
    outcome.Level = (after.*spinner).Position;
    // UserStep stays put only where the range ends.
    if (direction == Direction::Up && was.Position >= was.Max)
        outcome.Refused = StepOutcome::Refusal::AtMax;
    else if (direction == Direction::Down && was.Position <= was.Min)
        outcome.Refused = StepOutcome::Refusal::AtMin;
    for (const Budget& counter : kCounters)
        if ((before.*counter.Box).Text != (after.*counter.Box).Text)
            outcome.Changed.push_back({counter.Box, counter.Picks, after.*counter.Box});
    return outcome;
}

} // namespace zelmor
