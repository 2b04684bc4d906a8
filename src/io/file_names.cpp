#include "file_names.h"

#include <utility>

namespace zelmor {

QString SafeFileName(QString name)
{
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'_';
    return name;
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
