#include "atomic_write.h"

#include "file_names.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmor {

namespace {

// A temporary file beside the target: created exclusively, removed on every
// way out unless it has taken the target's name.
class Temporary {
public:
    ~Temporary()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }

    // errno of the failed open, or 0.
    int Create(const QByteArray& folder, const QByteArray& name, mode_t mode)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            // The name's head only, so that the temporary's name is never too
            // long where the file's own name is not.
            const QByteArray path = folder + "/." + name.first(std::min<qsizetype>(name.size(), 200)) + '.'
                + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
            fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                path_ = path;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }
    int Fd() const { return fd_; }
    const QByteArray& Path() const { return path_; }
    // errno of a failed close, or 0; the descriptor is gone either way.
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }
    // The file has the target's name now: nothing to remove.
    void Release() { path_.clear(); }

private:
    int fd_ = -1;
    QByteArray path_;
};

// errno of a failed sync of the folder, or 0. A file system that cannot sync
// a folder says EINVAL; its renames are as durable as it can make them.
int SyncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int err = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return err;
}

} // namespace

int WriteAll(int fd, QByteArrayView bytes)
{
    const char* data = bytes.data();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        data += n;
        left -= n;
    }
    return 0;
}

Failure WriteAtomically(const QString& path, QByteArrayView bytes)
{
    if (Failure refused = RefuseUnusablePath(path))
        return refused;
    QByteArray target = QFile::encodeName(path);

    // A link is followed, so that the file it names is the one replaced.
    struct ::stat status {};
    if (::lstat(target.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(target.constData(), nullptr), &std::free);
        if (real)
            target = real.get();
    }

    // The folder and the name as the path gives them.
    const QByteArray folder = FolderAsWritten(target);
    const QByteArray name = target.sliced(target.lastIndexOf('/') + 1);
    if (name.isEmpty())
        return FileErrorText(EISDIR, path);

    // The new file takes the old one's permissions; a new one gets what the
    // user's umask leaves of rw for all. A file that may not be written is
    // not replaced, though the folder would allow the rename.
    mode_t mode = 0666;
    const bool exists = ::stat(target.constData(), &status) == 0;
    if (exists) {
        if (S_ISDIR(status.st_mode))
            return FileErrorText(EISDIR, path);
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return FileErrorText(errno, path);
        mode = status.st_mode & 07777;
    }

    Temporary temporary;
    if (const int err = temporary.Create(folder, name, exists ? 0600 : mode))
        return FileErrorText(err, path);
    if (exists && ::fchmod(temporary.Fd(), mode) != 0)
        return FileErrorText(errno, path);
    if (const int err = WriteAll(temporary.Fd(), bytes))
        return FileErrorText(err, path);
    if (::fdatasync(temporary.Fd()) != 0)
        return FileErrorText(errno, path);
    if (const int err = temporary.Close())
        return FileErrorText(err, path);
    if (::rename(temporary.Path().constData(), target.constData()) != 0)
        return FileErrorText(errno, path);
    temporary.Release();
    if (const int err = SyncFolder(folder))
        return FileErrorText(err, path);
    return std::nullopt;
}

} // namespace zelmor
