#include "batch.h"

#include "character_file.h"

#include <QStringList>

#include <cerrno>

namespace zelmor {

void Batch::Fail(const QString& file, const QString& text) const
{
    // As the window says it, with its full stop, after the file's name.
    err_ << (file + QStringLiteral(": ") + text + u'.').toStdString() << '\n';
}

std::optional<Batch::Loaded> Batch::Load(const QString& file) const
{
    Loaded loaded;
    if (const Failure failure = CharacterFile::Load(file, loaded.sheet, loaded.info)) {
        Fail(file, *failure);
        return std::nullopt;
    }
    const ReportDateTime now = Now();
    loaded.report = CharacterReport(loaded.sheet, loaded.info, now.Date, now.Time);
    if (loaded.report.Error) {
        Fail(file, *loaded.report.Error);
        return std::nullopt;
    }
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
        for (const std::string& line : loaded->report.Lines)
            out << line << '\n';
        out.flush();
    }
    if (!out) {
        Fail(QStringLiteral("stdout"), FileErrorText(EIO, QString()));
        return 1;
    }
    return status;
}

int Batch::WritePdf(const QString& output, const QStringList& files, const SheetPage& sheetPage,
                    const QString& creator) const
{
    int status = 0;
    CharacterPdf::Document document{{}, creator, {}};
    QStringList names;
    for (const QString& file : files) {
        const std::optional<Loaded> loaded = Load(file);
        if (!loaded) {
            status = 1;
            continue;
        }
        names.push_back(QString::fromStdString(loaded->sheet.Eimie));
        document.Characters.push_back({sheetPage(loaded->sheet), loaded->report.Lines});
    }
    if (document.Characters.empty())
        return 1;
    document.Title = names.join(QStringLiteral(", "));
    if (const Failure failure = CharacterPdf::Save(output, document)) {
        Fail(output, *failure);
        return 1;
    }
    return status;
}

} // namespace zelmor
