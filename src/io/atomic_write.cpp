/*
 * Writes files through platform::AtomicFile, whose content takes the path's place only on Commit.
 * WriteAtomically does it in one call; AtomicWriteDevice is a QIODevice that gathers writes in
 * pending_, passes them on in larger writes and keeps the first error in error_, which later
 * writes and Commit report.
 */
#include "io/atomic_write.h"

namespace zelmor {

namespace {

// Writes of the document are gathered up to this size before they go to the file.
constexpr qsizetype kGathered = 1 << 16;

} // namespace

Failure WriteAtomically(const QString& path, QByteArrayView bytes)
{
    if (Failure refused = RefuseUnusablePath(path))
        return refused;
    platform::AtomicFile file;
    platform::FileResult error = file.Open(path);
    // Each step runs only if the one before it went well, so error holds the first failure.
    if (!error)
        error = file.Write(bytes);
    if (!error)
        error = file.Commit();
    if (error)
        return FileErrorText(*error, path);
    return std::nullopt;
}

Failure AtomicWriteDevice::Begin(const QString& path)
{
    path_ = path;
    if (Failure refused = RefuseUnusablePath(path))
        return refused;
    error_ = file_.Open(path);
    if (error_)
        return FileErrorText(*error_, path);
    // The device opens only once the temporary file exists; after a failed Begin it stays closed.
    open(QIODevice::WriteOnly);
    return std::nullopt;
}

Failure AtomicWriteDevice::Error() const
{
    if (error_)
        return FileErrorText(*error_, path_);
    return std::nullopt;
}

Failure AtomicWriteDevice::Commit()
{
    // What is still gathered is written first; a failed write skips the file's Commit.
    if (Flush())
        error_ = file_.Commit();
    return Error();
}

bool AtomicWriteDevice::Flush()
{
    if (!error_ && !pending_.isEmpty())
        error_ = file_.Write(pending_);
    // pending_ is emptied even after an error, so nothing is kept once writing has failed.
    pending_.clear();
    return !error_;
}

qint64 AtomicWriteDevice::readData(char*, qint64) { return -1; }

qint64 AtomicWriteDevice::writeData(const char* data, qint64 size)
{
    if (error_)
        return -1;
    pending_.append(data, size);
    // With kGathered at 65536, 8000-byte writes are held until the ninth brings pending_ to 72000
    // bytes, which then go out in one write.
    if (pending_.size() >= kGathered && !Flush())
        return -1;
    return size;
}

} // namespace zelmor
