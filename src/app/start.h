#pragma once

#include "app/command_line.h"
#include "ui/program_windows.h"

#include <memory>

namespace zelmor {

// The program's windows as it starts: the main window shown maximised at the
// zoom of the command line, and the file of the command line, if any, loaded
// as "Wczytaj" loads it once the event loop runs, so that a load error shows
// over the fresh sheet, and where undo begins. The program's icon follows the
// main window's first paint; the small windows are made the first time their
// button runs.
std::unique_ptr<Windows> StartWindows(const CommandLine& line);

} // namespace zelmor
