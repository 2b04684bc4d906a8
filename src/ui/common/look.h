#pragma once

#include <QFont>
#include <QString>

namespace zelmor {

// The caption of the main window and of every message box, and the
// application's name.
QString ApplicationTitle();

// The windows' font: a plain sans serif at 8 points, the size the pixel grid
// of the sheet was laid out for, or that times the zoom scale. Unhinted, so
// that a text's width grows with the scale as the grid does.
QFont SheetFont(bool bold = false, qreal scale = 1);

} // namespace zelmor
