#pragma once

#include <QPainter>

#include <functional>
#include <initializer_list>

class QStyle;
class QStyleOptionFrame;
class QWidget;

namespace zelmor {

// Paints a look that many controls of the sheet share (a spinner's arrows, a
// box's panel) into rect. On a raster device (the screen) each look is drawn
// once into a pixmap kept in QPixmapCache under the kind and the key's parts
// (what the look depends on besides the size) and then copied; any other
// device (a PDF page, a printer) gets it drawn afresh, as vectors. draw paints
// the look into the rectangle it is given.
void PaintSharedLook(QPainter& p, const QRect& rect, const char* kind, std::initializer_list<qint64> key,
                     const std::function<void(QPainter&, const QRect&)>& draw);

// The panel of an edit box as the style draws it, shared as above: the 139
// boxes of the sheet come in a few sizes and states.
void PaintBoxPanel(QPainter& p, const QStyleOptionFrame& frame, const QStyle& style, const QWidget* widget);

// The style of the boxes the user types into: the application's own, but with
// the panel painted as above, as the style's rounded, shaded frame is slow to
// draw. Made once, for every sheet of the program's run, and kept to its end.
QStyle& EditBoxStyle();

} // namespace zelmor
