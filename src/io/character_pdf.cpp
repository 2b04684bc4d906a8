#include "io/character_pdf.h"

#include "io/atomic_write.h"
#include "io/report_print.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>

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

CharacterPdf::Stream CharacterPdf::StreamOf(const Document& document)
{
    return {document.Title, document.Creator, static_cast<qsizetype>(document.Characters.size()),
            [&document](qsizetype index) -> const Character& {
                return document.Characters[static_cast<size_t>(index)];
            }};
}

namespace {

// Whether the font draws text: a font file stands behind it with a glyph for
// a letter. Where the system has no font at all (a Windows without the
// program's own fonts, a Linux with an empty font configuration), Qt draws
// pages without a single glyph.
bool DrawsText(const QFont& font)
{
    // With no font at all Qt still hands out a font engine that draws
    // boxes, but no family stands behind it.
    if (QFontInfo(font).family().isEmpty())
        return false;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return false;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("A"));
    return !glyphs.isEmpty() && glyphs.first() != 0;
}

// The document drawn onto a device, page by page as the writer hands them
// to it. failed tells of a device that can no longer be written, which ends
// the drawing.
[[nodiscard]] OutputResult Draw(QIODevice& device, const CharacterPdf::Stream& stream, const Progress& progress,
                                const std::function<Failure()>& failed)
{
    QPdfWriter writer(&device);
    writer.setTitle(stream.Title);
    writer.setCreator(stream.Creator);

    // Only the first character is looked at before the painter begins.
    const bool sheetFirst = stream.Count > 0 && stream.CharacterAt(0).Sheet;
    writer.setPageLayout(sheetFirst ? CharacterPdf::SheetPage() : CharacterPdf::ReportPage());
    // Pages without text are no character sheet: nothing is written.
    if (!DrawsText(ReportFont()) || !DrawsText(QFont(CharacterPdf::SheetFamilies())))
        return OutputResult::Failed(CharacterPdf::NoTextMessage());
    QPainter painter;
    if (!painter.begin(&writer))
        return OutputResult::Failed(failed().value_or(IoErrorText(EIO)));
    // The painter begins the first page; every other one is begun by the
    // section that fills it, in that section's layout.
    bool firstPage = true;
    const auto startPage = [&](const QPageLayout& layout) {
        if (!std::exchange(firstPage, false)) {
            writer.setPageLayout(layout);
            writer.newPage();
        }
    };
    const auto draw = [&]() -> OutputResult {
        for (qsizetype i = 0; i < stream.Count; ++i) {
            const CharacterPdf::Character& character = stream.CharacterAt(i);
            if (character.Error)
                return OutputResult::Of(character.Error);
            if (character.Sheet) {
                startPage(CharacterPdf::SheetPage());
                painter.save();
                character.Sheet(painter, QRectF(0, 0, writer.width(), writer.height()));
                painter.restore();
            }
            startPage(CharacterPdf::ReportPage());
            // Each character's share of the whole, and a device that failed
            // stops the drawing at the next line.
            const Progress lines = [&](double done) {
                return !failed() && (!progress || progress((static_cast<double>(i) + done) / stream.Count));
            };
            // A device that failed is why the drawing stopped, whatever it says.
            if (const OutputResult drawn = DrawReport(painter, writer, character.Report, lines);
                drawn.Kind != OutputKind::Done)
                return failed() ? OutputResult::Of(failed()) : drawn;
        }
        return OutputResult::Of(failed());
    };
    const OutputResult drawn = draw();
    painter.end();
    return drawn.Kind == OutputKind::Done ? OutputResult::Of(failed()) : drawn;
}

} // namespace

CharacterPdf::Result CharacterPdf::Write(const Document& document)
{
    Result result;
    QBuffer buffer(&result.Bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer in memory can always be written, and nothing stops the drawing.
    if (const OutputResult drawn = Draw(buffer, StreamOf(document), {}, [] { return Failure(); });
        drawn.Kind == OutputKind::Failed)
        result.Error = drawn.Text;
    return result;
}

OutputResult CharacterPdf::Save(const QString& path, const Document& document, const Progress& progress)
{
    return Save(path, StreamOf(document), progress);
}

OutputResult CharacterPdf::Save(const QString& path, const Stream& stream, const Progress& progress)
{
    AtomicWriteDevice file;
    if (Failure failure = file.Begin(path))
        return OutputResult::Failed(*failure);
    if (const OutputResult drawn = Draw(file, stream, progress, [&file] { return file.Error(); });
        drawn.Kind != OutputKind::Done)
        return drawn;
    return OutputResult::Of(file.Commit());
}

QString CharacterPdf::SavedMessage() { return QStringLiteral("Karta postaci została zapisana."); }

QString CharacterPdf::NoTextMessage()
{
    return QStringLiteral(u"Nie można narysować tekstu karty: brak czcionek (Liberation Sans, Liberation Mono). Karta "
                          u"PDF nie została zapisana");
}

QStringList CharacterPdf::SheetFamilies() { return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}; }

} // namespace zelmor
