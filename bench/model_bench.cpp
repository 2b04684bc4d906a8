// The race reset and single user steps, each against a full recomputation of
// the same sheet.
#include "heap.h"
#include "played.h"
#include "ratio_reporter.h"
#include "model/character_editor.h"
#include "model/history.h"
#include "model/race.h"

namespace {

using zelmor::AdditionalInfo;
using zelmor::Direction;
using zelmor::RaceChoice;
using zelmor::Sheet;

Sheet PlayedSheet() { return zelmor::bench::Played().sheet; }

void BM_FullRecomputation(benchmark::State& state)
{
    Sheet sheet = PlayedSheet();
    for (auto _ : state) {
        sheet.FullRecomputation();
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_FullRecomputation);

// Every row of the chooser in turn, so each reset rewrites a different race.
void BM_ResetCharacter(benchmark::State& state)
{
    Sheet sheet = PlayedSheet();
    AdditionalInfo info{{"Blizna na lewym policzku."}, true};
    int row = 0;
    for (auto _ : state) {
        RaceChoice choice{.ItemIndex = row, .Text = std::string(zelmor::RaceRows()[row])};
        zelmor::ResetCharacter(sheet, info, choice);
        benchmark::DoNotOptimize(sheet);
        row = (row + 1) % zelmor::kRaceRows;
    }
}
BENCHMARK(BM_ResetCharacter);

// One arrow click per iteration, up and down in turn so the level stays in range.
void UserSteps(benchmark::State& state, zelmor::Spinner Sheet::*spinner)
{
    Sheet sheet = PlayedSheet();
    bool up = true;
    for (auto _ : state) {
        sheet.UserStep(spinner, up ? Direction::Up : Direction::Down);
        benchmark::DoNotOptimize(sheet);
        up = !up;
    }
}

void BM_UserStepTrait(benchmark::State& state) { UserSteps(state, &Sheet::SKondycja); }
BENCHMARK(BM_UserStepTrait);

void BM_UserStepSkill(benchmark::State& state) { UserSteps(state, &Sheet::SPlywanie); }
BENCHMARK(BM_UserStepSkill);

// A full undo history: 1,000 recorded steps of the played character, one
// arrow click apart, its notes unchanged. The time is that of filling it; the
// counters give the heap it holds.
void BM_HistoryThousandSteps(benchmark::State& state)
{
    const zelmor::bench::Character played = zelmor::bench::Played();
    double held = 0;
    for (auto _ : state) {
        const size_t before = zelmor::bench::HeapBytes();
        zelmor::History history;
        Sheet sheet = played.sheet;
        for (size_t i = 0; i < history.Depth(); ++i) {
            history.Record(sheet, played.info);
            sheet.UserStep(&Sheet::SKondycja, i % 2 ? Direction::Down : Direction::Up);
        }
        held = static_cast<double>(zelmor::bench::HeapBytes() - before);
        benchmark::DoNotOptimize(history);
    }
    state.counters["held_KB"] = held / 1024;
    state.counters["per_step_B"] = held / 1000;
    state.counters["sizeof_Sheet_B"] = sizeof(Sheet);
}
BENCHMARK(BM_HistoryThousandSteps)->Unit(benchmark::kMillisecond);

// A thousand edits of the notes of a character whose memo is a megabyte, as
// the notes window hands them to the editor: the check box ticked back and
// forth (arg 0), or one more character typed each time (arg 1). The time is
// that of the thousand edits. What the history holds afterwards stays within
// its byte budget: held_MB is the heap held at the end (the editor's notes,
// its history and the window's copy), history_MB the history's own count of
// its snapshots' bytes.
void BM_NotesEditsOnMegabyteMemo(benchmark::State& state)
{
    const bool typing = state.range(0) == 1;
    double held = 0;
    double history = 0;
    size_t steps = 0;
    for (auto _ : state) {
        const size_t before = zelmor::bench::HeapBytes();
        {
            zelmor::CharacterEditor editor;
            zelmor::AdditionalInfo info{zelmor::Memo::FromText(std::string(1 << 20, 'x')), false};
            for (int i = 0; i < 1000; ++i) {
                if (typing)
                    info.MInfo = zelmor::Memo::FromText(info.MInfo.Text() + 'y');
                else
                    info.CDolacz = !info.CDolacz;
                editor.SetNotes(info);
            }
            held = static_cast<double>(zelmor::bench::HeapBytes() - before);
            history = static_cast<double>(editor.history().Bytes());
            steps = editor.history().UndoSteps();
            benchmark::DoNotOptimize(editor);
        }
    }
    state.counters["held_MB"] = held / (1 << 20);
    state.counters["history_MB"] = history / (1 << 20);
    state.counters["budget_MB"] = static_cast<double>(zelmor::History::kDefaultBudget >> 20);
    state.counters["undo_steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_NotesEditsOnMegabyteMemo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return zelmor::bench::RunWithRatios(argc, argv,
                                        {{"BM_ResetCharacter", "BM_FullRecomputation"},
                                         {"BM_UserStepTrait", "BM_FullRecomputation"},
                                         {"BM_UserStepSkill", "BM_FullRecomputation"}});
}
