#pragma once

#include "io/errors.h"
#include "io/output_result.h"
#include "io/print_layout.h"
#include "io/progress.h"

#include <QFont>

#include <string>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

namespace zelmor {

// The report's font: 10-point Courier New.
QFont ReportFont();

// Where the report lands on the pages of a printer or a PDF: every line after
// a five-space margin, in 10-point Courier New, within the device's printable
// area (its page layout as it stands).
PrintLayout ReportLayout(const QPaintDevice& device, const std::vector<std::string>& lines);

// Draws ReportLayout with a painter already active on the device, the first
// line on the device's current page, turning pages as the layout does. Each
// line is drawn as soon as it is laid out. Progress hears of every line and
// may stop the drawing, which then ends as cancelled.
[[nodiscard]] OutputResult DrawReport(QPainter& painter, QPagedPaintDevice& device,
                                      const std::vector<std::string>& lines, const Progress& progress = {});

// One print job on the printer (or PDF) that draws ReportLayout. A job
// stopped through Progress is aborted, so that the printer gets none of it.
[[nodiscard]] OutputResult PrintReport(QPagedPaintDevice& printer, const std::vector<std::string>& lines,
                                       const Progress& progress = {});

// Checked before the print dialog opens: printing needs a default printer.
[[nodiscard]] Failure CheckDefaultPrinter();

} // namespace zelmor
