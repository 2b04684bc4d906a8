// The race reset and single user steps, each against a full recomputation of
// the same sheet.
#include "played.h"
#include "ratio_reporter.h"

#include "race.h"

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

void BM_UserStepTrait(benchmark::State& state)
{
    UserSteps(state, &Sheet::SKondycja);
}
BENCHMARK(BM_UserStepTrait);

void BM_UserStepSkill(benchmark::State& state)
{
    UserSteps(state, &Sheet::SPlywanie);
}
BENCHMARK(BM_UserStepSkill);

} // namespace

int main(int argc, char** argv)
{
    return zelmor::bench::RunWithRatios(argc, argv,
                                        {{"BM_ResetCharacter", "BM_FullRecomputation"},
                                         {"BM_UserStepTrait", "BM_FullRecomputation"},
                                         {"BM_UserStepSkill", "BM_FullRecomputation"}});
}
