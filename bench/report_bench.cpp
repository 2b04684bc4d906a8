// The report of a played character, against formatting as many lines with
// plain string appends.
#include "played.h"
#include "ratio_reporter.h"
#include "io/report.h"

#include <string>
#include <vector>

namespace {

using zelmor::bench::Played;

void BM_Report(benchmark::State& state)
{
    const auto c = Played();
    for (auto _ : state) {
        auto report = zelmor::CharacterReport(c.sheet, c.info, "2004-05-17", "21:07:45");
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_Report);

// The report's own lines cut before their last character, which a number
// written with std::to_string replaces: the same count of lines, about as
// long, made with the plainest appends.
void BM_StringAppends(benchmark::State& state)
{
    const auto c = Played();
    std::vector<std::string> labels = zelmor::CharacterReport(c.sheet, c.info, "2004-05-17", "21:07:45").Lines;
    for (std::string& label : labels)
        if (!label.empty())
            label.pop_back();
    for (auto _ : state) {
        std::vector<std::string> lines;
        int number = 0;
        for (const std::string& label : labels) {
            std::string line;
            line += label;
            line += std::to_string(number++ % 10);
            lines.push_back(std::move(line));
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_StringAppends);

} // namespace

int main(int argc, char** argv)
{
    return zelmor::bench::RunWithRatios(argc, argv, {{"BM_Report", "BM_StringAppends"}});
}
