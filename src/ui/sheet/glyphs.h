#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace zelmor {

// The pictures of the main window, drawn by the program itself. The button
// glyphs are drawn afresh at each zoom scale, GlyphSize(scale) pixels large.
QSize GlyphSize(qreal scale);
QPixmap PrinterGlyph(qreal scale); // GDrukuj
QPixmap FloppyGlyph(qreal scale);  // Gzapisz
QPixmap PdfGlyph(qreal scale);     // GPdf
QPixmap NewPageGlyph(qreal scale); // BitBtn1
// The emblem, the decorative picture of the lower right corner, drawn into
// any rectangle of the picture's proportions.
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
