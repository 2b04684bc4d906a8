#pragma once

#include "io/errors.h"

#include <QString>

namespace zelmor {

// Why a PDF may not be written at path, in Polish; nothing when it may. A PDF
// never takes the place of a character file. It is judged where it would be
// written: path's symbolic links are followed to the file they name, there
// or not, since the save writes through them. Refused is a name ending in
// ".tmr" (in any letter case), there or not, and a file there that loads as
// a character, whatever its name; a file that only begins like one (a number
// on its first line) is no character. The message names the file that would
// be replaced. The window's PDF button and the command line's --pdf both ask
// this.
[[nodiscard]] Failure RefusePdfTarget(const QString& path);

} // namespace zelmor
