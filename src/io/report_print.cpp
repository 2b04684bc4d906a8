#include "io/report_print.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace zelmor {

QFont ReportFont()
{
    // Liberation Mono has Courier New's metrics, so the report lays out the
    // same where only it is there; the style hint finds some fixed-pitch font
    // where neither is.
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    return font;
}

namespace {

QString InvalidPrinter() { return QStringLiteral("Printer selected is not valid"); }

PrintLayout EmptyReportLayout(const QPaintDevice& device)
{
    // The em height of 10 points at the device's resolution.
    const int charHeight = qRound(10.0 * device.logicalDpiY() / 72.0);
    return PrintLayout(QFontMetrics(ReportFont(), &device), charHeight, QSize(device.width(), device.height()));
}

bool IsBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

void WriteLine(PrintLayout& layout, const std::string& line)
{
    static const QString margin(5, u' ');
    layout.Write(QString(margin + QString::fromStdString(line) + u'\n'));
}

} // namespace

PrintLayout ReportLayout(const QPaintDevice& device, const std::vector<std::string>& lines)
{
    PrintLayout layout = EmptyReportLayout(device);
    for (const std::string& line : lines)
        WriteLine(layout, line);
    return layout;
}

OutputResult DrawReport(QPainter& painter, QPagedPaintDevice& device, const std::vector<std::string>& lines,
                        const Progress& progress)
{
    painter.save();
    painter.resetTransform();
    painter.setFont(ReportFont());
    PrintLayout layout = EmptyReportLayout(device);

    const int ascent = painter.fontMetrics().ascent();
    int page = 0;
    const auto turnTo = [&](int target) {
        for (; page < target; ++page)
            if (!device.newPage())
                return false;
        return true;
    };
    const auto draw = [&]() -> OutputResult {
        for (size_t i = 0; i < lines.size(); ++i) {
            WriteLine(layout, lines[i]);
            for (const PrintLayout::Piece& piece : layout.TakePieces()) {
                if (!turnTo(piece.Page))
                    return OutputResult::Failed(InvalidPrinter());
                // Blanks put nothing on paper: the margin of an empty line
                // is not drawn, which spares a million of them in long notes.
                if (!IsBlank(piece.Text))
                    painter.drawText(piece.TopLeft + QPoint(0, ascent), piece.Text);
            }
            if (progress && !progress(static_cast<double>(i + 1) / static_cast<double>(lines.size())))
                return OutputResult::Cancelled();
        }
        // A page the last line end began is part of the job too.
        if (!turnTo(layout.Pages() - 1))
            return OutputResult::Failed(InvalidPrinter());
        return OutputResult::Done();
    };
    const OutputResult drawn = draw();
    painter.restore();
    return drawn;
}

OutputResult PrintReport(QPagedPaintDevice& printer, const std::vector<std::string>& lines, const Progress& progress)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return OutputResult::Failed(InvalidPrinter());
    const OutputResult drawn = DrawReport(painter, printer, lines, progress);
    if (drawn.Kind == OutputKind::Cancelled)
        if (auto* job = dynamic_cast<QPrinter*>(&printer))
            job->abort();
    if (!painter.end() && drawn.Kind == OutputKind::Done)
        return OutputResult::Failed(InvalidPrinter());
    return drawn;
}

Failure CheckDefaultPrinter()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return QStringLiteral("There is no default printer currently selected");
    return std::nullopt;
}

} // namespace zelmor
