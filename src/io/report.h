#pragma once

#include "io/errors.h"
#include "model/additional_info.h"
#include "model/sheet.h"
#include "model/skills.h"

#include <QDateTime>
#include <QLocale>

#include <span>
#include <string>
#include <vector>

namespace zelmor {

// The report's lines in UTF-8, without line ends. When Error is set the
// report stopped part way and Lines must not be used.
struct ReportResult {
    std::vector<std::string> Lines;
    Failure Error;
};

// The character report: the sheet as its boxes show it, the notes while
// CDolacz asks for them, and the date and time as already formatted. Changes
// nothing; a counter box that holds no integer stops it.
ReportResult CharacterReport(const Sheet& sheet, const AdditionalInfo& info, const std::string& date,
                             const std::string& time);

// Every skill in the order the report lists it: the spoken languages, the
// written ones, then the other skills.
std::span<const SkillRef> ReportSkillOrder();

struct ReportDateTime {
    std::string Date, Time;
};

// A moment in the locale's short date and long time formats, the time
// without a time zone.
ReportDateTime FormatDateTime(const QLocale& locale, const QDateTime& at);
// The local clock, read once, in the user's formats.
ReportDateTime LocalDateTime();

} // namespace zelmor
