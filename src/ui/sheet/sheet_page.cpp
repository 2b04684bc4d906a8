#include "ui/sheet/sheet_page.h"

#include "ui/sheet/focus_frame.h"
#include "ui/sheet/sheet_view.h"
#include "ui/sheet/updown.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace zelmor {

namespace {

// A box the user cannot type into now (the profession, unticked) printed
// as plainly as the others: its colours as when enabled, while it is drawn.
class PlainWhileDrawn {
public:
    explicit PlainWhileDrawn(QWidget& box) : box_(box), palette_(box.palette())
    {
        QPalette plain = palette_;
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
            plain.setColor(QPalette::Disabled, role, plain.color(QPalette::Active, role));
        box_.setPalette(plain);
    }
    ~PlainWhileDrawn() { box_.setPalette(palette_); }
    PlainWhileDrawn(const PlainWhileDrawn&) = delete;
    PlainWhileDrawn& operator=(const PlainWhileDrawn&) = delete;

private:
    QWidget& box_;
    const QPalette palette_;
};

} // namespace

void PaintSheetPage(SheetView& view, QPainter& painter, const QRectF& area)
{
    const QSizeF size = view.size();
    const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    painter.translate(area.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    // The view's own painting (captions and dividers) on the white paper,
    // without the window's grey face; then each control but the push buttons,
    // the spinners' arrows and the focus frame, which have no use on paper.
    view.render(&painter, QPoint(), QRegion(), {});
    for (QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&view) || qobject_cast<QPushButton*>(child) || qobject_cast<UpDown*>(child) ||
            qobject_cast<FocusFrame*>(child))
            continue;
        std::optional<PlainWhileDrawn> plain;
        if (!child->isEnabled() && qobject_cast<QLineEdit*>(child))
            plain.emplace(*child);
        child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
    }
    painter.restore();
}

OffscreenSheet::OffscreenSheet() : view_(std::make_unique<SheetView>(nullptr)) {}

OffscreenSheet::~OffscreenSheet() = default;

CharacterPdf::SheetPainter OffscreenSheet::PagePainter(const Sheet& sheet)
{
    return [this, sheet](QPainter& painter, const QRectF& area) {
        view_->Show(sheet);
        PaintSheetPage(*view_, painter, area);
    };
}

} // namespace zelmor
