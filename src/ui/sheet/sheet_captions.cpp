/*
 * Lays out and paints the sheet's fixed captions without a widget for each. The constructor
 * measures the plain and bold fonts on the 100 % grid and turns each layout row into a caption
 * with a band on that grid. SetScale swaps in the fonts for a zoom. LayOut shapes one caption and
 * aligns its text inside the scaled band; Drawn and Paint both go through it, so Drawn's
 * rectangles match what Paint draws.
 */
#include "ui/sheet/sheet_captions.h"

#include "ui/common/look.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <string>
#include <variant>

namespace zelmor {

SheetCaptions::SheetCaptions()
{
    // fonts_ is indexed by the bool, 0 for plain and 1 for bold; the 100 % line height sets the
    // height of the bands.
    for (const bool bold : {false, true})
        fonts_[bold].LineHeight100 = QFontMetrics(SheetFont(bold)).height();
    for (const layout::SheetRow& row : layout::Rows())
        Add(row);
    // Fills Font and LineHeight, which LayOut reads.
    SetScale(1);
}

void SheetCaptions::Add(const layout::SheetRow& row)
{
    using namespace layout;
    const auto add = [&](const char* name, const std::string& text, bool bold, QRect band, Qt::Alignment align) {
        captions_.push_back({name, ToQString(text), bold, band, align});
    };
    std::visit(Overloaded{
                   [&](const SpinnerRow& r) {
                       const QRect box = ToQRect(r.BoxRect);
                       const int line = fonts_[r.Bold].LineHeight100;
                       // The caption ends just left of the box; a second line goes below.
                       const int right = box.x() - 3;
                       if (r.Captions.size() == 1) {
                           add(r.Captions[0].Name, r.Captions[0].Text, r.Bold, {0, box.y(), right, box.height()},
                               Qt::AlignRight | Qt::AlignVCenter);
                           return;
                       }
                       // E.g. a box at y 100 with a line height of 15: the lines start at 99, 114
                       // and 129.
                       for (size_t i = 0; i < r.Captions.size(); ++i)
                           add(r.Captions[i].Name, r.Captions[i].Text, r.Bold,
                               {0, box.y() - 1 + static_cast<int>(i) * line, right, line},
                               Qt::AlignRight | Qt::AlignTop);
                   },
                   [&](const LeftCaption& r) {
                       const int line = fonts_[r.Bold].LineHeight100;
                       add(r.Name, r.Text, r.Bold, {r.At.X, r.At.Y, kSheetSize.width() - r.At.X, line},
                           Qt::AlignLeft | Qt::AlignTop);
                   },
                   [&](const RightCaption& r) {
                       // Never bold; the band runs from the sheet's left edge to Right.
                       add(r.Name, r.Text, false, {0, r.Top, r.Right, r.Height}, Qt::AlignRight | Qt::AlignVCenter);
                   },
                   [](const auto&) {}, // any other row's text is its control's own
               },
               row);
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
    layout.setText(caption.Text);
    layout.beginLayout();
    // A single line: the caption never wraps, and its width is the text's natural width.
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // A line of a two-line caption keeps to its band, which the zoom scales:
    // the font's own line height may round a pixel taller.
    const QRect band = ScaledRect(caption.Band, scale_);
    // E.g. a band 15 high at y 100, zoom 1.25: its edges at 125 and 144 give 19, so a 20 px font
    // line is cut to 19.
    const QSize size(qCeil(line.naturalTextWidth()), std::min(font.LineHeight, band.height()));
    return QStyle::alignedRect(Qt::LeftToRight, caption.Align, size, band);
}

std::vector<DrawnCaption> SheetCaptions::Drawn() const
{
    std::vector<DrawnCaption> drawn;
    for (const Caption& caption : captions_) {
        QTextLayout layout;
        const QRect rect = LayOut(caption, layout);
        // Each call lays every caption out afresh; SheetView::FocusArea matches these names
        // against its focus groups.
        drawn.push_back({caption.Name, layout.text(), layout.font(), rect});
    }
    return drawn;
}

void SheetCaptions::Paint(QPainter& p, const QRect& area) const
{
    for (const Caption& caption : captions_) {
        // Skips by the band, before any shaping.
        if (!area.intersects(ScaledRect(caption.Band, scale_)))
            continue;
        QTextLayout layout;
        layout.draw(&p, LayOut(caption, layout).topLeft());
    }
}

} // namespace zelmor
