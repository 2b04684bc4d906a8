#pragma once

#include "io/output_result.h"
#include "model/sheet.h"

#include <QString>

#include <string>
#include <vector>

namespace zelmor {

// The report file the save dialog proposes: name, "-", race, ".txt", made
// safe as ProposedFileName makes it.
QString ReportProposedName(const Sheet& sheet);

// Adds the report lines after the last byte of the file, creating it when
// missing: Windows-1250, CR LF after every line. A link is followed to its
// file, which is created when missing. Refuses what is not a regular file
// without waiting for it; on a failure the file is left as it was, but for
// what another writer added meanwhile (a file the append created is
// removed). Other appends to the file wait until this one has ended.
[[nodiscard]] OutputResult AppendReport(const QString& path, const std::vector<std::string>& lines);

// What the window shows once the report has been added to the file.
QString ReportAppendedMessage();

} // namespace zelmor
