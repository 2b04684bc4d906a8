#include "io/errors.h"

#include "core/messages.h"

namespace zelmor {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A text about a path: the path goes in on Qt's side, so that a name that
// Windows allows but UTF-8 cannot hold (a lone half of a surrogate pair)
// shows as it was given.
QString AboutPath(std::string (*text)(std::string_view), const QString& path) { return FromUtf8(text("%1")).arg(path); }

} // namespace

QString FileErrorText(const platform::FileError& error, const QString& path)
{
    using Kind = platform::FileErrorKind;
    switch (error.Kind) {
    case Kind::NotFound:
        return QStringLiteral("File not found");
    case Kind::InvalidName:
        return FromUtf8(std::string(kInvalidFilename));
    case Kind::TooManyFiles:
        return QStringLiteral("Too many open files");
    case Kind::AccessDenied:
        return QStringLiteral("File access denied");
    case Kind::NotRegular:
        return NotARegularFile(path);
    case Kind::TooLarge:
        return TooLargeToLoad(path);
    case Kind::Other:
        break;
    }
    return IoErrorText(error.Code);
}

QString IoErrorText(int code) { return QStringLiteral("I/O error %1").arg(code); }

QString FileErrorText(int err, const QString& path) { return FileErrorText(platform::SystemError(err, path), path); }

Failure RefuseUnusablePath(const QString& path)
{
    if (const Refusal refused = RefuseUnusablePath(path.toStdString()))
        return FromUtf8(*refused);
    return std::nullopt;
}

QString NotARegularFile(const QString& path) { return AboutPath(NotARegularFileText, path); }

QString TooLargeToLoad(const QString& path) { return AboutPath(TooLargeToLoadText, path); }

QString Quoted(std::string_view utf8) { return FromUtf8(QuotedText(utf8)); }

QString InvalidInteger(const std::string& text) { return FromUtf8(InvalidIntegerText(text)); }

QString InvalidBoolean(const std::string& text) { return FromUtf8(InvalidBooleanText(text)); }

} // namespace zelmor
