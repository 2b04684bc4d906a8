#pragma once

#include <QPainter>
#include <QWidget>

namespace zelmor {

// The emblem, the decorative picture of the lower right corner, drawn into
// any rectangle of the picture's proportions. The program's icon is drawn
// from it too.
void PaintEmblem(QPainter& p, const QRectF& area);

// The emblem as a control (Image1): painted afresh at whatever size it has,
// so a zoomed sheet shows it sharp and a PDF gets it as lines and fills.
class EmblemPicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace zelmor
