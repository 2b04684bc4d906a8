#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zelmor::bench {

// One measured operation and the floor it is held against; both are
// benchmark function names of the same program. They are compared by real
// time per iteration, or by a user counter of both when one is named.
struct Ratio {
    std::string Subject;
    std::string Floor;
    double Goal = 0; // the largest ratio wanted; 0 when there is no goal
    std::string Counter = {};
};

// The console table (without colours), then a small report of each ratio
// measured in the same run: of the medians when the run has repetitions, else
// of the single runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // What one benchmark measured: seconds per iteration and its counters.
    struct Figures {
        double Seconds = 0;
        std::map<std::string, double> Counters;
    };
    const Figures* Find(const std::string& name) const;

    std::vector<Ratio> ratios_;
    std::map<std::string, Figures> single_;
    std::map<std::string, Figures> median_;
};

// Runs every benchmark of the program with the reporter: the body of main.
int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios);

} // namespace zelmor::bench
