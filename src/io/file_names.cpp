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

} // namespace zelmor
