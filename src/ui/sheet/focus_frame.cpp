/*
 * Keeps a ring-shaped child widget over whichever control is given to Follow, hidden when that is
 * null.
 */
#include "ui/sheet/focus_frame.h"

#include "ui/common/contrast.h"

#include <QPainter>

#include <algorithm>

namespace zelmor {

FocusFrame::FocusFrame(QWidget* view) : QWidget(view)
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

// At scale 2.5 qRound gives 3; at 2.4 it gives 2, as does any smaller scale.
int FocusFrame::Width(qreal scale) { return std::max(2, qRound(scale)); }

void FocusFrame::Follow(QWidget* control, qreal scale)
{
    target_ = control;
    if (!control) {
        hide();
        return;
    }
    const int width = Width(scale);
    const QRect area = control->geometry();
    setGeometry(area);
    // Only the ring is the frame's: the control shows through the middle.
    const QRect all(QPoint(0, 0), area.size());
    // For a 40×20 control at width 2 the mask keeps a 2-pixel ring around a 36×16 hole.
    setMask(QRegion(all) - QRegion(all.adjusted(width, width, -width, -width)));
    raise();
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(),
               Readable(palette().color(QPalette::Highlight), palette().color(QPalette::Window), kMarkContrast));
}

} // namespace zelmor
