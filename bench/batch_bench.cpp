// The command line's reports: "zelmor --raport" over 1,000 character files,
// against the floor of loading and reporting the same files in this process
// and writing the lines to the same sink. The program's time is taken less
// one start of it (a run over a single file, timed in the same iteration),
// so the ratio holds the goal "at most 1.5x the floor plus one program
// start". Both are taken in processor time (user and system) of the
// process doing the work: this machine is shared, and wall-clock time under
// others' builds varies by a third. Counters give the whole run, the start
// and the cost per file, and the program's wall-clock time per file.
#include "played.h"
#include "program_run.h"
#include "ratio_reporter.h"
#include "io/character_file.h"
#include "io/report.h"

#include <QString>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zelmor::AdditionalInfo;
using zelmor::CharacterFile;
using zelmor::Sheet;

constexpr int kFiles = 1000;

// The played character a thousand times over, each with a name of its own.
const std::vector<std::string>& Files()
{
    static const std::vector<std::string> files = [] {
        const fs::path folder = fs::current_path() / "batch_bench.files";
        fs::create_directories(folder);
        std::vector<std::string> paths;
        auto c = zelmor::bench::Played();
        for (int i = 0; i < kFiles; ++i) {
            c.sheet.Eimie = "Łucja " + std::to_string(i);
            const std::string path = (folder / ("postac-" + std::to_string(i) + ".tmr")).string();
            if (CharacterFile::Save(QString::fromStdString(path), c.sheet, c.info))
                std::abort();
            paths.push_back(path);
        }
        return paths;
    }();
    return files;
}

double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One run of zelmor --raport over the files, its output thrown away.
zelmor::bench::ProgramRun RunReports(const std::vector<std::string>& files)
{
    std::vector<std::string> arguments{"--raport"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    return zelmor::bench::RunProgram(ZELMOR_PROGRAM, arguments);
}

void BM_RaportProgram(benchmark::State& state)
{
    const std::vector<std::string>& files = Files();
    const std::vector<std::string> one{files.front()};
    double whole = 0, start = 0, wall = 0;
    for (auto _ : state) {
        const zelmor::bench::ProgramRun all = RunReports(files);
        const zelmor::bench::ProgramRun single = RunReports(one);
        if (!all.ok || !single.ok) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(all.cpu - single.cpu);
        whole += all.cpu;
        start += single.cpu;
        wall += all.wall;
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["run_ms"] = benchmark::Counter(whole * 1e3, average);
    state.counters["start_ms"] = benchmark::Counter(start * 1e3, average);
    state.counters["file_us"] = benchmark::Counter(whole * 1e6 / kFiles, average);
    state.counters["wall_file_us"] = benchmark::Counter(wall * 1e6 / kFiles, average);
}
BENCHMARK(BM_RaportProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LoadAndReportInProcess(benchmark::State& state)
{
    std::vector<QString> files;
    for (const std::string& file : Files())
        files.push_back(QString::fromStdString(file));
    std::ofstream out("/dev/null");
    double whole = 0;
    for (auto _ : state) {
        const double started = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        for (const QString& file : files) {
            Sheet sheet;
            AdditionalInfo info;
            if (CharacterFile::Load(file, sheet, info))
                std::abort();
            const zelmor::ReportDateTime now = zelmor::LocalDateTime();
            for (const std::string& line : zelmor::CharacterReport(sheet, info, now.Date, now.Time).Lines)
                out << line << '\n';
        }
        out.flush();
        const double spent = Seconds(CLOCK_PROCESS_CPUTIME_ID) - started;
        state.SetIterationTime(spent);
        whole += spent;
    }
    state.counters["file_us"] = benchmark::Counter(whole * 1e6 / kFiles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadAndReportInProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    Files();
    RunReports(Files()); // a warm disk and page cache for both
    return zelmor::bench::RunWithRatios(argc, argv, {{"BM_RaportProgram", "BM_LoadAndReportInProcess", 1.5}});
}
