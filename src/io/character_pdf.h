#pragma once

#include "io/errors.h"
#include "io/output_result.h"
#include "io/progress.h"

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace zelmor {

// Characters on paper as a PDF document: for each character its sheet on an
// A4 landscape page, then its report on A4 portrait pages laid out as the
// printer lays it out. Text stays text; nothing needs a printer.
class CharacterPdf {
public:
    // Draws a character's sheet into the area (in the painter's coordinates);
    // the sheet is drawn by whoever shows it, the document only places it.
    using SheetPainter = std::function<void(QPainter& painter, const QRectF& area)>;

    struct Character {
        SheetPainter Sheet;              // no sheet page when empty
        std::vector<std::string> Report; // the report lines, UTF-8
        Failure Error = std::nullopt;    // the character could not be made: the document stops
    };

    struct Document {
        QString Title;   // the document's title in its metadata
        QString Creator; // the program and its version
        std::vector<Character> Characters;
    };

    // A document whose characters are made as the writing reaches them, so
    // that only one character's report is held at a time: CharacterAt(i)
    // gives character i of Count, valid until the next call. A character
    // with an Error stops the document, which then fails with it.
    struct Stream {
        QString Title;
        QString Creator;
        qsizetype Count = 0;
        std::function<const Character&(qsizetype index)> CharacterAt;
    };
    static Stream StreamOf(const Document& document);

    // "Zelmor" and the application's version, as the PDF names its creator.
    static QString ProgramCreator();

    // The sheet page: A4 landscape, the sheet fitted inside a 10 mm margin.
    static QPageLayout SheetPage();
    // The report pages: A4 portrait with margins narrow enough for the
    // report's longest lines (94 characters of 10-point Courier) to stand
    // unbroken, as on a printer's printable area.
    static QPageLayout ReportPage();

    struct Result {
        QByteArray Bytes;
        Failure Error;
    };
    // The whole document in memory.
    static Result Write(const Document& document);

    // Writes the document page by page into a temporary file beside the path,
    // which takes the path's place once the document is whole: a failed or
    // stopped save leaves a PDF that was there whole. Progress hears of every
    // report line and may stop the save, which then ends as cancelled.
    [[nodiscard]] static OutputResult Save(const QString& path, const Document& document,
                                           const Progress& progress = {});
    [[nodiscard]] static OutputResult Save(const QString& path, const Stream& stream, const Progress& progress = {});

    // What the window shows once the PDF has been written.
    static QString SavedMessage();
    // Why no PDF was written where no font draws its text.
    static QString NoTextMessage();
    // The font families the sheet is drawn in: Liberation Sans, which the
    // program brings on Windows and its dependencies bring on Linux, and
    // Arial, of the same widths.
    static QStringList SheetFamilies();
};

} // namespace zelmor
