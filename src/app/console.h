#pragma once

namespace zelmor {

// Where a run without the window writes: std::cout and std::cerr, in UTF-8.
// On Windows the program belongs to the window subsystem, so that a
// double-click opens no console; started from cmd.exe or PowerShell it
// writes to that console, as UTF-16 so that Polish letters show whatever the
// console's code page, and to a redirected file or pipe as UTF-8 with
// Windows' line ends. Elsewhere the streams are the terminal's already.
// Call before anything is written.
#ifdef _WIN32
void UseParentConsole();
#else
inline void UseParentConsole() {}
#endif

} // namespace zelmor
