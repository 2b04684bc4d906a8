#include "ui/sheet/sheet_captions.h"

#include "ui/common/look.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace zelmor {

SheetCaptions::SheetCaptions()
{
    for (const bool bold : {false, true})
        fonts_[bold].LineHeight100 = QFontMetrics(SheetFont(bold)).height();
    for (const SheetPlace& p : SheetLayout())
        Add(p);
    SetScale(1);
}

void SheetCaptions::Add(const SheetPlace& p)
{
    using Kind = PlaceKind;
    const int line = fonts_[p.Bold].LineHeight100;
    const auto add = [&](const char* name, const char16_t* text, QRect band, Qt::Alignment align) {
        captions_.push_back({name, text, p.Bold, band, align});
    };
    switch (p.Kind) {
    case Kind::Row: {
        if (!p.Label)
            return;
        // The caption ends just left of the box; a second line goes below.
        const int right = p.Rect.x() - 3;
        if (!p.Label2) {
            add(p.Label, p.Text, {0, p.Rect.y(), right, p.Rect.height()}, Qt::AlignRight | Qt::AlignVCenter);
            return;
        }
        add(p.Label, p.Text, {0, p.Rect.y() - 1, right, line}, Qt::AlignRight | Qt::AlignTop);
        add(p.Label2, p.Text2, {0, p.Rect.y() - 1 + line, right, line}, Qt::AlignRight | Qt::AlignTop);
        return;
    }
    case Kind::Caption:
        add(p.Name, p.Text, {p.Rect.x(), p.Rect.y(), kSheetSize.width() - p.Rect.x(), line},
            Qt::AlignLeft | Qt::AlignTop);
        return;
    case Kind::Right:
        add(p.Name, p.Text, {0, p.Rect.y(), p.Rect.x(), p.Rect.height()}, Qt::AlignRight | Qt::AlignVCenter);
        return;
    default:
        return; // any other row's text is its control's own
    }
}

void SheetCaptions::SetScale(qreal scale)
{
    scale_ = scale;
    for (const bool bold : {false, true}) {
        fonts_[bold].Font = SheetFont(bold, scale);
        fonts_[bold].LineHeight = QFontMetrics(fonts_[bold].Font).height();
    }
}

QRect SheetCaptions::LayOut(const Caption& caption, QTextLayout& layout) const
{
    const ScaledFont& font = fonts_[caption.Bold];
    layout.setCacheEnabled(true); // the draw that follows reuses the shaping
    layout.setFont(font.Font);
    layout.setText(QString::fromUtf16(caption.Text));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // A line of a two-line caption keeps to its band, which the zoom scales:
    // the font's own line height may round a pixel taller.
    const QRect band = ScaledRect(caption.Band, scale_);
    const QSize size(qCeil(line.naturalTextWidth()), std::min(font.LineHeight, band.height()));
    return QStyle::alignedRect(Qt::LeftToRight, caption.Align, size, band);
}

std::vector<DrawnCaption> SheetCaptions::Drawn() const
{
    std::vector<DrawnCaption> drawn;
    for (const Caption& caption : captions_) {
        QTextLayout layout;
        const QRect rect = LayOut(caption, layout);
        drawn.push_back({caption.Name, layout.text(), layout.font(), rect});
    }
    return drawn;
}

void SheetCaptions::Paint(QPainter& p, const QRect& area) const
{
    for (const Caption& caption : captions_) {
        if (!area.intersects(ScaledRect(caption.Band, scale_)))
            continue;
        QTextLayout layout;
        layout.draw(&p, LayOut(caption, layout).topLeft());
    }
}

} // namespace zelmor
