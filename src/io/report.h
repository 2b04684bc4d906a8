#pragma once

#include "model/additional_info.h"
#include "model/sheet.h"
#include "core/report_lines.h"
#include "io/errors.h"

#include <QDateTime>
#include <QLocale>

#include <string>
#include <vector>

namespace zelmor {

// The report's lines (core/report_lines.h) with the error for Qt's types.
// When Error is set the report stopped part way and Lines must not be used.
struct ReportResult {
    std::vector<std::string> Lines;
    Failure Error;
};

// CharacterReportLines, its error as a QString.
ReportResult CharacterReport(const Sheet& sheet, const AdditionalInfo& info, const std::string& date,
                             const std::string& time);

struct ReportDateTime {
    std::string Date, Time;
};

// A moment in the locale's short date and long time formats, the time
// without a time zone.
ReportDateTime FormatDateTime(const QLocale& locale, const QDateTime& at);
// The local clock, read once, in the user's formats.
ReportDateTime LocalDateTime();

} // namespace zelmor
