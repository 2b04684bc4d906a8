#pragma once

#include "sheet.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace zelmor {

// A name the file dialogs can propose that stays in the folder they show:
// "/", "\" and the control characters U+0000-U+001F and U+007F become "_",
// so that a name such as "../../x" or one holding U+0000 (both may come from
// a loaded file) cannot reach another folder or cut the path short.
QString SafeFileName(QString name);

// The name, "-", the race and the extension (without its dot), made safe: what
// the save dialogs propose. The sheet keeps its texts as they are.
QString ProposedFileName(const Sheet& sheet, QStringView extension);

// The folder of a file's path in the system's encoding, as the path writes it
// ("." for a bare name): nothing is resolved on paper, so the system decides
// what "dir/missing/../x" means.
QByteArray FolderAsWritten(const QByteArray& path);

} // namespace zelmor
