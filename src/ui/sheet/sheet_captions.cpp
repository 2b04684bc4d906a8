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
        fonts_[bold].lineHeight100 = QFontMetrics(SheetFont(bold)).height();
    for (const SheetPlace& p : SheetLayout())
        Add(p);
    SetScale(1);
}

void SheetCaptions::Add(const SheetPlace& p)
{
    using Kind = SheetPlace::Kind;
    const int line = fonts_[p.bold].lineHeight100;
    const auto add = [&](const char* name, const char16_t* text, QRect band, Qt::Alignment align) {
        captions_.push_back({name, text, p.bold, band, align});
    };
    switch (p.kind) {
    case Kind::Row: {
        if (!p.label)
            return;
        // The caption ends just left of the box; a second line goes below.
        const int right = p.rect.x() - 3;
        if (!p.label2) {
            add(p.label, p.text, {0, p.rect.y(), right, p.rect.height()}, Qt::AlignRight | Qt::AlignVCenter);
            return;
        }
        add(p.label, p.text, {0, p.rect.y() - 1, right, line}, Qt::AlignRight | Qt::AlignTop);
        add(p.label2, p.text2, {0, p.rect.y() - 1 + line, right, line}, Qt::AlignRight | Qt::AlignTop);
        return;
    }
    case Kind::Caption:
        add(p.name, p.text, {p.rect.x(), p.rect.y(), kSheetSize.width() - p.rect.x(), line},
            Qt::AlignLeft | Qt::AlignTop);
        return;
    case Kind::Right:
        add(p.name, p.text, {0, p.rect.y(), p.rect.x(), p.rect.height()}, Qt::AlignRight | Qt::AlignVCenter);
        return;
    default:
        return; // any other row's text is its control's own
    }
}

void SheetCaptions::SetScale(qreal scale)
{
    scale_ = scale;
    for (const bool bold : {false, true}) {
        fonts_[bold].font = SheetFont(bold, scale);
        fonts_[bold].lineHeight = QFontMetrics(fonts_[bold].font).height();
    }
}

QRect SheetCaptions::LayOut(const Caption& caption, QTextLayout& layout) const
{
    const Font& font = fonts_[caption.bold];
    layout.setCacheEnabled(true); // the draw that follows reuses the shaping
    layout.setFont(font.font);
    layout.setText(QString::fromUtf16(caption.text));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // A line of a two-line caption keeps to its band, which the zoom scales:
    // the font's own line height may round a pixel taller.
    const QRect band = ScaledRect(caption.band, scale_);
    const QSize size(qCeil(line.naturalTextWidth()), std::min(font.lineHeight, band.height()));
    return QStyle::alignedRect(Qt::LeftToRight, caption.align, size, band);
}

std::vector<DrawnCaption> SheetCaptions::Drawn() const
{
    std::vector<DrawnCaption> drawn;
    for (const Caption& caption : captions_) {
        QTextLayout layout;
        const QRect rect = LayOut(caption, layout);
        drawn.push_back({caption.name, layout.text(), layout.font(), rect});
    }
    return drawn;
}

void SheetCaptions::Paint(QPainter& p, const QRect& area) const
{
    for (const Caption& caption : captions_) {
        if (!area.intersects(ScaledRect(caption.band, scale_)))
            continue;
        QTextLayout layout;
        layout.draw(&p, LayOut(caption, layout).topLeft());
    }
}

} // namespace zelmor
