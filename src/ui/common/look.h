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

// The folder of the fonts the program brings with it: "fonts" beside the
// program. The Windows installer and zip put Liberation Sans and Liberation
// Mono there, so that the window and every PDF look the same on any
// machine; a Linux package has none and uses the system's.
QString ProgramFontsFolder();
// Makes every TrueType font in the folder known to the application, before
// any window or PDF is drawn; a folder that is not there adds none. Returns
// how many fonts were added.
int LoadProgramFonts(const QString& folder);

} // namespace zelmor
