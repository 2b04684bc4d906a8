#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelmor {

// What NextCodePoint gives for a byte that starts no valid sequence.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The code point that starts at byte i of UTF-8 text, moving i past it. A byte
// that starts no valid sequence (a lone continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF or a sequence cut short) gives kNotUtf8 and
// moves i by that one byte: the desktop's Qt decodes such text with one U+FFFD
// a byte, and the texts made from it stay the same as they were.
char32_t NextCodePoint(std::string_view text, size_t& i);

// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// The number of UTF-16 units the text takes, as the window counts characters;
// a byte that starts no valid sequence counts one.
size_t Utf16Length(std::string_view text);

} // namespace zelmor
