#pragma once

#include "model/sheet.h"
#include "model/step_outcome.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zelmor::layout {

// The words assistive technology says for a user step of a spinner (UTF-8):
// the new level, or that the range refused the step at its maximum or minimum
// ("Nie więcej: 4 to maksimum"), then each budget counter the step changed
// with its new text, an overspent one with what it lacks ("Pozostało: -2,
// brak punktów"), all joined by ". ".
std::string SpokenStep(const StepOutcome& outcome);

// The budget counters a spinner spends from: the trait points for a trait
// and SPunkty, the skill picks and points for any other.
std::span<CounterBox Sheet::*const> BudgetCounters(Spinner Sheet::*spinner);

// A counter as said with the text it shows: "Pozostało: 24".
std::string SpokenCounter(CounterBox Sheet::*counter, std::string_view shown);

// A spinner's budget counters as a screen reader describes the spinner:
// "Umiejętności, Ilość: 3; Umiejętności, Punkty: 21", each counter's text as
// shown gives it.
std::string SpokenBudget(Spinner Sheet::*spinner, const std::function<std::string(CounterBox Sheet::*)>& shown);
// The same of a sheet's own counters.
std::string SpokenBudget(const Sheet& sheet, Spinner Sheet::*spinner);
// All three budget counters of a sheet, as a screen reader hears them after a
// reset or a load: "Pozostało: 26; Umiejętności, Punkty: 21; Umiejętności,
// Ilość: 3".
std::string SpokenBudgets(const Sheet& sheet);

} // namespace zelmor::layout
