#pragma once

#include "model/sheet.h"

#include <string>
#include <string_view>

namespace zelmor {

// A name (UTF-8) the file dialogs can propose that stays in the folder they
// show and is a valid file name on Linux and Windows alike, as a character
// file moves between them:
// - "/", "\", ":", "*", "?", the double quote, "<", ">", "|", the control
//   characters U+0000-U+001F and U+007F become "_", so that a name such as
//   "../../x" or one holding U+0000 (both may come from a loaded file) cannot
//   reach another folder or cut the path short; a byte that is not UTF-8
//   becomes U+FFFD, as the window would show it;
// - trailing dots and blanks go, as Windows would drop them; nothing left
//   gives "_";
// - a name over 254 bytes of UTF-8 loses the end of what stands before its
//   extension (when that is at most 16 UTF-16 units, the dot counted), so
//   that even with the mark below it stays within Linux's 255 (Windows counts
//   255 UTF-16 units, which are never more);
// - a name whose part before the first dot is a Windows device (CON, PRN, AUX,
//   NUL, COM0-COM9, LPT0-LPT9, also with the superscripts ¹²³, CONIN$,
//   CONOUT$; any letter case, blanks before the dot aside) gets "_" after it:
//   "con.tmr" becomes "con_.tmr".
std::string SafeFileName(std::string_view name);

// Whether the path's last name is one of Windows' devices, as above: Windows
// opens the device whatever folder stands before it.
bool NamesWindowsDevice(std::string_view path);

// The name, "-", the race, "." and the extension, made safe: what the save
// dialogs propose. The sheet keeps its texts as they are.
std::string ProposedFileName(const Sheet& sheet, std::string_view extension);

} // namespace zelmor
