#pragma once

#include "errors.h"
#include "print_layout.h"
#include "sheet.h"

#include <QString>

#include <string>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

namespace zelmor {

// The report file the save dialog proposes: name, "-", race, ".txt", made
// safe as ProposedFileName makes it.
QString ReportProposedName(const Sheet& sheet);

// Adds the report lines after the last byte of the file, creating it when
// missing: Windows-1250, CR LF after every line. Refuses what is not a
// regular file without waiting for it; on a failure the file is left exactly
// as it was (a file the append created is removed).
Failure AppendReport(const QString& path, const std::vector<std::string>& lines);

// What the window shows once the report has been added to the file.
QString ReportAppendedMessage();

// Where the report lands on the pages of a printer or a PDF: every line after
// a five-space margin, in 10-point Courier New, within the device's printable
// area (its page layout as it stands).
PrintLayout ReportLayout(const QPaintDevice& device, const std::vector<std::string>& lines);

// Draws ReportLayout with a painter already active on the device, the first
// line on the device's current page, turning pages as the layout does.
Failure DrawReport(QPainter& painter, QPagedPaintDevice& device, const std::vector<std::string>& lines);

// One print job on the printer (or PDF) that draws ReportLayout.
Failure PrintReport(QPagedPaintDevice& printer, const std::vector<std::string>& lines);

// Checked before the print dialog opens: printing needs a default printer.
Failure CheckDefaultPrinter();

} // namespace zelmor
