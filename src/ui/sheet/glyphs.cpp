#include "ui/sheet/glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace zelmor {

namespace {

QPixmap Blank(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A white sheet from left to right on the glyphs' 16-unit grid, its top right
// corner folded down by fold units.
void FoldedPage(QPainter& p, int left, int right, int fold)
{
    QPainterPath page;
    page.moveTo(left, 1);
    page.lineTo(right - fold, 1);
    page.lineTo(right, 1 + fold);
    page.lineTo(right, 15);
    page.lineTo(left, 15);
    page.closeSubpath();
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawPolyline(QPolygon({{right - fold, 1}, {right - fold, 1 + fold}, {right, 1 + fold}}));
}

} // namespace

QSize GlyphSize(qreal scale)
{
    const int side = qRound(16 * scale);
    return {side, side};
}

QPixmap PrinterGlyph(qreal scale)
{
    QPixmap pixmap = Blank(GlyphSize(scale));
    QPainter p(&pixmap);
    p.scale(scale, scale);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5); // paper going in
    p.setBrush(QColor(0xa8, 0xa8, 0xa8));
    p.drawRect(1, 6, 14, 6); // body
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5); // printed sheet
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawLine(5, 12, 10, 12);
    p.drawLine(5, 14, 9, 14);
    p.setPen(QColor(0x00, 0xa0, 0x00));
    p.drawPoint(13, 8); // power light
    return pixmap;
}

QPixmap FloppyGlyph(qreal scale)
{
    QPixmap pixmap = Blank(GlyphSize(scale));
    QPainter p(&pixmap);
    p.scale(scale, scale);
    QPainterPath body; // a square with the top right corner cut
    body.moveTo(1, 1);
    body.lineTo(13, 1);
    body.lineTo(15, 3);
    body.lineTo(15, 15);
    body.lineTo(1, 15);
    body.closeSubpath();
    p.setPen(QColor(0x10, 0x10, 0x40));
    p.setBrush(QColor(0x30, 0x40, 0x90));
    p.drawPath(body);
    p.setBrush(QColor(0xc8, 0xc8, 0xc8));
    p.drawRect(4, 1, 8, 5); // metal shutter
    p.setBrush(QColor(0x30, 0x40, 0x90));
    p.drawRect(9, 2, 2, 3); // shutter window
    p.setBrush(Qt::white);
    p.drawRect(3, 9, 10, 6); // label
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(5, 11, 11, 11);
    p.drawLine(5, 13, 11, 13);
    return pixmap;
}

QPixmap PdfGlyph(qreal scale)
{
    QPixmap pixmap = Blank(GlyphSize(scale));
    QPainter p(&pixmap);
    p.scale(scale, scale);
    FoldedPage(p, 2, 14, 4);
    p.setPen(QColor(0x80, 0x80, 0x80)); // lines of text
    p.drawLine(4, 4, 8, 4);
    p.drawLine(4, 13, 12, 13);
    p.setPen(QColor(0x90, 0x10, 0x10)); // the red band a PDF is known by
    p.setBrush(QColor(0xc8, 0x20, 0x20));
    p.drawRect(0, 7, 13, 4);
    p.setPen(Qt::white);
    p.drawLine(2, 9, 3, 9); // three white marks for the letters
    p.drawLine(5, 9, 7, 9);
    p.drawLine(9, 9, 11, 9);
    return pixmap;
}

QPixmap NewPageGlyph(qreal scale)
{
    QPixmap pixmap = Blank(GlyphSize(scale));
    QPainter p(&pixmap);
    p.scale(scale, scale);
    FoldedPage(p, 3, 13, 3);
    p.setPen(QColor(0xd0, 0xa0, 0x00)); // a spark: the page is new
    p.drawLine(1, 8, 5, 8);
    p.drawLine(3, 6, 3, 10);
    return pixmap;
}

QPixmap GlyphPixmap(layout::Glyph glyph, qreal scale)
{
    switch (glyph) {
    case layout::Glyph::Printer:
        return PrinterGlyph(scale);
    case layout::Glyph::Floppy:
        return FloppyGlyph(scale);
    case layout::Glyph::Pdf:
        return PdfGlyph(scale);
    case layout::Glyph::NewPage:
        return NewPageGlyph(scale);
    }
    return {};
}

} // namespace zelmor
