#include "report_output.h"

#include "cp1250.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zelmor {

QString ReportProposedName(const Sheet& sheet)
{
    return QString::fromStdString(sheet.Eimie + "-" + sheet.ERasa + ".txt");
}

Failure AppendReport(const QString& path, const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const std::string& line : lines)
        bytes += ToCp1250(line) + "\r\n";

    // POSIX calls rather than QFile, for the error number the message needs.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileErrorText(errno, path);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return FileErrorText(err, path);
        }
        done += n;
    }
    if (::close(fd) != 0)
        return FileErrorText(errno, path);
    return std::nullopt;
}

QString ReportAppendedMessage() { return QStringLiteral("Zapis został dodany do pliku."); }

namespace {

QFont ReportFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter); // a fixed-pitch stand-in where Courier New is missing
    font.setPointSize(10);
    return font;
}

} // namespace

PrintLayout ReportLayout(const QPrinter& printer, const std::vector<std::string>& lines)
{
    // The em height of 10 points at the printer's resolution.
    const int charHeight = qRound(10.0 * printer.logicalDpiY() / 72.0);
    PrintLayout layout(QFontMetrics(ReportFont(), &printer), charHeight, QSize(printer.width(), printer.height()));
    const QString margin(5, u' ');
    for (const std::string& line : lines)
        layout.Write(QString(margin + QString::fromStdString(line) + u'\n'));
    return layout;
}

Failure PrintReport(QPrinter& printer, const std::vector<std::string>& lines)
{
    const QString invalid = QStringLiteral("Printer selected is not valid");
    QPainter painter;
    if (!painter.begin(&printer))
        return invalid;
    painter.setFont(ReportFont());
    const PrintLayout layout = ReportLayout(printer, lines);

    const int ascent = painter.fontMetrics().ascent();
    int page = 0;
    const auto turnTo = [&](int target) {
        for (; page < target; ++page)
            if (!printer.newPage())
                return false;
        return true;
    };
    for (const PrintLayout::Piece& piece : layout.Pieces()) {
        if (!turnTo(piece.Page))
            return invalid;
        painter.drawText(piece.TopLeft + QPoint(0, ascent), piece.Text);
    }
    // A page the last line end began is part of the job too.
    if (!turnTo(layout.Pages() - 1) || !painter.end())
        return invalid;
    return std::nullopt;
}

Failure CheckDefaultPrinter()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return QStringLiteral("There is no default printer currently selected");
    return std::nullopt;
}

} // namespace zelmor
