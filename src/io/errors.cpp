#include "io/errors.h"

namespace zelmor {

namespace {

const QString kInvalidFilename = QStringLiteral("Invalid filename");

} // namespace

QString FileErrorText(const platform::FileError& error, const QString& path)
{
    using Kind = platform::FileErrorKind;
    switch (error.Kind) {
    case Kind::NotFound:
        return QStringLiteral("File not found");
    case Kind::InvalidName:
        return kInvalidFilename;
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
    if (path.isEmpty() || path.contains(QChar(0)))
        return kInvalidFilename;
    return std::nullopt;
}

QString NotARegularFile(const QString& path) { return QStringLiteral("'%1' nie jest zwykłym plikiem").arg(path); }

QString TooLargeToLoad(const QString& path) { return QStringLiteral("'%1' jest za duży na plik postaci").arg(path); }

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
