#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string>
#include <string_view>

namespace zelmor {

// Windows-1250 (core/cp1250.h) for Qt's types.
QByteArray ToCp1250(std::string_view utf8);
QByteArray ToCp1250(const QString& text);
std::string FromCp1250(QByteArrayView bytes);

// Whether Windows-1250 can hold the character.
bool FitsCp1250(QChar c);

} // namespace zelmor
