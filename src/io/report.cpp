#include "io/report.h"

#include "core/report_lines.h"

#include <QDateTime>
#include <QLocale>

namespace zelmor {

ReportResult CharacterReport(const Sheet& sheet, const AdditionalInfo& info, const std::string& date,
                             const std::string& time)
{
    ReportLines report = CharacterReportLines(sheet, info, date, time);
    if (report.Error)
        return {{}, QString::fromStdString(*report.Error)};
    return {std::move(report.Lines), std::nullopt};
}

// The locale's long time format without its time-zone fields ("t"), which a
// clock on a character sheet has no use for.
QString TimeFormatWithoutZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (c == u't' && !quoted)
            continue;
        out += c;
    }
    return out.trimmed();
}

ReportDateTime FormatDateTime(const QLocale& locale, const QDateTime& at)
{
    return {locale.toString(at.date(), QLocale::ShortFormat).toStdString(),
            locale.toString(at.time(), TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat))).toStdString()};
}

ReportDateTime LocalDateTime() { return FormatDateTime(QLocale::system(), QDateTime::currentDateTime()); }

} // namespace zelmor
