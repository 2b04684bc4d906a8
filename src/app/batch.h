#pragma once

#include "io/character_pdf.h"
#include "io/report.h"
#include "model/additional_info.h"
#include "model/sheet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zelmor {

// The character files of a run without the window, each loaded and reported
// as the window would: a file that fails is named on the error stream with
// the text the window shows, and the others still go out. Both return the
// program's exit status: 0 when every file went out, 1 otherwise.
class Batch {
public:
    explicit Batch(std::ostream& err) : err_(err) {}

    // The date and time of a report, read once per file: the local clock in
    // the user's formats, as in the window.
    std::function<ReportDateTime()> Now = LocalDateTime;

    // Every file's report, one after another, in UTF-8 with a line end after
    // each report line. Output that cannot be written fails the run.
    int WriteReports(const QStringList& files, std::ostream& out) const;

    // Draws a loaded character's sheet page; the window's widgets draw it.
    using SheetPage = std::function<CharacterPdf::SheetPainter(const Sheet& sheet)>;

    // One PDF at output holding, for every file in order, its sheet page
    // and its report pages. Nothing is written when no file loads. Before
    // anything is read, an output that is one of the files (by any name or
    // link) or another character file (RefusePdfTarget) is refused as a bad
    // command line (2), one that is there and is no regular file as the
    // loader refuses it (1). Every file is loaded and reported before the
    // PDF is begun, and again when the PDF reaches it: the run holds one
    // character at a time, whatever the number of files. A file that no
    // longer loads then stops the PDF (1), leaving an older one whole.
    int WritePdf(const QString& output, const QStringList& files, const SheetPage& sheetPage,
                 const QString& creator) const;

private:
    struct Loaded {
        zelmor::Sheet Sheet;
        AdditionalInfo Info;             // the notes only when the report prints them
        ReportDateTime Now;              // the report's date and time
        std::vector<std::string> Report; // the report's lines
    };
    // The file loaded and reported, at the given moment or now, or its
    // failure written out. Nothing is saved, so the file is loaded to print.
    std::optional<Loaded> Load(const QString& file, const std::optional<ReportDateTime>& now = {}) const;
    // Why the PDF may not be written at output, written out, with the exit
    // status; nothing when it may.
    std::optional<int> RefuseOutput(const QString& output, const QStringList& files) const;
    void Fail(const QString& file, const QString& text) const;

    std::ostream& err_;
};

} // namespace zelmor
