#pragma once

#include <QString>
#include <QStringView>

namespace zelmor {

// The name assistive technology gives the sheet's control of this objectName,
// as the core names it from the layout table (core/accessible_names.h). Empty
// for a name the table does not know as a control.
QString ControlName(QStringView objectName);

} // namespace zelmor
