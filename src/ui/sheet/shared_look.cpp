/*
 * Paints edit-box panels once per look and copies them afterwards. BoxStyle sends line-edit panels
 * to PaintBoxPanel, which keys each panel by frame state, line width and palette. PaintSharedLook
 * names the look in QPixmapCache and draws it only when the cache has no entry. EditBoxStyle makes
 * the one BoxStyle.
 */
#include "ui/sheet/shared_look.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace zelmor {

namespace {

class BoxStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_PanelLineEdit || !frame) {
            QProxyStyle::drawPrimitive(element, option, p, widget);
            return;
        }
        PaintBoxPanel(*p, *frame, *baseStyle(), widget);
    }
};

} // namespace

void PaintSharedLook(QPainter& p, const QRect& rect, const char* kind, std::initializer_list<qint64> key,
                     const std::function<void(QPainter&, const QRect&)>& draw)
{
    if (p.paintEngine()->type() != QPaintEngine::Raster) {
        draw(p, rect);
        return;
    }
    // The name: the kind, the device's pixel ratio in hundredths, the size
    // and the key, built without allocating (233 looks are found at start).
    const qreal ratio = p.device()->devicePixelRatioF();
    char name[256];
    char* const end = name + sizeof name;
    // Kind is cut to 64 characters, and a part is added only while 22 bytes remain, so to_chars
    // stays inside the buffer.
    char* at = std::copy_n(kind, std::min(std::strlen(kind), size_t{64}), name);
    const auto add = [&](qint64 part) {
        if (end - at > 21) { // a minus and 20 digits
            *at++ = '-';
            at = std::to_chars(at, end, part).ptr;
        }
    };
    // E.g. ratio 1.25 and an 80 by 20 box: the name starts zelmor-box-125-80-20.
    for (const qint64 part : {qint64{qRound(ratio * 100)}, qint64{rect.width()}, qint64{rect.height()}})
        add(part);
    for (const qint64 part : key)
        add(part);
    const QString found = QString::fromLatin1(name, at - name);
    QPixmap look;
    if (!QPixmapCache::find(found, &look)) {
        // Sized in device pixels, e.g. 100 by 25 for 80 by 20 at 1.25; the ratio makes it paint
        // back at 80 by 20.
        look = QPixmap(rect.size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter drawn(&look);
        // Drawn at the origin, so the look does not depend on where rect stands and the name needs
        // no position.
        draw(drawn, QRect(QPoint(0, 0), rect.size()));
        drawn.end();
        QPixmapCache::insert(found, look);
    }
    p.drawPixmap(rect.topLeft(), look);
}

void PaintBoxPanel(QPainter& p, const QStyleOptionFrame& frame, const QStyle& style, const QWidget* widget)
{
    // A changed palette gets a new cache key, so a recoloured box gets a new look.
    PaintSharedLook(p, frame.rect, "zelmor-box", {frame.state.toInt(), frame.lineWidth, frame.palette.cacheKey()},
                    [&](QPainter& painter, const QRect& rect) {
                        QStyleOptionFrame at(frame);
                        at.rect = rect;
                        style.drawPrimitive(QStyle::PE_PanelLineEdit, &at, &painter, widget);
                    });
}

QStyle& EditBoxStyle()
{
    static auto* style = new BoxStyle(QStyleFactory::create(QApplication::style()->name()));
    return *style;
}

} // namespace zelmor
