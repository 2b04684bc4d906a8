#pragma once
// The system's file calls, behind one small interface: everything above it
// (the character file, the report file, the PDF, the command line) is the
// same on every system. platform_file_posix.cpp implements it for Linux and
// the other POSIX systems, platform_file_win32.cpp for Windows; CMake picks
// the implementation.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace zelmor::platform {

// Why a file call failed, as far as the error texts tell failures apart.
// Code is the system's own error number (errno on POSIX, GetLastError() on
// Windows), which "I/O error %d" shows.
enum class FileErrorKind {
    NotFound,     // the file is not there, in a folder that is
    InvalidName,  // a folder on the way is missing, or no file can have the name
    TooManyFiles, // the process may open no more files
    AccessDenied, // no rights to the file or its folder
    NotRegular,   // a device, a pipe, a socket: nothing a character or report lives in
    TooLarge,     // past the cap the reader was given
    Other,        // anything else, told by its code
};
struct FileError {
    FileErrorKind Kind = FileErrorKind::Other;
    int Code = 0;
    bool operator==(const FileError&) const = default;
};

// Nothing on success.
using FileResult = std::optional<FileError>;

// What a failed call's error number means for path, the file that was asked
// for (a missing file and a missing folder on its way share one number).
FileError SystemError(int code, const QString& path);

// What the system says of a folder opened as a file.
FileError FolderOpenedAsFile();

// The bytes of the regular file at path, when it holds at most maxSize of
// them. Does not wait for a device or a pipe (refused as NotRegular) and ends
// a read that makes no progress with its error.
[[nodiscard]] FileResult ReadRegularFile(const QString& path, qint64 maxSize, QByteArray& bytes);

// Adds bytes after the last byte of the regular file at path, creating it
// when missing; a link is followed, also to a file it names that is not there
// yet. Does not wait for a device or a pipe (refused as NotRegular). Holds the
// file locked against other appends while it writes and syncs; on a failure it
// takes back what it wrote, unless another writer has added bytes after them,
// and removes a file it created.
[[nodiscard]] FileResult AppendToRegularFile(const QString& path, QByteArrayView bytes);

// A file replaced whole or not at all: the bytes go to a new file in the
// target's folder, are synced to the disk, take the target's name by a
// rename, and the folder is synced so that the rename holds. On Linux the new
// file has no name while it is written (O_TMPFILE), so a crash then leaves
// nothing; but a name cannot replace a file in one step, so over an existing
// target it is linked to a temporary name and renamed, and a kill in that
// moment leaves the whole new file under the temporary name. Where the file
// system has no nameless files, and on Windows, it is a named temporary for
// the whole save. A temporary is named ".NAME.zelmor-RANDOM.tmp" beside the
// target (RANDOM: thirteen of 0-9a-z), and the next save of NAME removes the
// temporaries of exactly that form that a killed save left (stale ones only:
// held by no live save, ten minutes old); nothing else is removed. On POSIX
// systems every call is made relative to the folder, so a path of any length
// the system takes saves. A link is followed, also to a file it names that
// is not there yet, and stays a link. A replaced file keeps its owner, group,
// mode, extended attributes and its own access control list where the
// system allows, and takes none from its folder: a save never opens a file
// to more users. A second hard link to it keeps the old bytes, as the new
// file is a file of its own. Until Commit succeeds the target is untouched,
// and a file that is dropped uncommitted leaves nothing behind.
class AtomicFile {
public:
    AtomicFile();
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Refuses a target that may not be written, a folder, a device or a pipe
    // (NotRegular); otherwise makes the temporary file.
    [[nodiscard]] FileResult Open(const QString& path);
    // After a successful Open; a failed write makes Commit fail too.
    [[nodiscard]] FileResult Write(QByteArrayView bytes);
    [[nodiscard]] FileResult Commit();

private:
    struct Temporary;
    std::unique_ptr<Temporary> temporary_;
};

// What a path names, its links followed.
enum class FileKind { Missing, Regular, Folder, Other };
FileKind KindOf(const QString& path);

// Whether two paths name one and the same existing file, however they spell
// it and through whatever links.
bool SameFile(const QString& a, const QString& b);

// A path's name as the system takes it. The system's names are bytes:
// UTF-8 text, where a byte that is not part of UTF-8 stands in the text as
// the lone surrogate U+DC00 + byte (as DecodeName makes it), so that any
// name comes back byte for byte.
QByteArray EncodeName(const QString& path);
QString DecodeName(QByteArrayView name);

// The program's arguments, the first being the program itself, each decoded
// as DecodeName decodes a name: a file name given on the command line is
// used as the bytes given.
QStringList ProgramArguments(int argc, const char* const* argv);

} // namespace zelmor::platform
