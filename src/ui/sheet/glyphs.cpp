#include "ui/sheet/glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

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

void PaintEmblem(QPainter& p, const QRectF& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.topLeft());
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal line = h / 140; // the line widths were chosen for 140 pixels

    // A heater shield: flat top, sides curving to a point.
    const QRectF shield(w * 0.08, h * 0.12, w * 0.84, h * 0.80);
    QPainterPath outline;
    outline.moveTo(shield.left(), shield.top());
    outline.lineTo(shield.right(), shield.top());
    outline.lineTo(shield.right(), shield.top() + shield.height() * 0.38);
    outline.cubicTo(shield.right(), shield.top() + shield.height() * 0.75, shield.center().x() + shield.width() * 0.2,
                    shield.bottom() - shield.height() * 0.08, shield.center().x(), shield.bottom());
    outline.cubicTo(shield.center().x() - shield.width() * 0.2, shield.bottom() - shield.height() * 0.08, shield.left(),
                    shield.top() + shield.height() * 0.75, shield.left(), shield.top() + shield.height() * 0.38);
    outline.closeSubpath();
    QLinearGradient field(shield.topLeft(), shield.bottomRight());
    field.setColorAt(0, QColor(0x8a, 0x1c, 0x1c));
    field.setColorAt(1, QColor(0x4a, 0x0c, 0x0c));
    p.setPen(QPen(QColor(0xc9, 0xa2, 0x27), 3 * line));
    p.setBrush(field);
    p.drawPath(outline);

    // Two crossed swords in gold over the field.
    const QPointF mid = shield.center() + QPointF(0, -shield.height() * 0.05);
    const qreal blade = shield.height() * 0.36;
    p.setPen(QPen(QColor(0xe8, 0xd0, 0x80), 2.5 * line, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        p.save();
        p.translate(mid);
        p.rotate(side * 35);
        p.drawLine(QPointF(0, -blade), QPointF(0, blade * 0.75));                              // blade
        p.drawLine(QPointF(-blade * 0.22, blade * 0.55), QPointF(blade * 0.22, blade * 0.55)); // guard
        p.setBrush(QColor(0xe8, 0xd0, 0x80));
        p.drawEllipse(QPointF(0, blade * 0.88), 2.5 * line, 2.5 * line); // pommel
        p.restore();
    }

    // A star above the shield.
    QPainterPath star;
    const QPointF top(w / 2, h * 0.06);
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? w * 0.035 : w * 0.08;
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point(top.x() + r * std::cos(a), top.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc9, 0xa2, 0x27));
    p.drawPath(star);
    p.restore();
}

void EmblemPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintEmblem(p, rect());
}

} // namespace zelmor
