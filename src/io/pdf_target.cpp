#include "io/pdf_target.h"

#include "io/character_file.h"
#include "model/additional_info.h"
#include "model/sheet.h"

#include <QFileInfo>

namespace zelmor {

namespace {

// Links followed this many times at most: a longer chain, or a loop, is
// judged where it stops.
constexpr int kMostLinks = 40;

// Where writing to path puts the bytes: its links followed to the file they
// name, whether that file is there or not (the save writes through them).
QString Destination(const QString& path)
{
    QString at = path;
    for (int i = 0; i < kMostLinks; ++i) {
        const QFileInfo info(at);
        if (!info.isSymbolicLink())
            break;
        at = info.symLinkTarget();
    }
    return at;
}

// Whether the file at path reads as a character, as the program loads one to
// print. A file the loader refuses (too large, unreadable, or any line not
// what a character file holds) is none, whatever its first line.
bool IsCharacterFile(const QString& path)
{
    Sheet sheet;
    AdditionalInfo info;
    return !CharacterFile::Load(path, sheet, info, CharacterFile::Use::Print);
}

} // namespace

Failure RefusePdfTarget(const QString& path)
{
    const QString destination = Destination(path);
    if (destination.endsWith(QStringLiteral(".tmr"), Qt::CaseInsensitive) || IsCharacterFile(destination))
        return QStringLiteral(u"Plik „%1” to plik postaci: karta PDF by go zastąpiła. Podaj inną nazwę pliku PDF")
            .arg(destination);
    return std::nullopt;
}

} // namespace zelmor
