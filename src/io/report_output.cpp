#include "report_output.h"

#include "atomic_write.h"
#include "cp1250.h"
#include "file_names.h"

#include <QFile>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinterInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmor {

QString ReportProposedName(const Sheet& sheet) { return ProposedFileName(sheet, u"txt"); }

namespace {

// The file to append to, opened without blocking: a FIFO without a reader
// or a device must not hold the window. -1 with errno set when it cannot be
// opened; created tells whether this open made the file.
int OpenForAppend(const QByteArray& path, bool& created)
{
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    for (;;) {
        int fd = ::open(path.constData(), kFlags | O_CREAT | O_EXCL, 0666);
        created = fd >= 0;
        if (fd >= 0 || errno != EEXIST)
            return fd;
        fd = ::open(path.constData(), kFlags);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        // Removed between the two opens: try again.
    }
}

} // namespace

Failure AppendReport(const QString& path, const std::vector<std::string>& lines)
{
    if (Failure refused = RefuseUnusablePath(path))
        return refused;
    QByteArray bytes;
    for (const std::string& line : lines)
        bytes += ToCp1250(line) + "\r\n";

    // POSIX calls rather than QFile, for the error number the message needs.
    const QByteArray name = QFile::encodeName(path);
    bool created = false;
    const int fd = OpenForAppend(name, created);
    if (fd < 0) {
        const int err = errno;
        // A FIFO no one reads refuses a non-blocking open for writing.
        struct ::stat status {};
        if (err == ENXIO && ::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
            return NotARegularFile(path);
        return FileErrorText(err, path);
    }
    struct ::stat status {};
    if (::fstat(fd, &status) != 0) {
        const int err = errno;
        ::close(fd);
        return FileErrorText(err, path);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return NotARegularFile(path);
    }

    // Every byte of this report reaches the disk, or none stays: a write that
    // fails part way is cut off again, and a file this append made is removed.
    int err = WriteAll(fd, bytes);
    if (err == 0 && ::fdatasync(fd) != 0)
        err = errno;
    if (err != 0) {
        if (created)
            ::unlink(name.constData());
        else
            while (::ftruncate(fd, status.st_size) != 0 && errno == EINTR) {
            }
        ::close(fd);
        return FileErrorText(err, path);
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

QString InvalidPrinter() { return QStringLiteral("Printer selected is not valid"); }

} // namespace

PrintLayout ReportLayout(const QPaintDevice& device, const std::vector<std::string>& lines)
{
    // The em height of 10 points at the device's resolution.
    const int charHeight = qRound(10.0 * device.logicalDpiY() / 72.0);
    PrintLayout layout(QFontMetrics(ReportFont(), &device), charHeight, QSize(device.width(), device.height()));
    const QString margin(5, u' ');
    for (const std::string& line : lines)
        layout.Write(QString(margin + QString::fromStdString(line) + u'\n'));
    return layout;
}

Failure DrawReport(QPainter& painter, QPagedPaintDevice& device, const std::vector<std::string>& lines)
{
    painter.save();
    painter.resetTransform();
    painter.setFont(ReportFont());
    const PrintLayout layout = ReportLayout(device, lines);

    const int ascent = painter.fontMetrics().ascent();
    int page = 0;
    const auto turnTo = [&](int target) {
        for (; page < target; ++page)
            if (!device.newPage())
                return false;
        return true;
    };
    const auto draw = [&] {
        for (const PrintLayout::Piece& piece : layout.Pieces()) {
            if (!turnTo(piece.Page))
                return false;
            painter.drawText(piece.TopLeft + QPoint(0, ascent), piece.Text);
        }
        // A page the last line end began is part of the job too.
        return turnTo(layout.Pages() - 1);
    };
    const bool drawn = draw();
    painter.restore();
    return drawn ? Failure() : InvalidPrinter();
}

Failure PrintReport(QPagedPaintDevice& printer, const std::vector<std::string>& lines)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return InvalidPrinter();
    const Failure drawn = DrawReport(painter, printer, lines);
    if (!painter.end() && !drawn)
        return InvalidPrinter();
    return drawn;
}

Failure CheckDefaultPrinter()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return QStringLiteral("There is no default printer currently selected");
    return std::nullopt;
}

} // namespace zelmor
