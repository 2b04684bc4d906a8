#pragma once

#include "core/layout_table.h"

#include <QPainter>
#include <QPixmap>

namespace zelmor {

// The pictures of the main window, drawn by the program itself. The button
// glyphs are drawn afresh at each zoom scale, GlyphSize(scale) pixels large.
QSize GlyphSize(qreal scale);
QPixmap PrinterGlyph(qreal scale); // GDrukuj
QPixmap FloppyGlyph(qreal scale);  // Gzapisz
QPixmap PdfGlyph(qreal scale);     // GPdf
QPixmap NewPageGlyph(qreal scale); // BitBtn1

// The picture of a glyph of the layout table.
QPixmap GlyphPixmap(layout::Glyph glyph, qreal scale);

} // namespace zelmor
