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

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

namespace {

// How old a temporary of the program's pattern must be before a save beside
// it may take it for one a crashed save left: a live save holds its
// temporary locked, and only in the moment between making it and locking it
// could a younger one be live.
constexpr std::chrono::minutes kStaleAfter{10};

// ".NAME.zelmor-RANDOM.tmp": the name of the program's temporary beside
// the file NAME, where RANDOM is a 64-bit random number in base 36, always
// thirteen digits. The program's name and the fixed length tell its own
// temporaries from a user's files of a like name (".NAME.kopia.tmp"), which
// are never removed. Only the name's head is used, so that the temporary's
// name is never too long where the file's own is not.
QByteArray TemporaryPrefix(const QByteArray& name)
{
    return '.' + name.first(std::min<qsizetype>(name.size(), 200)) + ".zelmor-";
}

constexpr qsizetype kRandomDigits = 13;

QByteArray TemporaryName(const QByteArray& name)
{
    return TemporaryPrefix(name) +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36).rightJustified(kRandomDigits, '0') + ".tmp";
}

bool IsTemporaryOf(const QByteArray& entry, const QByteArray& prefix)
{
    if (entry.size() != prefix.size() + kRandomDigits + 4 || !entry.startsWith(prefix) || !entry.endsWith(".tmp"))
        return false;
    const QByteArrayView random = QByteArrayView(entry).sliced(prefix.size(), kRandomDigits);
    return std::all_of(random.begin(), random.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// Removes the temporaries of the program's pattern for the file name in the
// folder that a save killed part way has left: older than kStaleAfter and
// locked by no one (a lock dies with its process). Another program's live
// save keeps its own. Best effort: what cannot be told apart stays.
void RemoveStaleTemporaries(int folder, const QByteArray& name)
{
    DIR* listing = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing == nullptr)
        return;
    const QByteArray prefix = TemporaryPrefix(name);
    const auto staleBefore = std::chrono::system_clock::now() - kStaleAfter;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (!IsTemporaryOf(entryName, prefix))
            continue;
        const Descriptor fd(
            ::openat(folder, entryName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct ::stat status {};
        struct ::stat named {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
            std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec) >= staleBefore ||
            ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::fstatat(folder, entryName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == status.st_dev && named.st_ino == status.st_ino)
            ::unlinkat(folder, entryName.constData(), 0);
    }
    ::closedir(listing);
}

// The access control list a file carries of its own, as an extended attribute.
constexpr char kAccessList[] = "system.posix_acl_access";

// The extended attributes of one file given to another, the access control
// list among them, as far as the system lets: a name the file system or the
// user's rights refuse (trusted.*, another user's security label) is left
// out, and the save goes on. The new file has an access list only when the
// old one has (or cannot be read): one it took from its folder's default
// list is removed, so that a save never opens a file to more users than the
// file itself did. from is -1 when the old file cannot be opened.
void CopyAttributes(int from, int to)
{
    ssize_t size = from < 0 ? -1 : ::flistxattr(from, nullptr, 0);
    QByteArray names(std::max<ssize_t>(size, 0), '\0');
    if (size > 0)
        size = ::flistxattr(from, names.data(), static_cast<size_t>(names.size()));
    names.truncate(std::max<ssize_t>(size, 0));
    const QList<QByteArray> attributes = names.split('\0');
    if (!attributes.contains(kAccessList))
        ::fremovexattr(to, kAccessList);
    for (const QByteArray& attribute : attributes) {
        if (attribute.isEmpty())
            continue;
        const ssize_t length = ::fgetxattr(from, attribute.constData(), nullptr, 0);
        if (length < 0)
            continue;
        QByteArray value(length, '\0');
        const ssize_t read = ::fgetxattr(from, attribute.constData(), value.data(), static_cast<size_t>(value.size()));
        if (read >= 0)
            ::fsetxattr(to, attribute.constData(), value.constData(), static_cast<size_t>(read), 0);
    }
}

// The folder a save works in, opened once: every call of the save names its
// file relative to it, so that a path of any length the system accepts
// saves. Opened for reading, to be synced; a folder that may be written and
// not read is opened as a place only, and its renames are not synced.
int OpenFolder(const QByteArray& folder, bool& syncable)
{
    int fd = OpenFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    syncable = fd >= 0;
    if (fd < 0 && errno == EACCES)
        fd = OpenFile(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

} // namespace

// The new file, made in the target's folder. Where the file system can, it
// has no name until it is whole (O_TMPFILE): a crash while it is written
// leaves nothing, and only one between linking it to a temporary name and
// the rename over an existing target leaves it, whole and unlocked. Else it
// is a named temporary, locked while it lives. A later save beside either
// removes it once it is stale. Removed on every way out unless it has taken the
// target's name.
struct AtomicFile::Temporary {
    QByteArray target; // the file to replace, its links followed
    QByteArray name;   // its last name, in the folder
    Descriptor folder;
    bool folderSyncable = false;
    Descriptor fd;
    QByteArray path;   // the named temporary's name in the folder; empty while it has none
    FileResult failed; // the first write that failed

    ~Temporary()
    {
        fd.Reset();
        if (!path.isEmpty())
            ::unlinkat(folder.Get(), path.constData(), 0);
    }

    // The descriptor's own file through /proc, for linkat to give it a name.
    QByteArray Unnamed() const { return "/proc/self/fd/" + QByteArray::number(fd.Get()); }

    // errno of the failed create, or 0.
    int Create(mode_t mode)
    {
        fd.Reset(::openat(folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        struct ::stat status {};
        if (fd.Get() >= 0 && ::stat(Unnamed().constData(), &status) == 0)
            return Lock();
        // No O_TMPFILE on this file system (or no /proc to name the file):
        // a named temporary.
        if (fd.Get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
        fd.Reset();
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const QByteArray candidate = TemporaryName(name);
            fd.Reset(::openat(folder.Get(), candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (fd.Get() >= 0) {
                path = candidate;
                return Lock();
            }
            if (errno != EEXIST && errno != EINTR)
                return errno;
        }
        return EEXIST;
    }

    // Held until the file has the target's name, so that no other save
    // takes the temporary for a stale one; a file system without locks
    // goes without.
    int Lock()
    {
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0 || errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS)
            return 0;
        return errno;
    }

    // Gives the whole file the target's name: a named temporary by a
    // rename; an unnamed one by a link, straight to the target's name when
    // that is free, or else to a temporary name first and then by a rename
    // over the target, since a link never replaces a file. errno, or 0.
    int TakeTargetName()
    {
        if (path.isEmpty()) {
            if (::linkat(AT_FDCWD, Unnamed().constData(), folder.Get(), name.constData(), AT_SYMLINK_FOLLOW) == 0)
                return 0;
            if (errno != EEXIST)
                return errno;
            for (int attempt = 0; path.isEmpty() && attempt < kAttempts; ++attempt) {
                const QByteArray candidate = TemporaryName(name);
                if (::linkat(AT_FDCWD, Unnamed().constData(), folder.Get(), candidate.constData(), AT_SYMLINK_FOLLOW) ==
                    0)
                    path = candidate;
                else if (errno != EEXIST)
                    return errno;
            }
            if (path.isEmpty())
                return EEXIST;
        }
        if (::renameat(folder.Get(), path.constData(), folder.Get(), name.constData()) != 0)
            return errno;
        path.clear(); // it has the target's name now: nothing to remove
        return 0;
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
    temporary->name = target.sliced(target.lastIndexOf('/') + 1);
    const QByteArray& name = temporary->name;
    if (name.isEmpty())
        return FolderOpenedAsFile();
    temporary->folder.Reset(OpenFolder(FolderAsWritten(target), temporary->folderSyncable));
    if (temporary->folder.Get() < 0)
        return ErrorAt(errno, target);
    const int folder = temporary->folder.Get();

    // The new file takes the old one's owner, group, permissions and
    // extended attributes (its access control list among them); a new one
    // gets what the user's umask leaves of rw for all. A file that may not
    // be written is not replaced, though the folder would allow the rename,
    // and only a regular file is replaced: a rename onto a device would put
    // a file in its place.
    struct ::stat status {};
    const bool exists = ::fstatat(folder, name.constData(), &status, 0) == 0;
    if (exists) {
        if (S_ISDIR(status.st_mode))
            return FolderOpenedAsFile();
        if (!S_ISREG(status.st_mode))
            return Error(Kind::NotRegular);
        if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0)
            return ErrorAt(errno, target);
    } else if (errno != ENOENT) {
        return ErrorAt(errno, target);
    }
    if (const int err = temporary->Create(exists ? 0600 : 0666))
        return ErrorAt(err, target);
    if (exists) {
        // Only root may give a file away; anyone else's replaced file is
        // theirs already, or stays with them as far as the group allows.
        if (::fchown(temporary->fd.Get(), status.st_uid, status.st_gid) != 0 && errno != EPERM)
            return ErrorAt(errno, target);
        // A file that may be written and not read keeps what it can.
        Descriptor old(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (old.Get() < 0)
            old.Reset(::openat(folder, name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        CopyAttributes(old.Get(), temporary->fd.Get());
        // The mode last: with the access list settled it is the old file's
        // own, the list's mask included.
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
    // A second descriptor holds the file and its lock until it has its
    // name, while the close of the first one is checked.
    const int held = ::fcntl(temporary.fd.Get(), F_DUPFD_CLOEXEC, 0);
    if (held < 0)
        return ErrorAt(errno, temporary.target);
    const int closed = temporary.fd.Close();
    temporary.fd.Reset(held);
    if (closed != 0)
        return ErrorAt(closed, temporary.target);
    if (const int err = temporary.TakeTargetName())
        return ErrorAt(err, temporary.target);
    temporary.fd.Reset();
    if (temporary.folderSyncable && ::fsync(temporary.folder.Get()) != 0 && errno != EINVAL)
        return ErrorAt(errno, FolderAsWritten(temporary.target));
    RemoveStaleTemporaries(temporary.folder.Get(), temporary.name);
    temporary_.reset();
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
