#pragma once

#include "io/errors.h"
#include "io/platform_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace zelmor {

// Replaces the file at path with bytes so that, whatever fails and whenever
// the power goes, the file is either the old one whole or the new one whole
// (platform::AtomicFile). A symbolic link keeps pointing where it did and the
// file it points to is replaced, also when that file is not there yet; a
// device or a pipe is refused. On failure nothing is left beside the file and
// the text names the error of the call that failed.
[[nodiscard]] Failure WriteAtomically(const QString& path, QByteArrayView bytes);

// The same for bytes that come a part at a time, such as a document written
// page by page: a device, open for writing, whose bytes go to the temporary
// file beside path and take path's place only on Commit. Dropped before
// that, it leaves the old file whole and nothing beside it.
class AtomicWriteDevice : public QIODevice {
public:
    // Makes the temporary file and opens the device.
    [[nodiscard]] Failure Begin(const QString& path);
    // The text of the first write that failed; nothing while all went well.
    [[nodiscard]] Failure Error() const;
    // Puts what was written in the file's place.
    [[nodiscard]] Failure Commit();

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Flush();

    QString path_;
    platform::AtomicFile file_;
    platform::FileResult error_;
    QByteArray pending_; // gathered into larger writes
};

} // namespace zelmor
