#pragma once

#include "model/additional_info.h"
#include "model/sheet.h"
#include "model/skills.h"
#include "core/messages.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmor {

// The report's lines in UTF-8, without line ends. When Error is set the
// report stopped part way and Lines must not be used.
struct ReportLines {
    std::vector<std::string> Lines;
    Refusal Error;
};

// The character report: the sheet as its boxes show it, the notes while
// CDolacz asks for them, and the date and time as already formatted (each
// front end in its user's formats). Changes nothing; a counter box that holds
// no integer stops it.
ReportLines CharacterReportLines(const Sheet& sheet, const AdditionalInfo& info, std::string_view date,
                                 std::string_view time);

// The lines as a report file holds them: Windows-1250, CR LF after every
// line. What an append adds after the file's last byte.
std::string ReportFileBytes(const std::vector<std::string>& lines);

// Every skill in the order the report lists it: the spoken languages, the
// written ones, then the other skills.
std::span<const SkillRef> ReportSkillOrder();

// The report file the save dialog proposes: name, "-", race, ".txt", made
// safe as ProposedFileName makes it.
std::string ReportProposedFileName(const Sheet& sheet);

// What the program says once the report has been added to a file.
inline constexpr std::string_view kReportAppended = "Zapis został dodany do pliku.";

} // namespace zelmor
