#include "character_pdf.h"

#include "atomic_write.h"
#include "report_output.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
#include <utility>

namespace zelmor {

QString CharacterPdf::ProgramCreator()
{
    return (QStringLiteral("Zelmor ") + QCoreApplication::applicationVersion()).trimmed();
}

QPageLayout CharacterPdf::SheetPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

QPageLayout CharacterPdf::ReportPage()
{
    // 94 characters of 6 points are 199 mm of A4's 210.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 10, 5, 10),
                       QPageLayout::Millimeter);
}

CharacterPdf::Result CharacterPdf::Write(const Document& document)
{
    Result result;
    QBuffer buffer(&result.Bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.Title);
    writer.setCreator(document.Creator);

    const bool sheetFirst = !document.Characters.empty() && document.Characters.front().Sheet;
    writer.setPageLayout(sheetFirst ? SheetPage() : ReportPage());
    QPainter painter;
    // Only a device that cannot be written stops a painter here, and a
    // buffer in memory always can.
    if (!painter.begin(&writer)) {
        result.Error = FileErrorText(EIO, QString());
        return result;
    }
    // The painter begins the first page; every other one is begun by the
    // section that fills it, in that section's layout.
    bool firstPage = true;
    const auto startPage = [&](const QPageLayout& layout) {
        if (!std::exchange(firstPage, false)) {
            writer.setPageLayout(layout);
            writer.newPage();
        }
    };
    for (const Character& character : document.Characters) {
        if (character.Sheet) {
            startPage(SheetPage());
            painter.save();
            character.Sheet(painter, QRectF(0, 0, writer.width(), writer.height()));
            painter.restore();
        }
        startPage(ReportPage());
        if (const Failure failure = DrawReport(painter, writer, character.Report)) {
            result.Error = failure;
            return result;
        }
    }
    painter.end();
    return result;
}

Failure CharacterPdf::Save(const QString& path, const Document& document)
{
    const Result result = Write(document);
    if (result.Error)
        return result.Error;
    return WriteAtomically(path, result.Bytes);
}

QString CharacterPdf::SavedMessage() { return QStringLiteral("Karta postaci została zapisana."); }

} // namespace zelmor
