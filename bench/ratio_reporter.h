#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zelmor::bench {

// One measured operation and the floor it is held against; both are
// benchmark function names of the same program.
struct Ratio {
    std::string Subject;
    std::string Floor;
    double Goal = 0; // the largest ratio wanted; 0 when there is no goal
};

// The console table, then a small report of each ratio measured in the same
// run (without colours): the median real time per iteration when the run has repetitions, else
// the single run's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> single_; // seconds per iteration
    std::map<std::string, double> median_;
};

// Runs every benchmark of the program with the reporter: the body of main.
int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios);

} // namespace zelmor::bench
