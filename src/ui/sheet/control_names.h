#pragma once

#include <QString>
#include <QStringView>

namespace zelmor {

// The name assistive technology gives the sheet's control of this objectName,
// all from the layout table: the control's own caption or captions ("Szyb.
// marszu [km]"), after its group's heading ("Języki, wsp.", "Obrona
// Magiczna, C"); a slot's group and number ("Rzemiosło 1", its level
// "Rzemiosło 1, poziom"); a button's caption or, for a glyph, its tooltip. A
// spinner's arrows go by the name of their value box. The colon that ends a
// caption before its box is left out. Empty for a name the table does not
// know.
QString ControlName(QStringView objectName);

} // namespace zelmor
