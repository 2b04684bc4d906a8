// The report of whatever a character file loads: it either stops at a counter
// box that holds no integer, with that box's error text, or is whole, from the
// opening rule to the closing one, with the notes right before the footnotes
// while CDolacz asks for them.
#include "fuzz_checks.h"
#include "io/character_file.h"
#include "io/report.h"

#include <cstddef>
#include <cstdint>

using namespace zelmor;

namespace {

void CheckStop(const Sheet& sheet, const QString& error)
{
    for (const CounterBox* box : {&sheet.EPozostalo, &sheet.EIloscU, &sheet.EUmiejetnosci})
        if (!BoxInteger(box->Text) && error == InvalidInteger(box->Text))
            return;
    fuzz::Fail("report stopped with " + error.toStdString());
}

void CheckWhole(const std::vector<std::string>& lines, const AdditionalInfo& info)
{
    // Two empty lines, the rules, the head, and a tail of an empty line, the
    // two footnotes, an empty line and the closing rule.
    constexpr size_t kTail = 5;
    const size_t notes = info.CDolacz ? info.MInfo.size() + 2 : 0;
    if (lines.size() < 8 + kTail + notes || lines[0] != "" || lines[1] != "" || lines[2] != std::string(88, '-') ||
        lines[3] != "Tarvin: Mirolta - Zelmor" || lines.back() != std::string(89, '-'))
        fuzz::Fail("report without its head or closing rule");
    if (!info.CDolacz)
        return;
    const size_t first = lines.size() - kTail - notes;
    if (lines[first] != "" || lines[first + notes - 1] != "")
        fuzz::Fail("notes without their empty lines");
    size_t i = 0;
    for (std::string_view note : info.MInfo)
        if (lines[first + 1 + i++] != note)
            fuzz::Fail("note " + std::to_string(i - 1) + " differs in the report");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Sheet sheet;
    AdditionalInfo info;
    if (CharacterFile::Read(QByteArrayView(data, size), sheet, info))
        return 0; // nothing loaded
    const ReportResult report = CharacterReport(sheet, info, "2004-05-17", "21:07:45");
    if (report.Error)
        CheckStop(sheet, *report.Error);
    else
        CheckWhole(report.Lines, info);
    return 0;
}
