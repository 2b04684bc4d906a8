/*
 * Turns an objectName into the spoken name from the core's layout table.
 */
#include "ui/sheet/control_names.h"

#include "core/accessible_names.h"
#include "ui/common/utf8_text.h"

#include <QByteArray>

#include <string_view>

namespace zelmor {

QString ControlName(QStringView objectName)
{
    // The table is looked up by bytes; its answer is read as UTF-8.
    const QByteArray latin = objectName.toLatin1();
    const std::string_view name = layout::AccessibleName({latin.constData(), static_cast<size_t>(latin.size())});
    return FromUtf8(name);
}

} // namespace zelmor
