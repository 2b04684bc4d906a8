#include "ratio_reporter.h"

#include <cstdio>
#include <ostream>
#include <utility>

namespace zelmor::bench {

RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : ConsoleReporter(OO_Tabular)
    , ratios_(std::move(ratios))
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Iteration)
            single_[name] = seconds;
        else if (run.aggregate_name == "median")
            median_[name] = seconds;
    }
}

namespace {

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
    auto time = [this](const std::string& name) -> double {
        if (auto it = median_.find(name); it != median_.end())
            return it->second;
        auto it = single_.find(name);
        return it == single_.end() ? 0 : it->second;
    };
    std::ostream& out = GetOutputStream();
    char line[200];
    std::snprintf(line, sizeof line, "\n%-26s %-26s %11s %11s %8s %11s\n", "operation", "floor", "time",
                  "floor time", "ratio", "goal");
    out << line;
    for (const Ratio& r : ratios_) {
        const double subject = time(r.Subject);
        const double floor = time(r.Floor);
        if (subject == 0 || floor == 0)
            continue; // filtered out of this run
        const double ratio = subject / floor;
        char goal[32] = "-";
        if (r.Goal > 0)
            std::snprintf(goal, sizeof goal, "<=%.1fx %s", r.Goal, ratio <= r.Goal ? "met" : "MISSED");
        std::snprintf(line, sizeof line, "%-26s %-26s %11s %11s %7.2fx %11s\n", r.Subject.c_str(),
                      r.Floor.c_str(), Duration(subject).c_str(), Duration(floor).c_str(), ratio, goal);
        out << line;
    }
    out.flush();
}

int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace zelmor::bench
