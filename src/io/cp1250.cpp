#include "io/cp1250.h"

#include "core/cp1250.h"

namespace zelmor {

bool FitsCp1250(QChar c) { return FitsCp1250(c.unicode()); }

// A lone half of a surrogate pair becomes "?" on its way to UTF-8, and so in
// the code page too.
QByteArray ToCp1250(const QString& text) { return QByteArray::fromStdString(EncodeCp1250(text.toStdString())); }

QByteArray ToCp1250(std::string_view utf8) { return QByteArray::fromStdString(EncodeCp1250(utf8)); }

std::string FromCp1250(QByteArrayView bytes)
{
    return DecodeCp1250(std::string_view(bytes.data(), static_cast<size_t>(bytes.size())));
}

} // namespace zelmor
