#pragma once

#include "io/errors.h"

#include <QString>

namespace zelmor {

// Why a PDF may not be written at path, in Polish; nothing when it may. A PDF
// never takes the place of a character file: of a name ending in ".tmr" (in
// any letter case), nor of a file there that begins as a character file
// does, with a whole number on its first line, whatever its name. The
// window's PDF button and the command line's --pdf both ask this.
[[nodiscard]] Failure RefusePdfTarget(const QString& path);

} // namespace zelmor
