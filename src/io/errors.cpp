#include "errors.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace zelmor {

QString FileErrorText(int err, const QString& path)
{
    switch (err) {
    case ENOENT:
        // A missing folder on the way is a bad name, a missing file is not found.
        return QFileInfo(path).absoluteDir().exists() ? QStringLiteral("File not found")
                                                      : QStringLiteral("Invalid filename");
    case ENOTDIR:
    case ENAMETOOLONG:
        return QStringLiteral("Invalid filename");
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

QString InvalidInteger(const std::string& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(QString::fromStdString(text));
}

QString InvalidBoolean(const std::string& text)
{
    return QStringLiteral("'%1' is not a valid boolean value").arg(QString::fromStdString(text));
}

} // namespace zelmor
