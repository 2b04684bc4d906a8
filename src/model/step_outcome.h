#pragma once

#include "model/sheet.h"

#include <array>
#include <vector>

namespace zelmor {

// What one user step of a spinner did, for a screen reader to tell: the level
// it left, whether the range refused it (budgets never do: a counter just
// goes below 0 and turns red), and the budget counters whose text it changed,
// in sheet order.
struct StepOutcome {
    enum class Refusal : uint8_t { None, AtMax, AtMin };
    struct Counter {
        CounterBox Sheet::*Box;
        bool Picks;     // the count of skills left to take, not points
        CounterBox Now; // red while overspent
    };

    int16_t Level = 0;
    Refusal Refused = Refusal::None;
    std::vector<Counter> Changed;
};

// What a step's outcome is told from, taken before the step: its spinner and
// the budget counters, a few values where a copy of the sheet would be some
// sixty strings.
struct StepStart {
    Spinner Was;
    std::array<CounterBox, 3> Budgets;
};

// The parts of `before` that a step of `spinner` is told against.
StepStart StartOfStep(const Sheet& before, Spinner Sheet::*spinner);

// The outcome of Sheet::UserStep(spinner, direction) that turned the sheet
// `before` was taken from into `after`.
StepOutcome DescribeStep(const StepStart& before, const Sheet& after, Spinner Sheet::*spinner, Direction direction);

} // namespace zelmor
