#include "app/batch.h"

#include "io/character_file.h"
#include "io/pdf_target.h"
#include "io/platform_file.h"

#include <QStringList>

#include <cerrno>

namespace zelmor {

void Batch::Fail(const QString& file, const QString& text) const
{
    // As the window says it, with its full stop, after the file's name; the
    // name as the bytes it was given.
    err_ << platform::EncodeName(file + QStringLiteral(": ") + text + u'.').toStdString() << '\n';
}

std::optional<Batch::Loaded> Batch::Load(const QString& file, const std::optional<ReportDateTime>& now) const
{
    Loaded loaded;
    if (const Failure failure = CharacterFile::Load(file, loaded.Sheet, loaded.Info, CharacterFile::Use::Print)) {
        Fail(file, *failure);
        return std::nullopt;
    }
    loaded.Now = now ? *now : Now();
    ReportResult report = CharacterReport(loaded.Sheet, loaded.Info, loaded.Now.Date, loaded.Now.Time);
    if (report.Error) {
        Fail(file, *report.Error);
        return std::nullopt;
    }
    loaded.Report = std::move(report.Lines);
    return loaded;
}

int Batch::WriteReports(const QStringList& files, std::ostream& out) const
{
    int status = 0;
    for (const QString& file : files) {
        const std::optional<Loaded> loaded = Load(file);
        if (!loaded) {
            status = 1;
            continue;
        }
        for (const std::string& line : loaded->Report)
            out << line << '\n';
        out.flush();
    }
    if (!out) {
        Fail(QStringLiteral("stdout"), IoErrorText(EIO));
        return 1;
    }
    return status;
}

std::optional<int> Batch::RefuseOutput(const QString& output, const QStringList& files) const
{
    for (const QString& file : files) {
        if (platform::SameFile(output, file)) {
            err_ << platform::EncodeName(QStringLiteral(u"Plik PDF „%1” to plik postaci „%2”, który zapis by "
                                                        u"zastąpił: podaj inną nazwę po --pdf.\nPomoc: zelmor --help\n")
                                             .arg(output, file))
                        .toStdString();
            return 2;
        }
    }
    // As the window's PDF button refuses it: also a character file that is
    // no input, under a name ending in .pdf.
    if (const Failure refused = RefusePdfTarget(output)) {
        err_ << platform::EncodeName(*refused + QStringLiteral(".\nPomoc: zelmor --help\n")).toStdString();
        return 2;
    }
    switch (platform::KindOf(output)) {
    case platform::FileKind::Missing:
    case platform::FileKind::Regular:
        return std::nullopt;
    case platform::FileKind::Folder:
        Fail(output, FileErrorText(platform::FolderOpenedAsFile(), output)); // as the loader says it
        return 1;
    case platform::FileKind::Other:
        Fail(output, NotARegularFile(output));
        return 1;
    }
    return std::nullopt;
}

int Batch::WritePdf(const QString& output, const QStringList& files, const SheetPage& sheetPage,
                    const QString& creator) const
{
    if (const std::optional<int> refused = RefuseOutput(output, files))
        return *refused;
    // Every file is loaded and reported first, so that a file that fails is
    // named before anything is written and the title is known. Of a file
    // that goes out only its report's moment is kept: it is loaded again
    // when the PDF reaches it, and dropped with its pages.
    struct Input {
        QString file;
        ReportDateTime now;
    };
    int status = 0;
    std::vector<Input> inputs;
    QStringList names;
    for (const QString& file : files) {
        const std::optional<Loaded> loaded = Load(file);
        if (!loaded) {
            status = 1;
            continue;
        }
        names.push_back(QString::fromStdString(loaded->Sheet.Eimie));
        inputs.push_back({file, loaded->Now});
    }
    if (inputs.empty())
        return 1;

    std::optional<Loaded> loaded; // the character whose pages are drawn
    CharacterPdf::Character current;
    qsizetype currentIndex = -1;
    bool reloadFailed = false;
    const auto characterAt = [&](qsizetype index) -> const CharacterPdf::Character& {
        if (index != currentIndex) {
            current = {};
            loaded.reset();
            const Input& input = inputs[static_cast<size_t>(index)];
            loaded = Load(input.file, input.now); // names its failure
            if (loaded)
                current = {sheetPage(loaded->Sheet), std::move(loaded->Report)};
            else
                current.Error = QString(); // named already, with the file
            reloadFailed = !loaded;
            currentIndex = index;
        }
        return current;
    };
    const CharacterPdf::Stream stream{names.join(QStringLiteral(", ")), creator, static_cast<qsizetype>(inputs.size()),
                                      characterAt};
    // Nothing stops the batch's PDF part way, so it is done or failed.
    if (const OutputResult saved = CharacterPdf::Save(output, stream); saved.Kind != OutputKind::Done) {
        if (!reloadFailed)
            Fail(output, saved.Text);
        return 1;
    }
    return status;
}

} // namespace zelmor
