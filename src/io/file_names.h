#pragma once

#include "model/sheet.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace zelmor {

// The proposed file names (core/file_names.h) for Qt's types. A lone half of
// a surrogate pair, which a QString may hold, becomes "_" as a forbidden
// character does.
QString SafeFileName(QString name);

bool NamesWindowsDevice(QStringView path);

QString ProposedFileName(const Sheet& sheet, QStringView extension);

// The folder of a file's path in the system's encoding, as the path writes it
// ("." for a bare name): nothing is resolved on paper, so the system decides
// what "dir/missing/../x" means.
QByteArray FolderAsWritten(const QByteArray& path);

} // namespace zelmor
