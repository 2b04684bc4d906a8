/*
 * Paints the sheet view onto a page (printer or PDF) scaled to fit and centred, leaving out the
 * buttons; OffscreenSheet holds a parentless view of its own so that a given sheet can be painted
 * without the window, its PagePainter showing that sheet in the view before each paint.
 */
#include "sheet_page.h"

#include "main_window/sheet_view.h"

#include <QPushButton>

#include <algorithm>

namespace zelmor {

void PaintSheetPage(SheetView& view, QPainter& painter, const QRectF& area)
{
    const QSizeF size = view.size();
    // The smaller ratio keeps the sheet's proportions: a 300×200 view in a 600×800 area gives
    // min(2, 4) = 2, a 600×400 sheet.
    const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    // Moves the origin so that the scaled sheet's centre lands on the area's centre, 200 down in
    // that example.
    painter.translate(area.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    // The view's own painting (background and dividers), then each control
    // but the buttons, which have no place on paper.
    view.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&view) || qobject_cast<QPushButton*>(child))
            continue;
        child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
    }
    painter.restore();
}

OffscreenSheet::OffscreenSheet() : view_(std::make_unique<SheetView>(nullptr)) {}

OffscreenSheet::~OffscreenSheet() = default;

CharacterPdf::SheetPainter OffscreenSheet::PagePainter(const Sheet& sheet)
{
    // The sheet is copied into the painter, but this is not, so the OffscreenSheet must outlive
    // every painter it returns.
    return [this, sheet](QPainter& painter, const QRectF& area) {
        view_->Show(sheet);
        PaintSheetPage(*view_, painter, area);
    };
}

} // namespace zelmor
