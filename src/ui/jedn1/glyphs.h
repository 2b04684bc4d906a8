#pragma once

#include <QPixmap>

namespace zelmor {

// The pictures of the main window, drawn by the program itself.
QPixmap PrinterGlyph();   // GDrukuj
QPixmap FloppyGlyph();    // Gzapisz
QPixmap NewPageGlyph();   // BitBtn1
QPixmap Emblem(QSize size); // the decorative picture of the lower right corner

} // namespace zelmor
