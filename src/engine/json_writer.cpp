/*
 * Writes JSON into its own buffer through the at_ and end_ pointers. Each value call first runs
 * Separate for the comma, then Puts bytes into room, which Grow makes when the buffer runs out.
 * PutString keeps the output ASCII by escaping quotes, backslashes, control bytes and every code
 * point past ASCII. WrittenKey uses a writer to build a key's quoted text once.
 */
#include "engine/json_writer.h"

#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace zelmor {

void JsonWriter::Grow(size_t bytes)
{
    const size_t size = Size();
    // Doubling keeps appends cheap on average, and the extra 256 bytes let the first growth from
    // empty serve many small writes. The pointers are taken again because resize may move the
    // buffer.
    text_.resize(std::max(2 * text_.size(), size + bytes + 256));
    at_ = text_.data() + size;
    end_ = text_.data() + text_.size();
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    Separate();
    PutString(key);
    Put(':');
    afterKey_ = true;
    return *this;
}

JsonWriter::WrittenKey::WrittenKey(std::string_view key)
{
    JsonWriter json;
    json.PutString(key);
    json.Put(':');
    text_ = json.Take();
    size_ = text_.size();
    // The zero padding lets Key copy a fixed 16 or 32 bytes; the writer's later bytes overwrite
    // whatever lies past the key.
    text_.resize(std::max(size_, kKeyCopy), '\0');
}

JsonWriter& JsonWriter::String(std::string_view text)
{
    Separate();
    PutString(text);
    return *this;
}

namespace {

// The bytes a JSON string holds as they are: printable ASCII but the quote
// and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[static_cast<size_t>(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

} // namespace

void JsonWriter::PutEscaped(char16_t unit)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const char escaped[] = {
        '\\', 'u', kHex[unit >> 12], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
    Put(std::string_view(escaped, 6));
}

void JsonWriter::PutString(std::string_view text)
{
    Put('"');
    // The bytes between two that need escaping go in at once.
    size_t run = 0;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (kPlain[byte]) {
            ++i;
            continue;
        }
        // Flushes the plain run since the last escaped byte before writing this byte's escape.
        Put(text.substr(run, i - run));
        if (byte == '"' || byte == '\\') {
            const char escaped[] = {'\\', static_cast<char>(byte)};
            Put(std::string_view(escaped, 2));
            ++i;
        } else if (byte < 0x80) {
            PutEscaped(byte);
            ++i;
        } else {
            // Past ASCII as UTF-16 escapes, a pair past the basic plane.
            char32_t c = NextCodePoint(text, i);
            if (c == kNotUtf8)
                c = 0xFFFD;
            if (c >= 0x10000) {
                // U+1F600 is 0xF600 past the plane: 0xF600 >> 10 is 0x3D, giving D83D, and 0xF600
                // & 0x3FF is 0x200, giving DE00.
                PutEscaped(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
                PutEscaped(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            } else {
                PutEscaped(static_cast<char16_t>(c));
            }
        }
        run = i;
    }
    Put(text.substr(run));
    Put('"');
}

void JsonWriter::PutInteger(int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    Put(std::string_view(digits, static_cast<size_t>(end - digits)));
}

} // namespace zelmor
