#include "io/file_names.h"

#include "core/file_names.h"

namespace zelmor {

namespace {

std::string Utf8(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

// A lone half of a surrogate pair becomes "?" on its way to UTF-8, and so "_".
QString SafeFileName(QString name) { return QString::fromStdString(SafeFileName(Utf8(name))); }

bool NamesWindowsDevice(QStringView path) { return NamesWindowsDevice(Utf8(path)); }

QString ProposedFileName(const Sheet& sheet, QStringView extension)
{
    return QString::fromStdString(ProposedFileName(sheet, Utf8(extension)));
}

QByteArray FolderAsWritten(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.first(slash);
}

} // namespace zelmor
