#include "io/pdf_target.h"

#include "io/character_file.h"
#include "io/platform_file.h"
#include "model/integer_text.h"

#include <string_view>

namespace zelmor {

namespace {

// Whether the file at path begins as a character file: its first line
// (Min of Kondycja) holds a whole number, as the loader reads it. A file the
// loader would refuse as too large, or one that cannot be read, is none.
bool BeginsAsCharacterFile(const QString& path)
{
    QByteArray bytes;
    if (platform::ReadRegularFile(path, CharacterFile::kMaxFileSize, bytes))
        return false;
    std::string_view first(bytes.constData(), static_cast<size_t>(bytes.size()));
    first = first.substr(0, first.find('\n'));
    if (first.ends_with('\r'))
        first.remove_suffix(1);
    return ParseInteger<int>(first).has_value();
}

} // namespace

Failure RefusePdfTarget(const QString& path)
{
    if (path.endsWith(QStringLiteral(".tmr"), Qt::CaseInsensitive) || BeginsAsCharacterFile(path))
        return QStringLiteral(u"Plik „%1” to plik postaci: karta PDF by go zastąpiła. Podaj inną nazwę pliku PDF")
            .arg(path);
    return std::nullopt;
}

} // namespace zelmor
