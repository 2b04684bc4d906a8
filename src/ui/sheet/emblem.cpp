/*
 * Draws the emblem from paths sized as fractions of the given rectangle, so one drawing serves any
 * size; EmblemPicture repaints it over its whole area on each paint event. Shield, swords and star
 * are painted in that order, later shapes over earlier ones.
 */
#include "ui/sheet/emblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace zelmor {

void PaintEmblem(QPainter& p, const QRectF& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.topLeft());
    const qreal w = area.width();
    const qreal h = area.height();
    // At h = 280 line is 2, so the shield's edge is 6 pixels wide.
    const qreal line = h / 140; // the line widths were chosen for 140 pixels

    // A heater shield: flat top, sides curving to a point.
    const QRectF shield(w * 0.08, h * 0.12, w * 0.84, h * 0.80);
    QPainterPath outline;
    outline.moveTo(shield.left(), shield.top());
    outline.lineTo(shield.right(), shield.top());
    // The sides fall straight for 38 % of the height before curving.
    outline.lineTo(shield.right(), shield.top() + shield.height() * 0.38);
    // Both curves meet at the bottom point, their inner control points 0.2 of the width off
    // centre.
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
    // Each sword turns 35 degrees to its side about the same point; restore undoes the turn before
    // the next.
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
    // Even i lie at radius 0.08w, odd i at 0.035w, 36 degrees apart from straight up: a
    // five-pointed star.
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
    // The emblem fills rect() whatever its proportions.
    PaintEmblem(p, rect());
}

} // namespace zelmor
