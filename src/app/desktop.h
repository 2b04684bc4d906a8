#pragma once

namespace zelmor {

// The ASCII names the desktop and Qt know the program by: application and
// organisation, the version, and the desktop entry's id (which ties the
// windows to the entry's name and icon). The windows keep their own titles.
void SetApplicationNames();

} // namespace zelmor
