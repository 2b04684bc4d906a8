#pragma once

#include <string>
#include <string_view>

namespace zelmor {

// Every file the program writes or reads is Windows-1250 text; the sheet holds
// UTF-8. A character the code page cannot hold becomes one "?", also one
// outside the basic plane and each byte of the text that is not UTF-8 (the
// edit boxes already replace such characters as they are typed, so this is
// only a guard).
std::string EncodeCp1250(std::string_view utf8);
// Every byte has its character, so any bytes decode.
std::string DecodeCp1250(std::string_view bytes);

// Whether Windows-1250 can hold the character (a UTF-16 unit).
bool FitsCp1250(char16_t c);

} // namespace zelmor
