#pragma once

#include "ui/sheet/sheet_layout.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QTextLayout;

namespace zelmor {

// A fixed caption as drawn: the name it goes by in the layout, its text and
// font, and the rectangle its text fills at the current zoom.
struct DrawnCaption {
    const char* Name;
    QString Text;
    QFont Font;
    QRect Rect;
};

// The sheet's fixed captions, which the sheet view draws itself: as labels,
// the many of them were a large part of the start-up to make, show and paint.
// Each is aligned in its band of the 100 % grid: right against its box, or
// from its left corner.
class SheetCaptions {
public:
    // The captions of every layout row, laid out at 100 %.
    SheetCaptions();

    // Lays the captions out again in the unhinted font of a zoom scale.
    void SetScale(qreal scale);

    std::vector<DrawnCaption> Drawn() const;

    // The captions whose band meets area, in the painter's pen, each shaped
    // once and drawn where its layout puts it.
    void Paint(QPainter& p, const QRect& area) const;

private:
    struct Caption {
        const char* Name;
        QString Text;
        bool Bold;
        QRect Band;
        Qt::Alignment Align;
    };
    // The plain or bold font at the scale, with its line height there and on
    // the 100 % grid.
    struct ScaledFont {
        QFont Font;
        int LineHeight = 0;
        int LineHeight100 = 0;
    };

    void Add(const layout::SheetRow& row);
    // The caption's text laid out in its font at the scale, and where it stands.
    QRect LayOut(const Caption& caption, QTextLayout& layout) const;

    qreal scale_ = 1;
    std::vector<Caption> captions_;
    ScaledFont fonts_[2];
};

} // namespace zelmor
