#pragma once

#include "errors.h"

#include <QByteArrayView>
#include <QString>

namespace zelmor {

// Replaces the file at path with bytes so that, whatever fails and whenever
// the power goes, the file is either the old one whole or the new one whole:
// the bytes go to a temporary file beside it, are synced to the disk, take the
// file's name by a rename, and the folder is synced so that the rename holds.
// An existing file keeps its permissions; a symbolic link keeps pointing where
// it did and the file it points to is replaced. On failure the temporary file
// is gone and the text names the error of the call that failed.
Failure WriteAtomically(const QString& path, QByteArrayView bytes);

// Writes all of bytes to the descriptor, going on after short writes and
// interruptions. errno of the first failed write, or 0.
int WriteAll(int fd, QByteArrayView bytes);

} // namespace zelmor
