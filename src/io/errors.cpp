#include "errors.h"

#include "file_names.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace zelmor {

namespace {

// Whether the folder the path names its file in is there, asked of the system
// with the folder as written: "a/missing/../x" has no folder, since the
// system cannot pass through "missing".
bool FolderExists(const QString& path)
{
    const QByteArray folder = FolderAsWritten(QFile::encodeName(path));
    struct ::stat status {};
    return ::stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

const QString kInvalidFilename = QStringLiteral("Invalid filename");

} // namespace

QString FileErrorText(int err, const QString& path)
{
    switch (err) {
    case ENOENT:
        // A missing folder on the way is a bad name, a missing file is not found.
        return FolderExists(path) ? QStringLiteral("File not found") : kInvalidFilename;
    case ENOTDIR:
    case ENAMETOOLONG:
        return kInvalidFilename;
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(err);
    }
}

Failure RefuseUnusablePath(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return kInvalidFilename;
    return std::nullopt;
}

QString NotARegularFile(const QString& path) { return QStringLiteral("'%1' nie jest zwykłym plikiem").arg(path); }

QString Quoted(std::string_view utf8)
{
    constexpr int kLongest = 100;
    // The byte where character 101 starts, if there is one.
    int characters = 0;
    size_t end = 0;
    for (; end < utf8.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80;
        if (starts && ++characters > kLongest)
            break;
    }
    const QString head = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(end));
    return end < utf8.size() ? head + u'…' : head;
}

QString InvalidInteger(const std::string& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(Quoted(text));
}

QString InvalidBoolean(const std::string& text)
{
    return QStringLiteral("'%1' is not a valid boolean value").arg(Quoted(text));
}

} // namespace zelmor
