/*
 * Bridges the report's file output to Qt types. AppendReport refuses an unusable path first, then
 * encodes the lines and appends them, and turns a file error into a failed OutputResult.
 */
#include "io/report_file.h"

#include "core/report_lines.h"
#include "io/platform_file.h"

namespace zelmor {

QString ReportProposedName(const Sheet& sheet) { return QString::fromStdString(ReportProposedFileName(sheet)); }

OutputResult AppendReport(const QString& path, const std::vector<std::string>& lines)
{
    if (Failure refused = RefuseUnusablePath(path))
        return OutputResult::Failed(*refused);
    const QByteArray bytes = QByteArray::fromStdString(ReportFileBytes(lines));
    // A set FileResult is the error, and its text names the path.
    if (const platform::FileResult error = platform::AppendToRegularFile(path, bytes))
        return OutputResult::Failed(FileErrorText(*error, path));
    return OutputResult::Done();
}

QString ReportAppendedMessage() { return QString::fromStdString(std::string(kReportAppended)); }

} // namespace zelmor
