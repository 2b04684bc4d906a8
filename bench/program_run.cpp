/*
 * Starts a program with its standard output sent to /dev/null, waits for it, and returns its
 * wall-clock time, its processor time (user plus system, from the rusage wait4 fills) and its peak
 * resident memory; any failure gives a default-built result.
 */
#include "program_run.h"

#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace zelmor::bench {

namespace {

double Seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9; }
double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return Seconds(now);
}

} // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // The vector borrows the strings' buffers, so program and arguments must outlive the spawn;
    // posix_spawn wants a null-ended array of char*.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Taken before the spawn, so the wall time includes the program's start.
    const double started = Now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes.
    return {true, Now() - started, Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

} // namespace zelmor::bench
