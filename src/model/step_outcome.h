#pragma once

#include "model/sheet.h"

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

// The outcome of Sheet::UserStep(spinner, direction) that turned `before` into `after`.
StepOutcome DescribeStep(const Sheet& before, const Sheet& after, Spinner Sheet::*spinner, Direction direction);

} // namespace zelmor
