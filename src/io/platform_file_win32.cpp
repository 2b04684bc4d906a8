#include "io/platform_file.h"

#include "io/file_names.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <windows.h>
#include <aclapi.h>
#include <shellapi.h>

namespace zelmor::platform {

namespace {

using Kind = FileErrorKind;

// How long an append waits for another one to let go of the file: 300 times
// 10 ms.
constexpr int kLockWaits = 300;
constexpr std::chrono::milliseconds kLockWait{10};
// Names a temporary file tries before it gives up.
constexpr int kAttempts = 100;
// The most one ReadFile or WriteFile call is asked to move.
constexpr DWORD kChunk = 1 << 20;

FileError Error(Kind kind, DWORD code = 0) { return {kind, static_cast<int>(code)}; }

// What a Windows error number means; the path plays no part on Windows.
FileError ErrorOf(DWORD code) { return SystemError(static_cast<int>(code), QString()); }

FileError LastError() { return ErrorOf(::GetLastError()); }

// The name as the wide-character calls take it: made whole as Windows makes
// it ("..", "." and the separators resolved, trailing dots and blanks gone),
// then marked to be taken as it stands, so that a path past the old limit of
// 260 characters works too.
std::wstring Wide(const QString& path)
{
    const std::wstring given = QDir::toNativeSeparators(path).toStdWString();
    std::wstring full(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = ::GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return given;
        if (length < full.size()) {
            full.resize(length);
            if (full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\"))
                return full;
            return full.starts_with(L"\\\\") ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
        }
        full.resize(length);
    }
    return given;
}

// A handle closed on every way out.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { Reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE)
    {
        if (Valid())
            ::CloseHandle(handle_);
        handle_ = handle;
    }
    // The error of a failed close, or 0; the handle is gone either way.
    DWORD Close()
    {
        const BOOL closed = ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        return closed ? 0 : ::GetLastError();
    }

private:
    HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE OpenHandle(const std::wstring& name, DWORD access, DWORD disposition, DWORD flags = FILE_ATTRIBUTE_NORMAL,
                  DWORD share = kShareAll)
{
    return ::CreateFileW(name.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

// Only a file on a disk holds a character or a report: not a console, a
// printer port or a pipe.
bool OnDisk(HANDLE handle) { return ::GetFileType(handle) == FILE_TYPE_DISK; }

// The folder a path names its file in, as written ("." for a bare name).
QString FolderOf(const QString& path)
{
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    if (separator >= 0)
        return separator == 0 || path[separator - 1] == u':' ? path.first(separator + 1) : path.first(separator);
    // "C:name" is in the current folder of drive C.
    return path.size() >= 2 && path[1] == u':' ? path.first(2) : QStringLiteral(".");
}

QString NameOf(const QString& path)
{
    const qsizetype separator = std::max({path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'), path.indexOf(u':')});
    return path.sliced(separator + 1);
}

// The file a name leads to once its links are followed, for a file that is
// there; the name as given otherwise.
QString FinalName(const QString& path)
{
    const Handle file(OpenHandle(Wide(path), 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    if (!file.Valid())
        return path;
    std::vector<wchar_t> name(MAX_PATH);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = ::GetFinalPathNameByHandleW(file.Get(), name.data(), static_cast<DWORD>(name.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return path;
        if (length < name.size())
            return QString::fromWCharArray(name.data(), static_cast<qsizetype>(length));
        name.resize(length + 1);
    }
    return path;
}

// Writes all of bytes; written counts what reached the file. The error of the
// write that failed, or 0.
DWORD WriteAll(HANDLE file, QByteArrayView bytes, qsizetype& written)
{
    written = 0;
    while (written < bytes.size()) {
        const auto want = static_cast<DWORD>(std::min<qsizetype>(kChunk, bytes.size() - written));
        DWORD wrote = 0;
        if (!::WriteFile(file, bytes.data() + written, want, &wrote, nullptr))
            return ::GetLastError();
        if (wrote == 0)
            return ERROR_WRITE_FAULT;
        written += wrote;
    }
    return 0;
}

// The folder as the start of a path in it.
QString InFolder(const QString& folder)
{
    return folder.endsWith(u'\\') || folder.endsWith(u'/') || folder.endsWith(u':') ? folder : folder + u'\\';
}

// The start of the name of the program's temporaries for the file name:
// ".NAME.", where NAME is the name's head only, within 200 UTF-16 units and
// 200 bytes of UTF-8, so that the temporary's name is never too long where
// the file's own name is not, on any file system (Wine's on Linux too).
// "zelmor-", RANDOM (a 64-bit random number in base 36, always thirteen
// digits) and ".tmp" follow: the program's name and the fixed length tell
// its own temporaries from a user's files of a like name (".NAME.kopia.tmp"),
// which are never removed.
QString TemporaryPrefix(const QString& name)
{
    qsizetype kept = std::min<qsizetype>(name.size(), 200);
    while (kept > 0 && (QStringView(name).first(kept).toUtf8().size() > 200 || name[kept - 1].isHighSurrogate()))
        --kept;
    return u'.' + name.first(kept) + QStringLiteral(".zelmor-");
}

constexpr qsizetype kRandomDigits = 13;

QString TemporaryName(const QString& name)
{
    return TemporaryPrefix(name) +
           QString::number(QRandomGenerator::global()->generate64(), 36).rightJustified(kRandomDigits, u'0') +
           QStringLiteral(".tmp");
}

// How old a temporary of the program's pattern must be before a save beside
// it may take it for one a killed save left: a live save holds its
// temporary open, shared with no one, except in the moment between closing
// it and renaming it, when it is never older than a moment.
constexpr ULONGLONG kStaleAfter = 10ULL * 60 * 10'000'000; // ten minutes in 100 ns units

// Removes the temporaries of the program's pattern for the file name in the
// folder that a killed save left: older than kStaleAfter, and held by no
// one, since a live save's own cannot be opened for removal. Best effort:
// what cannot be told apart stays.
void RemoveStaleTemporaries(const QString& folder, const QString& name)
{
    const QString prefix = TemporaryPrefix(name);
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Wide(InFolder(folder) + prefix + QStringLiteral("*.tmp")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) { return (ULONGLONG{time.dwHighDateTime} << 32) | time.dwLowDateTime; };
    do {
        const QString entry = QString::fromWCharArray(found.cFileName);
        // A time ahead of the clock is young too.
        if (entry.size() != prefix.size() + kRandomDigits + 4 || !entry.startsWith(prefix) ||
            !entry.endsWith(QStringLiteral(".tmp")) || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            ticks(found.ftLastWriteTime) + kStaleAfter > ticks(now))
            continue;
        const QStringView random = QStringView(entry).sliced(prefix.size(), kRandomDigits);
        const bool ours = std::all_of(random.begin(), random.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
        });
        if (ours)
            ::DeleteFileW(Wide(InFolder(folder) + entry).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// The access list (DACL) of one open file given to another, protected from
// its folder's inheritance as the first one is. The error, or 0. A file
// whose list may not be read (no READ_CONTROL) is refused rather than saved
// with its folder's list.
DWORD CopyAccessList(HANDLE from, HANDLE to)
{
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    DWORD error = ::GetSecurityInfo(from, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list, nullptr,
                                    &descriptor);
    if (error != ERROR_SUCCESS)
        return error;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION |
        ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    error = ::SetSecurityInfo(to, SE_FILE_OBJECT, what, nullptr, nullptr, list, nullptr);
    ::LocalFree(descriptor);
    return error;
}

} // namespace

FileError SystemError(int code, const QString&)
{
    switch (static_cast<DWORD>(code)) {
    case ERROR_FILE_NOT_FOUND:
        return Error(Kind::NotFound, ERROR_FILE_NOT_FOUND);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return Error(Kind::InvalidName, static_cast<DWORD>(code));
    case ERROR_TOO_MANY_OPEN_FILES:
        return Error(Kind::TooManyFiles, ERROR_TOO_MANY_OPEN_FILES);
    case ERROR_ACCESS_DENIED:
        return Error(Kind::AccessDenied, ERROR_ACCESS_DENIED);
    default:
        return Error(Kind::Other, static_cast<DWORD>(code));
    }
}

FileError FolderOpenedAsFile() { return Error(Kind::AccessDenied, ERROR_ACCESS_DENIED); }

FileResult ReadRegularFile(const QString& path, qint64 maxSize, QByteArray& bytes)
{
    bytes.clear();
    // A device such as COM1 could keep the reader waiting.
    if (NamesWindowsDevice(path))
        return Error(Kind::NotRegular);
    const Handle file(
        OpenHandle(Wide(path), GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN));
    if (!file.Valid())
        return LastError();
    if (!OnDisk(file.Get()))
        return Error(Kind::NotRegular);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.Get(), &size))
        return LastError();
    if (size.QuadPart > maxSize)
        return Error(Kind::TooLarge);
    bytes.reserve(size.QuadPart);
    // Until the end, also past the size read first, for a file that grows.
    std::vector<char> buffer(kChunk);
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(file.Get(), buffer.data(), kChunk, &read, nullptr))
            return LastError();
        if (read == 0)
            return std::nullopt;
        if (bytes.size() + read > maxSize)
            return Error(Kind::TooLarge);
        bytes.append(buffer.data(), read);
    }
}

namespace {

// Waits for other appends to the file to end, but not for ever.
FileResult Lock(HANDLE file)
{
    for (int waited = 0;; ++waited) {
        OVERLAPPED whole{};
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
            return std::nullopt;
        const DWORD error = ::GetLastError();
        // A file system without locks is written unlocked.
        if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION)
            return std::nullopt;
        if (error != ERROR_LOCK_VIOLATION || waited == kLockWaits)
            return ErrorOf(error);
        std::this_thread::sleep_for(kLockWait);
    }
}

// Takes a failed append's bytes out of the file again while it is locked,
// only when the file still ends with them; a file the append made is removed.
void TakeBack(HANDLE file, LARGE_INTEGER start, qsizetype written, bool created)
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size) || size.QuadPart != start.QuadPart + written)
        return;
    if (created && start.QuadPart == 0) {
        FILE_DISPOSITION_INFO remove{TRUE};
        if (::SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove))
            return;
    }
    FILE_END_OF_FILE_INFO end{start};
    ::SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
}

} // namespace

FileResult AppendToRegularFile(const QString& path, QByteArrayView bytes)
{
    if (NamesWindowsDevice(path))
        return Error(Kind::NotRegular);
    // A file the append makes may be removed again, so it is opened for
    // that; a file that is there is shared with other appends as it is.
    const std::wstring name = Wide(path);
    Handle file(OpenHandle(name, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING));
    bool created = false;
    for (int attempt = 0; !file.Valid() && ::GetLastError() == ERROR_FILE_NOT_FOUND && attempt < kAttempts; ++attempt) {
        file.Reset(OpenHandle(name, GENERIC_READ | GENERIC_WRITE | DELETE, CREATE_NEW));
        created = file.Valid();
        if (!created && ::GetLastError() == ERROR_FILE_EXISTS)
            file.Reset(OpenHandle(name, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING)); // made meanwhile
    }
    if (!file.Valid())
        return LastError();
    if (!OnDisk(file.Get()))
        return Error(Kind::NotRegular);
    if (FileResult error = Lock(file.Get()))
        return error;

    // Every byte of the append reaches the disk, or none stays.
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file.Get(), LARGE_INTEGER{}, &start, FILE_END))
        return LastError();
    qsizetype written = 0;
    DWORD error = WriteAll(file.Get(), bytes, written);
    if (error == 0 && !::FlushFileBuffers(file.Get()))
        error = ::GetLastError();
    if (error != 0) {
        TakeBack(file.Get(), start, written, created);
        return ErrorOf(error);
    }
    return std::nullopt;
}

// The temporary file beside the target: created exclusively, removed on
// every way out unless it has taken the target's name.
struct AtomicFile::Temporary {
    std::wstring target;  // the file to replace, its links followed
    QString folder, name; // the target's folder and name, as the temporaries are named
    std::wstring path;
    Handle file;
    FileResult failed; // the first write that failed

    ~Temporary()
    {
        file.Reset();
        if (!path.empty())
            ::DeleteFileW(path.c_str());
    }

    // Makes the temporary beside the target; the error of the failed
    // create, or 0.
    DWORD Create()
    {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const std::wstring candidate = Wide(InFolder(folder) + TemporaryName(name));
            // Shared with no one while it lives: a later save cannot remove
            // it as a stale one until this handle is closed. WRITE_DAC gives
            // it the replaced file's access list.
            file.Reset(OpenHandle(candidate, GENERIC_WRITE | WRITE_DAC, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, 0));
            if (file.Valid()) {
                path = candidate;
                return 0;
            }
            if (::GetLastError() != ERROR_FILE_EXISTS)
                return ::GetLastError();
        }
        return ERROR_FILE_EXISTS;
    }
};

AtomicFile::AtomicFile() = default;
AtomicFile::~AtomicFile() = default;

FileResult AtomicFile::Open(const QString& path)
{
    temporary_.reset();
    if (NamesWindowsDevice(path))
        return Error(Kind::NotRegular);
    const QString target = FinalName(path);
    const QString name = NameOf(target);
    if (name.isEmpty())
        return FolderOpenedAsFile();

    // Only a regular file that may be written is replaced: a read-only file
    // stays, though the folder would allow the rename.
    const std::wstring wide = Wide(target);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return FolderOpenedAsFile();
        Handle existing(OpenHandle(wide, GENERIC_WRITE | READ_CONTROL, OPEN_EXISTING));
        if (!existing.Valid())
            existing.Reset(OpenHandle(wide, GENERIC_WRITE, OPEN_EXISTING));
        if (!existing.Valid())
            return LastError();
        if (!OnDisk(existing.Get()))
            return Error(Kind::NotRegular);
        auto temporary = std::make_unique<Temporary>();
        temporary->target = wide;
        temporary->folder = FolderOf(target);
        temporary->name = name;
        if (const DWORD error = temporary->Create())
            return ErrorOf(error);
        // The temporary took its folder's inherited access list; the file
        // keeps its own, so that a save never opens it to more users.
        if (const DWORD error = CopyAccessList(existing.Get(), temporary->file.Get()))
            return ErrorOf(error);
        temporary_ = std::move(temporary);
        return std::nullopt;
    }
    auto temporary = std::make_unique<Temporary>();
    temporary->target = wide;
    temporary->folder = FolderOf(target);
    temporary->name = name;
    if (const DWORD error = temporary->Create())
        return ErrorOf(error);
    temporary_ = std::move(temporary);
    return std::nullopt;
}

FileResult AtomicFile::Write(QByteArrayView bytes)
{
    if (!temporary_)
        return Error(Kind::Other, ERROR_INVALID_HANDLE);
    if (temporary_->failed)
        return temporary_->failed;
    qsizetype written = 0;
    if (const DWORD error = WriteAll(temporary_->file.Get(), bytes, written))
        temporary_->failed = ErrorOf(error);
    return temporary_->failed;
}

FileResult AtomicFile::Commit()
{
    if (!temporary_)
        return Error(Kind::Other, ERROR_INVALID_HANDLE);
    Temporary& temporary = *temporary_;
    if (temporary.failed)
        return temporary.failed;
    if (!::FlushFileBuffers(temporary.file.Get()))
        return LastError();
    if (const DWORD error = temporary.file.Close())
        return ErrorOf(error);
    if (!::MoveFileExW(temporary.path.c_str(), temporary.target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastError();
    temporary.path.clear(); // it has the target's name now: nothing to remove
    RemoveStaleTemporaries(temporary.folder, temporary.name);
    temporary_.reset();
    return std::nullopt;
}

FileKind KindOf(const QString& path)
{
    if (NamesWindowsDevice(path))
        return FileKind::Other;
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FileKind::Missing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::Regular;
}

bool SameFile(const QString& a, const QString& b)
{
    const auto identity = [](const QString& path, BY_HANDLE_FILE_INFORMATION& info) {
        const Handle file(OpenHandle(Wide(path), 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
        return file.Valid() && ::GetFileInformationByHandle(file.Get(), &info);
    };
    BY_HANDLE_FILE_INFORMATION first{}, second{};
    return !NamesWindowsDevice(a) && !NamesWindowsDevice(b) && identity(a, first) && identity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

// Windows' names are UTF-16 text: as bytes they are its UTF-8.
QByteArray EncodeName(const QString& path) { return path.toUtf8(); }

QString DecodeName(QByteArrayView name) { return QString::fromUtf8(name); }

// The wide command line, not argv: argv holds the names in the ANSI code
// page, where "postać.tmr" may not fit.
QStringList ProgramArguments(int, const char* const*)
{
    QStringList arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    ::LocalFree(wide);
    return arguments;
}

} // namespace zelmor::platform
