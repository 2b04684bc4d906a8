#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string>
#include <string_view>

namespace zelmor {

// Every file the program writes or reads is Windows-1250 text; the sheet holds
// UTF-8. A character the code page cannot hold becomes one "?", also one
// outside the basic plane (the edit boxes already replace such characters as
// they are typed, so this is only a guard).
QByteArray ToCp1250(std::string_view utf8);
QByteArray ToCp1250(const QString& text);
std::string FromCp1250(QByteArrayView bytes);

// Whether Windows-1250 can hold the character.
bool FitsCp1250(QChar c);

} // namespace zelmor
