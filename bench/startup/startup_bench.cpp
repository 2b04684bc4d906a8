// Start-up to the first paint, of the program's windows against a bare
// QMainWindow with one label: each iteration starts the program afresh on the
// X display in DISPLAY (scripts/bench.sh provides one under Xvfb) and takes
// the time from its start to the paint it reports, and its peak memory.
#include "ratio_reporter.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Launch {
    bool ok = false;
    double seconds = 0; // from the start to the first paint
    double peakMB = 0;  // the largest resident set of the process
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Launch Start(const char* program)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const long long started = MonotonicNs();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return {};
    return {true, static_cast<double>(std::atoll(text.c_str()) - started) / 1e9,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void Startup(benchmark::State& state, const char* program)
{
    double peak = 0;
    for (auto _ : state) {
        const Launch launch = Start(program);
        if (!launch.ok) {
            state.SkipWithError("the program did not start and paint (is DISPLAY set?)");
            break;
        }
        state.SetIterationTime(launch.seconds);
        peak += launch.peakMB;
    }
    state.counters["peak_MB"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
}

void BM_StartupZelmor(benchmark::State& state) { Startup(state, ZELMOR_STARTUP_PROGRAM); }
BENCHMARK(BM_StartupZelmor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartupBare(benchmark::State& state) { Startup(state, ZELMOR_STARTUP_FLOOR); }
BENCHMARK(BM_StartupBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // One start of each first, so that neither pays alone for a cold disk
    // cache and font cache.
    Start(ZELMOR_STARTUP_PROGRAM);
    Start(ZELMOR_STARTUP_FLOOR);
    return zelmor::bench::RunWithRatios(
        argc, argv,
        {{"BM_StartupZelmor", "BM_StartupBare", 1.3}, {"BM_StartupZelmor", "BM_StartupBare", 1.3, "peak_MB"}});
}
