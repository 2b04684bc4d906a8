/*
 * Rounds both scaled corners and takes the size between them: x 1, width 1 at 1.5 gives x 2, width
 * 1.
 */
#include "ui/sheet/sheet_layout.h"

namespace zelmor {

QRect ScaledRect(QRect rect, qreal scale)
{
    const QPoint topLeft(qRound(rect.x() * scale), qRound(rect.y() * scale));
    const QPoint end(qRound((rect.x() + rect.width()) * scale), qRound((rect.y() + rect.height()) * scale));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

} // namespace zelmor
