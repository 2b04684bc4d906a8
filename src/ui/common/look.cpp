#include "ui/common/look.h"

#include <QStringList>

namespace zelmor {

QString ApplicationTitle() { return QStringLiteral("Tarvin: Mirolta - Zelmor"); }

QFont SheetFont(bool bold, qreal scale)
{
    // Liberation Sans ships with the program's dependencies on Linux; Windows
    // has Arial, whose widths are the same. Named, not left to the style
    // hint: the offscreen platform that draws a PDF's sheet on Windows reads
    // the fonts folder and knows no fallback for a style.
    QFont font({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, -1, bold ? QFont::Bold : QFont::Normal);
    font.setPointSizeF(8 * scale);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace zelmor
