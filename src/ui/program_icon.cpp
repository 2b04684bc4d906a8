/*
 * Draws the program's icon from the sheet layout: it finds the first picture row and paints the
 * emblem at that picture's proportions, at the square's full height and centred across it. A
 * private icon engine sends every paint and pixmap request through PaintProgramIcon and lists the
 * installed file sizes as its available ones. ProgramIcon hands a new engine to QIcon.
 */
#include "ui/program_icon.h"

#include "ui/sheet/emblem.h"
#include "ui/sheet/sheet_layout.h"

#include <QIconEngine>

#include <algorithm>
#include <variant>

namespace zelmor {

namespace {

class IconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        PaintProgramIcon(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // Transparent first, so the parts of the square the emblem leaves uncovered stay
        // see-through.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        // One square per installed icon size, 16×16 up to 256×256.
        for (const int side : kIconSizes)
            sizes << QSize(side, side);
        return sizes;
    }

    // The engine holds no state, so a new one draws the same icon.
    QIconEngine* clone() const override { return new IconEngine; }
};

} // namespace

void PaintProgramIcon(QPainter& p, const QRectF& square)
{
    const auto rows = layout::Rows();
    const auto picture = std::ranges::find_if(rows, [](const layout::SheetRow& row) {
        return std::holds_alternative<layout::Picture>(row);
    });
    const QSizeF shape = ToQRect(std::get<layout::Picture>(*picture).Rect).size();
    // The full height of the square, as wide as the picture's proportions give.
    const qreal width = square.height() * shape.width() / shape.height();
    // For example, a square at the origin 32 pixels a side and a picture 100 wide by 200 tall give
    // a width of 16, drawn from x 8 to 24.
    PaintEmblem(p, QRectF(square.center().x() - width / 2, square.top(), width, square.height()));
}

QIcon ProgramIcon() { return QIcon(new IconEngine); }

} // namespace zelmor
