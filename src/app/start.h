#pragma once

#include "app/command_line.h"
#include "ui/program_windows.h"

#include <memory>

namespace zelmor {

// The program's windows as it starts: the main window shown maximised at the
// zoom of the command line, and the file of the command line, if any, loaded
// as "Wczytaj" loads it once the event loop runs, so that a load error shows
// over the fresh sheet, and where undo begins. The small windows follow the main window's first paint.
std::unique_ptr<Windows> StartWindows(const CommandLine& line);

} // namespace zelmor
