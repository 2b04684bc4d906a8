/*
 * Gathers each benchmark's seconds per iteration and counters while the console reporter prints
 * its table, then prints one line per Ratio after the table. ReportRuns fills two maps keyed by
 * function name. Finalize reads them through Find, which prefers a run's median aggregate over its
 * single run. RunWithRatios plugs the reporter into the library's run of every benchmark.
 */
#include "ratio_reporter.h"

#include <cstdio>
#include <ostream>
#include <utility>

namespace zelmor::bench {

RatioReporter::RatioReporter(std::vector<Ratio> ratios) : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        // Adjusted real time is in the run's own time unit, so dividing by that unit's multiplier
        // gives seconds: 12.5 reported in milliseconds becomes 12.5 / 1e3 = 0.0125 s.
        Figures figures{run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit), {}};
        for (const auto& [name, counter] : run.counters)
            figures.Counters[name] = counter.value;
        const std::string& name = run.run_name.function_name;
        // With repetitions, each repetition overwrites the same single_ entry and the "median"
        // aggregate goes to median_; other aggregates such as mean are dropped.
        if (run.run_type == Run::RT_Iteration)
            single_[name] = std::move(figures);
        else if (run.aggregate_name == "median")
            median_[name] = std::move(figures);
    }
}

const RatioReporter::Figures* RatioReporter::Find(const std::string& name) const
{
    if (auto it = median_.find(name); it != median_.end())
        return &it->second;
    auto it = single_.find(name);
    return it == single_.end() ? nullptr : &it->second;
}

namespace {

// The unit follows the magnitude: 0.0125 s prints "12.50 ms", 3.4e-6 s prints "3.40 us", and
// anything under a microsecond prints in nanoseconds with one decimal.
std::string Duration(double seconds)
{
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
}

} // namespace

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    char line[240];
    std::snprintf(line, sizeof line, "\n%-26s %-22s %-10s %14s %14s %8s %11s\n", "operation", "floor", "measure",
                  "value", "floor value", "ratio", "goal");
    out << line;
    for (const Ratio& r : ratios_) {
        const Figures* subject = Find(r.Subject);
        const Figures* floor = Find(r.Floor);
        if (!subject || !floor)
            continue; // filtered out of this run
        std::string value, floorValue;
        double ratio = 0;
        // An empty Counter compares time per iteration; otherwise both benchmarks must report that
        // counter, or the ratio is left out.
        if (r.Counter.empty()) {
            value = Duration(subject->Seconds);
            floorValue = Duration(floor->Seconds);
            // Subject over floor, so above 1 means the subject is slower: 13 ms against 10 ms
            // gives 1.30x.
            ratio = subject->Seconds / floor->Seconds;
        } else {
            const auto a = subject->Counters.find(r.Counter);
            const auto b = floor->Counters.find(r.Counter);
            if (a == subject->Counters.end() || b == floor->Counters.end())
                continue;
            char number[32];
            std::snprintf(number, sizeof number, "%.1f", a->second);
            value = number;
            std::snprintf(number, sizeof number, "%.1f", b->second);
            floorValue = number;
            ratio = a->second / b->second;
        }
        char goal[32] = "-";
        // A goal of 0 leaves "-". Otherwise a ratio of 1.25 against a goal of 1.3 prints "<=1.3x
        // met".
        if (r.Goal > 0)
            std::snprintf(goal, sizeof goal, "<=%.1fx %s", r.Goal, ratio <= r.Goal ? "met" : "MISSED");
        std::snprintf(line, sizeof line, "%-26s %-22s %-10s %14s %14s %7.2fx %11s\n", r.Subject.c_str(),
                      r.Floor.c_str(), r.Counter.empty() ? "time" : r.Counter.c_str(), value.c_str(),
                      floorValue.c_str(), ratio, goal);
        out << line;
    }
    out.flush();
}

int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios)
{
    // Initialize removes the library's own flags from argv, so any argument still left is
    // unrecognised and ends the program with 1 before any benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace zelmor::bench
