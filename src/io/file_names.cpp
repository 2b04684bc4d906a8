#include "io/file_names.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace zelmor {

namespace {

// Besides the control characters: what Windows refuses in a name, and the
// folder separators of both systems.
constexpr std::u16string_view kForbidden = u"/\\:*?\"<>|";

// The longest name Linux takes, in bytes; Windows' 255 UTF-16 units are never
// more.
constexpr qsizetype kNameMaxBytes = 255;

// An extension up to this long survives the cut of an overlong name.
constexpr qsizetype kKeptExtension = 16;

bool Forbidden(QStringView name, qsizetype i)
{
    const QChar c = name[i];
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || kForbidden.find(c.unicode()) != std::u16string_view::npos)
        return true;
    if (c.isHighSurrogate())
        return i + 1 == name.size() || !name[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !name[i - 1].isHighSurrogate();
    return false;
}

bool IsDevice(QStringView base)
{
    constexpr std::array<std::u16string_view, 6> kWords = {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"};
    for (const std::u16string_view word : kWords)
        if (base.compare(QStringView(word), Qt::CaseInsensitive) == 0)
            return true;
    // COM and LPT with one digit, the superscripts 1 to 3 counted.
    constexpr std::u16string_view kDigits = u"0123456789¹²³";
    return base.size() == 4 && kDigits.find(base[3].unicode()) != std::u16string_view::npos &&
           (base.first(3).compare(u"COM", Qt::CaseInsensitive) == 0 ||
            base.first(3).compare(u"LPT", Qt::CaseInsensitive) == 0);
}

// Where the part of a name that Windows compares with its devices ends: at
// the first dot, blanks before it aside.
qsizetype DeviceWordEnd(QStringView name)
{
    const qsizetype dot = name.indexOf(u'.');
    qsizetype end = dot < 0 ? name.size() : dot;
    while (end > 0 && name[end - 1] == u' ')
        --end;
    return end;
}

// The longest leading part of text whose UTF-8 takes at most bytes, never
// half a character.
QStringView LeadingBytes(QStringView text, qsizetype bytes)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t u = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const qsizetype size = u < 0x80 ? 1 : u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
        if (size > bytes)
            break;
        bytes -= size;
        i += pair ? 2 : 1;
    }
    return text.first(i);
}

void Shorten(QString& name, qsizetype bytes)
{
    if (name.toUtf8().size() <= bytes)
        return;
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool keepExtension = dot > 0 && name.size() - dot <= kKeptExtension;
    const QString extension = keepExtension ? name.mid(dot) : QString();
    const QStringView stem = QStringView(name).first(keepExtension ? dot : name.size());
    name = LeadingBytes(stem, bytes - extension.toUtf8().size()).toString() + extension;
}

void DropTrailingDotsAndBlanks(QString& name)
{
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("_");
}

} // namespace

QString SafeFileName(QString name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (Forbidden(name, i))
            name[i] = u'_';
    // One byte kept free for the mark a device name gets.
    Shorten(name, kNameMaxBytes - 1);
    DropTrailingDotsAndBlanks(name);
    const qsizetype end = DeviceWordEnd(name);
    if (IsDevice(QStringView(name).first(end)))
        name.insert(end, u'_');
    return name;
}

bool NamesWindowsDevice(QStringView path)
{
    const QStringView name = path.sliced(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    return IsDevice(name.first(DeviceWordEnd(name)));
}

QString ProposedFileName(const Sheet& sheet, QStringView extension)
{
    QString name = QString::fromStdString(sheet.Eimie) + u'-' + QString::fromStdString(sheet.ERasa) + u'.';
    name += extension;
    return SafeFileName(std::move(name));
}

QByteArray FolderAsWritten(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.first(slash);
}

} // namespace zelmor
