#pragma once

#include <string>
#include <vector>

namespace zelmor::bench {

// One run of a program with its standard output thrown away: the wall-clock
// time, the processor time (user and system) of the process, and its peak
// memory. ok is false when it could not start or did not exit with 0.
struct ProgramRun {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
    double peakMB = 0;
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace zelmor::bench
