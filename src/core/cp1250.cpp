#include "core/cp1250.h"

#include "core/utf8.h"

#include <array>
#include <cstdint>

namespace zelmor {

namespace {

// The code page's upper half, byte 0x80 first; the lower half is ASCII. The
// five bytes the code page leaves unassigned stand for the C1 controls of
// their own value, so every byte has a character and back. The program's own
// table: neither the standard library nor Qt (but where it is built with ICU)
// has the code page.
constexpr std::array<char16_t, 128> kUpperHalf = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0083', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 80
    u'\u0088', u'\u2030', u'\u0160', u'\u2039', u'\u015A', u'\u0164', u'\u017D', u'\u0179', // 88
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 90
    u'\u0098', u'\u2122', u'\u0161', u'\u203A', u'\u015B', u'\u0165', u'\u017E', u'\u017A', // 98
    u'\u00A0', u'\u02C7', u'\u02D8', u'\u0141', u'\u00A4', u'\u0104', u'\u00A6', u'\u00A7', // A0
    u'\u00A8', u'\u00A9', u'\u015E', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u017B', // A8
    u'\u00B0', u'\u00B1', u'\u02DB', u'\u0142', u'\u00B4', u'\u00B5', u'\u00B6', u'\u00B7', // B0
    u'\u00B8', u'\u0105', u'\u015F', u'\u00BB', u'\u013D', u'\u02DD', u'\u013E', u'\u017C', // B8
    u'\u0154', u'\u00C1', u'\u00C2', u'\u0102', u'\u00C4', u'\u0139', u'\u0106', u'\u00C7', // C0
    u'\u010C', u'\u00C9', u'\u0118', u'\u00CB', u'\u011A', u'\u00CD', u'\u00CE', u'\u010E', // C8
    u'\u0110', u'\u0143', u'\u0147', u'\u00D3', u'\u00D4', u'\u0150', u'\u00D6', u'\u00D7', // D0
    u'\u0158', u'\u016E', u'\u00DA', u'\u0170', u'\u00DC', u'\u00DD', u'\u0162', u'\u00DF', // D8
    u'\u0155', u'\u00E1', u'\u00E2', u'\u0103', u'\u00E4', u'\u013A', u'\u0107', u'\u00E7', // E0
    u'\u010D', u'\u00E9', u'\u0119', u'\u00EB', u'\u011B', u'\u00ED', u'\u00EE', u'\u010F', // E8
    u'\u0111', u'\u0144', u'\u0148', u'\u00F3', u'\u00F4', u'\u0151', u'\u00F6', u'\u00F7', // F0
    u'\u0159', u'\u016F', u'\u00FA', u'\u0171', u'\u00FC', u'\u00FD', u'\u0163', u'\u02D9', // F8
};

// Both directions as tables: every byte decodes to one UTF-16 unit, so
// conversion is a lookup per character.
struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::array<uint8_t, 65536> fromUnicode{}; // 0 = not in the code page (but U+0000)

    Tables()
    {
        for (int b = 1; b < 256; ++b) {
            const char16_t c = b < 0x80 ? static_cast<char16_t>(b) : kUpperHalf[static_cast<size_t>(b - 0x80)];
            toUnicode[static_cast<size_t>(b)] = c;
            fromUnicode[c] = static_cast<uint8_t>(b);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

} // namespace

bool FitsCp1250(char16_t c) { return c == 0 || tables().fromUnicode[c] != 0; }

std::string EncodeCp1250(std::string_view utf8)
{
    const Tables& t = tables();
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        const uint8_t b = c < 0x10000 ? t.fromUnicode[c] : 0;
        out += static_cast<char>(c != 0 && b == 0 ? '?' : b);
    }
    return out;
}

std::string DecodeCp1250(std::string_view bytes)
{
    const Tables& t = tables();
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        AppendUtf8(out, t.toUnicode[static_cast<uint8_t>(b)]);
    return out;
}

} // namespace zelmor
