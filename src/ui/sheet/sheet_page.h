#pragma once

#include "io/character_pdf.h"
#include "model/sheet.h"

#include <QPainter>
#include <QRectF>

#include <memory>

namespace zelmor {

class SheetView;

// Draws the sheet for paper, scaled to fit the area and centred in it: on
// white, with the boxes and their values, the captions, the lines and the
// emblem, without push buttons or the spinners' arrows, a locked box as
// plain as the rest. Every control paints itself onto the painter's device,
// so a PDF gets lines, boxes and real text; the window is left as it is.
void PaintSheetPage(SheetView& view, QPainter& painter, const QRectF& area);

// The sheet page of characters that no window shows (the command line's
// PDF): one sheet view, never shown on a screen, set to each character as
// its page is drawn.
class OffscreenSheet {
public:
    OffscreenSheet();
    ~OffscreenSheet();

    // The page of this character; the painter keeps a copy of the sheet.
    CharacterPdf::SheetPainter PagePainter(const Sheet& sheet);

private:
    std::unique_ptr<SheetView> view_;
};

} // namespace zelmor
