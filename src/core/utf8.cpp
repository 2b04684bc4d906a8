/*
 * Decodes and encodes UTF-8 one code point at a time, and counts a text's UTF-16 units.
 * Utf16Length walks the text with NextCodePoint, so a bad byte costs one unit just as it costs one
 * step of the walk.
 */
#include "core/utf8.h"

namespace zelmor {

char32_t NextCodePoint(std::string_view text, size_t& i)
{
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    // Leads C0 and C1 are left out because they can only start overlong two-byte forms, and F5 and
    // above would give values past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    }
    // A lead that starts no sequence, or a sequence cut short by the end of the text, moves i by
    // one byte only, so the next byte is tried as a lead.
    if (length == 0 || text.size() - i < length) {
        ++i;
        return kNotUtf8;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kNotUtf8;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // E0 80 80 decodes to 0, which is below 0x800, so the overlong form is refused; ED A0 80 gives
    // U+D800, a surrogate, which is refused as well.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kNotUtf8;
    }
    i += length;
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t Utf16Length(std::string_view text)
{
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        // A code point past U+FFFF takes a surrogate pair, which is two units.
        units += c != kNotUtf8 && c >= 0x10000 ? 2 : 1;
    }
    return units;
}

} // namespace zelmor
