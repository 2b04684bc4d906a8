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

std::optional<Batch::Loaded> Batch::Load(const QString& file) const
{
    Loaded loaded;
    if (const Failure failure = CharacterFile::Load(file, loaded.Sheet, loaded.Info)) {
        Fail(file, *failure);
        return std::nullopt;
    }
    loaded.Now = Now();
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
    // named and the title is known; the reports are made again, one at a
    // time, as the PDF reaches them.
    int status = 0;
    std::vector<Loaded> characters;
    QStringList names;
    for (const QString& file : files) {
        std::optional<Loaded> loaded = Load(file);
        if (!loaded) {
            status = 1;
            continue;
        }
        std::vector<std::string>().swap(loaded->Report); // its memory too, not only its lines
        names.push_back(QString::fromStdString(loaded->Sheet.Eimie));
        characters.push_back(std::move(*loaded));
    }
    if (characters.empty())
        return 1;

    CharacterPdf::Character current;
    qsizetype currentIndex = -1;
    const CharacterPdf::Stream stream{
        names.join(QStringLiteral(", ")), creator, static_cast<qsizetype>(characters.size()),
        [&](qsizetype index) -> const CharacterPdf::Character& {
            if (index != currentIndex) {
                const Loaded& character = characters[static_cast<size_t>(index)];
                current = {};
                current = {
                    sheetPage(character.Sheet),
                    CharacterReport(character.Sheet, character.Info, character.Now.Date, character.Now.Time).Lines};
                currentIndex = index;
            }
            return current;
        }};
    // Nothing stops the batch's PDF part way, so it is done or failed.
    if (const OutputResult saved = CharacterPdf::Save(output, stream); saved.Kind != OutputKind::Done) {
        Fail(output, saved.Text);
        return 1;
    }
    return status;
}

} // namespace zelmor
