#include "look.h"

namespace zelmor {

QString ApplicationTitle() { return QStringLiteral("Tarvin: Mirolta - Zelmor"); }

QFont SheetFont(bool bold, qreal scale)
{
    // Liberation Sans ships with the program's dependencies; Qt falls back to
    // the nearest sans serif where it is missing.
    QFont font(QStringLiteral("Liberation Sans"), 8, bold ? QFont::Bold : QFont::Normal);
    font.setPointSizeF(8 * scale);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace zelmor
