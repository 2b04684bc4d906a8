/*
 * Turns spinner steps and budget counters into the text a screen reader speaks. A step says its
 * level or why it was refused, then each counter it changed. Budget texts pick the counters a
 * spinner draws on, name each by its layout row, and take its value from the sheet or from a
 * caller's function.
 */
#include "core/spoken_words.h"

#include "core/accessible_names.h"
#include "core/layout_table.h"

namespace zelmor::layout {

std::string SpokenStep(const StepOutcome& outcome)
{
    const std::string level = std::to_string(outcome.Level);
    std::string said;
    switch (outcome.Refused) {
    case StepOutcome::Refusal::AtMax:
        said = "Nie więcej: " + level + " to maksimum";
        break;
    case StepOutcome::Refusal::AtMin:
        said = "Nie mniej: " + level + " to minimum";
        break;
    case StepOutcome::Refusal::None:
        said = level;
        break;
    }
    // Each changed counter is appended as its own sentence; a red one also says whether it is out
    // of picks or out of points.
    for (const StepOutcome::Counter& counter : outcome.Changed) {
        said += ". " + SpokenCounter(counter.Box, counter.Now.Text);
        if (counter.Now.Red)
            said += counter.Picks ? ", brak wyborów" : ", brak punktów";
    }
    return said;
}

std::span<CounterBox Sheet::*const> BudgetCounters(Spinner Sheet::*spinner)
{
    static constexpr CounterBox Sheet::*kTraits[] = {&Sheet::EPozostalo};
    static constexpr CounterBox Sheet::*kSkills[] = {&Sheet::EIloscU, &Sheet::EUmiejetnosci};
    // Trait and Pool spinners draw on the single trait counter; any other kind gets the two skill
    // counters.
    const Sheet::Kind kind = Sheet::Info(spinner).Type;
    if (kind == Sheet::Kind::Trait || kind == Sheet::Kind::Pool)
        return kTraits;
    return kSkills;
}

std::string SpokenCounter(CounterBox Sheet::*counter, std::string_view shown)
{
    const CounterRow* row = CounterOf(counter);
    // A counter with no layout row gets an empty name, so it is spoken as just ": " and its value.
    std::string said(row ? AccessibleName(row->Name) : std::string_view());
    said += ": ";
    said += shown;
    return said;
}

namespace {

std::string SpokenCounters(std::span<CounterBox Sheet::*const> counters,
                           const std::function<std::string(CounterBox Sheet::*)>& shown)
{
    std::string said;
    for (CounterBox Sheet::*counter : counters) {
        if (!said.empty())
            said += "; ";
        said += SpokenCounter(counter, shown(counter));
    }
    return said;
}

} // namespace

std::string SpokenBudget(Spinner Sheet::*spinner, const std::function<std::string(CounterBox Sheet::*)>& shown)
{
    return SpokenCounters(BudgetCounters(spinner), shown);
}

std::string SpokenBudget(const Sheet& sheet, Spinner Sheet::*spinner)
{
    return SpokenBudget(spinner, [&](CounterBox Sheet::*counter) { return (sheet.*counter).Text; });
}

std::string SpokenBudgets(const Sheet& sheet)
{
    // All three counters, in this fixed order, joined by semicolons.
    static constexpr CounterBox Sheet::*kAll[] = {&Sheet::EPozostalo, &Sheet::EUmiejetnosci, &Sheet::EIloscU};
    return SpokenCounters(kAll, [&](CounterBox Sheet::*counter) { return (sheet.*counter).Text; });
}

} // namespace zelmor::layout
