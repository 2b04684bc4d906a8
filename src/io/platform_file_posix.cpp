#include "io/platform_file.h"

#include "io/file_names.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmor::platform {

namespace {

using Kind = FileErrorKind;

// Every loop below that asks the system again ends after this many tries: a
// call interrupted over and over, a name that keeps changing under it.
constexpr int kAttempts = 100;
// The links followed from one name, as the system itself follows them.
constexpr int kMostLinks = 40;
// How long an append waits for another one to let go of the file: 300 times
// 10 ms.
constexpr int kLockWaits = 300;
constexpr std::chrono::milliseconds kLockWait{10};

FileError Error(Kind kind, int code = 0) { return {kind, code}; }

// Whether the folder a path names its file in is there, asked of the system
// with the folder as written: "a/missing/../x" has no folder, since the
// system cannot pass through "missing".
bool FolderExists(const QByteArray& name)
{
    struct ::stat status {};
    return ::stat(FolderAsWritten(name).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

FileError ErrorAt(int code, const QByteArray& name)
{
    switch (code) {
    case ENOENT:
        return Error(FolderExists(name) ? Kind::NotFound : Kind::InvalidName, code);
    case ENOTDIR:
    case ENAMETOOLONG:
        return Error(Kind::InvalidName, code);
    case EMFILE:
    case ENFILE:
        return Error(Kind::TooManyFiles, code);
    case EACCES:
    case EPERM:
        return Error(Kind::AccessDenied, code);
    default:
        return Error(Kind::Other, code);
    }
}

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // errno of a failed close, or 0; the descriptor is gone either way.
    int Close()
    {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int OpenFile(const QByteArray& name, int flags, mode_t mode = 0)
{
    int fd = -1;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        fd = ::open(name.constData(), flags, mode);
        if (fd >= 0 || errno != EINTR)
            break;
    }
    return fd;
}

// Writes all of bytes, going on after short writes and interruptions; written
// counts what reached the file. errno of the write that failed, or 0.
int WriteAll(int fd, QByteArrayView bytes, qsizetype& written)
{
    written = 0;
    for (int stalled = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, static_cast<size_t>(bytes.size() - written));
        if (n > 0) {
            written += n;
            stalled = 0;
            continue;
        }
        if (n < 0 && errno != EINTR)
            return errno;
        if (++stalled == kAttempts)
            return n < 0 ? EINTR : EIO;
    }
    return 0;
}

// The file a name leads to once its links are followed, whether that file
// exists or not: a link to a missing file gives the missing file's name.
// After too many links the last one is given, for the caller to refuse.
QByteArray FollowLinks(QByteArray name)
{
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct ::stat status {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return name;
        std::array<char, PATH_MAX> target;
        const ssize_t n = ::readlink(name.constData(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) == target.size())
            return name;
        const QByteArray to(target.data(), n);
        const QByteArray folder = FolderAsWritten(name);
        name = to.startsWith('/') ? to : (folder == "/" ? folder : folder + '/') + to;
    }
    return name;
}

bool IsLink(const QByteArray& name)
{
    struct ::stat status {};
    return ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// errno of a failed sync of the folder, or 0. A file system that cannot sync
// a folder says EINVAL; its renames are as durable as it can make them.
int SyncFolder(const QByteArray& folder)
{
    const Descriptor fd(OpenFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno;
    return ::fsync(fd.Get()) == 0 || errno == EINVAL ? 0 : errno;
}

bool SetNonBlocking(int fd, bool on)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0;
}

// Reads into the end of bytes until the file ends or holds more than most
// bytes; errno of a read that fails or makes no progress, -1 past most, or 0.
int ReadUntil(int fd, QByteArray& bytes, qint64 most, qint64 upTo)
{
    std::array<char, 1 << 16> buffer;
    for (int interrupted = 0; bytes.size() < upTo;) {
        const auto want = static_cast<size_t>(std::min<qint64>(buffer.size(), upTo - bytes.size()));
        const ssize_t n = ::read(fd, buffer.data(), want);
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR && ++interrupted < kAttempts)
                continue;
            return errno;
        }
        interrupted = 0;
        if (bytes.size() + n > most)
            return -1;
        bytes.append(buffer.data(), n);
    }
    return 0;
}

// A UTF-8 sequence as its lead byte starts it: its length in bytes (0 for
// a byte no sequence starts with), the code point's bits the lead byte holds
// and the least code point a sequence of that length stands for.
struct Sequence {
    qsizetype length;
    char32_t bits;
    char32_t least;
};

Sequence SequenceOf(unsigned char lead)
{
    if (lead < 0x80)
        return {1, lead, 0};
    if ((lead & 0xE0) == 0xC0)
        return {2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0)
        return {3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0)
        return {4, lead & 0x07u, 0x10000};
    return {0, 0, 0};
}

} // namespace

FileError SystemError(int code, const QString& path) { return ErrorAt(code, EncodeName(path)); }

FileError FolderOpenedAsFile() { return Error(Kind::Other, EISDIR); }

FileResult ReadRegularFile(const QString& path, qint64 maxSize, QByteArray& bytes)
{
    bytes.clear();
    const QByteArray name = EncodeName(path);
    // Non-blocking, so that a FIFO cannot stall the open.
    const Descriptor fd(OpenFile(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0)
        return ErrorAt(errno, name);
    struct ::stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        return ErrorAt(errno, name);
    if (S_ISDIR(status.st_mode))
        return FolderOpenedAsFile();
    // A device or a pipe could feed the reader without end.
    if (!S_ISREG(status.st_mode))
        return Error(Kind::NotRegular);
    if (status.st_size > maxSize)
        return Error(Kind::TooLarge);

    // The bytes the file says it holds are read as any file's, waiting for
    // the disk. Past them (a file that grows, or one of the system's own that
    // says it is empty) nothing is waited for: a file that never yields data
    // makes no progress, and that read's error ends the reading.
    bytes.reserve(status.st_size);
    const auto read = [&](qint64 upTo) -> FileResult {
        if (const int err = ReadUntil(fd.Get(), bytes, maxSize, upTo))
            return err < 0 ? Error(Kind::TooLarge) : ErrorAt(err, name);
        return std::nullopt;
    };
    if (status.st_size > 0) {
        if (!SetNonBlocking(fd.Get(), false))
            return ErrorAt(errno, name);
        if (FileResult error = read(status.st_size))
            return error;
        if (!SetNonBlocking(fd.Get(), true))
            return ErrorAt(errno, name);
    }
    return read(maxSize + 1);
}

namespace {

// Waits for other appends to the file to end, but not for ever. A file
// system without locks is written unlocked.
FileResult Lock(int fd, const QByteArray& name)
{
    for (int waited = 0;; ++waited) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return std::nullopt;
        const int err = errno;
        if (err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS)
            return std::nullopt;
        if ((err != EWOULDBLOCK && err != EINTR) || waited == kLockWaits)
            return ErrorAt(err, name);
        std::this_thread::sleep_for(kLockWait);
    }
}

// The regular file to append to, open without blocking (a FIFO without a
// reader or a device must not hold the window) and locked.
struct AppendTarget {
    Descriptor fd;
    QByteArray name; // the file's own name, its links followed
    bool created = false;
};

FileResult OpenForAppend(const QByteArray& given, AppendTarget& target)
{
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        target.name = FollowLinks(given);
        target.created = false;
        target.fd.Reset(OpenFile(target.name, kFlags));
        if (target.fd.Get() < 0 && errno == ENOENT) {
            target.fd.Reset(OpenFile(target.name, kFlags | O_CREAT | O_EXCL, 0666));
            target.created = target.fd.Get() >= 0;
            if (!target.created && errno == EEXIST)
                continue; // made meanwhile: open it as it is
        }
        if (target.fd.Get() < 0) {
            const int err = errno;
            // A FIFO no one reads refuses a non-blocking open for writing.
            struct ::stat status {};
            if (err == ENXIO && ::stat(target.name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
                return Error(Kind::NotRegular);
            return ErrorAt(err, target.name);
        }
        struct ::stat status {};
        if (::fstat(target.fd.Get(), &status) != 0)
            return ErrorAt(errno, target.name);
        if (!S_ISREG(status.st_mode))
            return Error(Kind::NotRegular);
        if (FileResult error = Lock(target.fd.Get(), target.name))
            return error;
        // An append that made the file and failed removes it, maybe while
        // this one waited for the lock: then the name is opened again.
        if (::fstat(target.fd.Get(), &status) != 0)
            return ErrorAt(errno, target.name);
        if (status.st_nlink > 0)
            return std::nullopt;
    }
    return Error(Kind::Other, EAGAIN);
}

// Takes a failed append's bytes out of the file again, while it is locked,
// and only when the file ends with them: a writer that does not lock may have
// added bytes since, and those are never removed. A file the append made and
// nobody else wrote to is removed.
void TakeBack(const AppendTarget& target, off_t start, qsizetype written)
{
    struct ::stat status {};
    if (::fstat(target.fd.Get(), &status) != 0 || status.st_size != start + written)
        return;
    struct ::stat named {};
    if (target.created && start == 0 && ::stat(target.name.constData(), &named) == 0 && named.st_dev == status.st_dev &&
        named.st_ino == status.st_ino) {
        ::unlink(target.name.constData());
        return;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (::ftruncate(target.fd.Get(), start) == 0 || errno != EINTR)
            return;
}

} // namespace

FileResult AppendToRegularFile(const QString& path, QByteArrayView bytes)
{
    AppendTarget target;
    if (FileResult error = OpenForAppend(EncodeName(path), target))
        return error;
    struct ::stat status {};
    if (::fstat(target.fd.Get(), &status) != 0)
        return ErrorAt(errno, target.name);

    // Every byte of the append reaches the disk, or none stays.
    qsizetype written = 0;
    int err = WriteAll(target.fd.Get(), bytes, written);
    if (err == 0 && ::fdatasync(target.fd.Get()) != 0)
        err = errno;
    if (err != 0) {
        TakeBack(target, status.st_size, written);
        return ErrorAt(err, target.name);
    }
    if (const int closed = target.fd.Close())
        return ErrorAt(closed, target.name);
    return std::nullopt;
}

// The temporary file beside the target: created exclusively, removed on
// every way out unless it has taken the target's name.
struct AtomicFile::Temporary {
    QByteArray target; // the file to replace, its links followed
    QByteArray folder;
    QByteArray path;
    Descriptor fd;
    FileResult failed; // the first write that failed

    ~Temporary()
    {
        fd.Reset();
        if (!path.isEmpty())
            ::unlink(path.constData());
    }

    // errno of the failed create, or 0.
    int Create(const QByteArray& name, mode_t mode)
    {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // The name's head only, so that the temporary's name is never too
            // long where the file's own name is not.
            const QByteArray candidate = folder + "/." + name.first(std::min<qsizetype>(name.size(), 200)) + '.' +
                                         QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
            fd.Reset(OpenFile(candidate, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (fd.Get() >= 0) {
                path = candidate;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }
};

AtomicFile::AtomicFile() = default;
AtomicFile::~AtomicFile() = default;

FileResult AtomicFile::Open(const QString& path)
{
    temporary_.reset();
    auto temporary = std::make_unique<Temporary>();
    temporary->target = FollowLinks(EncodeName(path));
    const QByteArray& target = temporary->target;
    if (IsLink(target))
        return ErrorAt(ELOOP, target);
    temporary->folder = FolderAsWritten(target);
    const QByteArray name = target.sliced(target.lastIndexOf('/') + 1);
    if (name.isEmpty())
        return FolderOpenedAsFile();

    // The new file takes the old one's owner, group and permissions; a new
    // one gets what the user's umask leaves of rw for all. A file that may
    // not be written is not replaced, though the folder would allow the
    // rename, and only a regular file is replaced: a rename onto a device
    // would put a file in its place.
    struct ::stat status {};
    const bool exists = ::stat(target.constData(), &status) == 0;
    if (exists) {
        if (S_ISDIR(status.st_mode))
            return FolderOpenedAsFile();
        if (!S_ISREG(status.st_mode))
            return Error(Kind::NotRegular);
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return ErrorAt(errno, target);
    }
    if (const int err = temporary->Create(name, exists ? 0600 : 0666))
        return ErrorAt(err, target);
    if (exists) {
        // Only root may give a file away; anyone else's replaced file is
        // theirs already, or stays with them as far as the group allows.
        if (::fchown(temporary->fd.Get(), status.st_uid, status.st_gid) != 0 && errno != EPERM)
            return ErrorAt(errno, target);
        if (::fchmod(temporary->fd.Get(), status.st_mode & 07777) != 0)
            return ErrorAt(errno, target);
    }
    temporary_ = std::move(temporary);
    return std::nullopt;
}

FileResult AtomicFile::Write(QByteArrayView bytes)
{
    if (!temporary_)
        return Error(Kind::Other, EBADF);
    if (temporary_->failed)
        return temporary_->failed;
    qsizetype written = 0;
    if (const int err = WriteAll(temporary_->fd.Get(), bytes, written))
        temporary_->failed = ErrorAt(err, temporary_->target);
    return temporary_->failed;
}

FileResult AtomicFile::Commit()
{
    if (!temporary_)
        return Error(Kind::Other, EBADF);
    Temporary& temporary = *temporary_;
    if (temporary.failed)
        return temporary.failed;
    if (::fdatasync(temporary.fd.Get()) != 0)
        return ErrorAt(errno, temporary.target);
    if (const int err = temporary.fd.Close())
        return ErrorAt(err, temporary.target);
    if (::rename(temporary.path.constData(), temporary.target.constData()) != 0)
        return ErrorAt(errno, temporary.target);
    temporary.path.clear(); // it has the target's name now: nothing to remove
    const QByteArray folder = temporary.folder;
    temporary_.reset();
    if (const int err = SyncFolder(folder))
        return ErrorAt(err, folder);
    return std::nullopt;
}

FileKind KindOf(const QString& path)
{
    struct ::stat status {};
    if (::stat(EncodeName(path).constData(), &status) != 0)
        return FileKind::Missing;
    if (S_ISREG(status.st_mode))
        return FileKind::Regular;
    return S_ISDIR(status.st_mode) ? FileKind::Folder : FileKind::Other;
}

bool SameFile(const QString& a, const QString& b)
{
    struct ::stat first {};
    struct ::stat second {};
    return ::stat(EncodeName(a).constData(), &first) == 0 && ::stat(EncodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QByteArray EncodeName(const QString& path)
{
    const auto escaped = [](QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; };
    if (std::none_of(path.begin(), path.end(), escaped))
        return path.toUtf8();
    QByteArray name;
    qsizetype start = 0; // of the text not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A low surrogate after a high one is half of a character, no byte.
        if (!escaped(path[i]) || (i > 0 && path[i - 1].isHighSurrogate()))
            continue;
        name += QStringView(path).sliced(start, i - start).toUtf8();
        name += static_cast<char>(path[i].unicode() - 0xDC00);
        start = i + 1;
    }
    return name + QStringView(path).sliced(start).toUtf8();
}

QString DecodeName(QByteArrayView name)
{
    QString text;
    text.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const Sequence sequence = SequenceOf(lead);
        char32_t c = sequence.bits;
        bool valid = sequence.length > 0 && i + sequence.length <= name.size();
        for (qsizetype k = 1; valid && k < sequence.length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        // A longer form than needed, a surrogate or a code point past
        // Unicode's last is no UTF-8 either.
        valid = valid && c >= sequence.least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (!valid) {
            text += QChar(static_cast<char16_t>(0xDC00 + lead));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(c)) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(static_cast<char16_t>(c));
        }
        i += sequence.length;
    }
    return text;
}

QStringList ProgramArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeName(QByteArrayView(argv[i]));
    return arguments;
}

} // namespace zelmor::platform
