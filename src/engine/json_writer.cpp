#include "engine/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace zelmor {

void JsonWriter::Grow(size_t bytes) { text_.resize(std::max(2 * text_.size(), size_ + bytes + 256)); }

void JsonWriter::Separate()
{
    if (afterKey_)
        afterKey_ = false;
    else if (!first_)
        Put(',');
    first_ = false;
}

JsonWriter& JsonWriter::BeginObject()
{
    Separate();
    Put('{');
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::EndObject()
{
    Put('}');
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    Separate();
    Put('[');
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    Put(']');
    first_ = false;
    return *this;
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
}

JsonWriter& JsonWriter::Key(const WrittenKey& key)
{
    Separate();
    Put(key.Text());
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text)
{
    Separate();
    PutString(text);
    return *this;
}

namespace {

// The bytes a JSON string holds as they are: all but the quote, the backslash
// and the control characters.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 256; ++byte)
        plain[static_cast<size_t>(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

} // namespace

void JsonWriter::PutString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    Put('"');
    // The bytes between two that need escaping go in at once.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (kPlain[byte])
            continue;
        Put(text.substr(run, i - run));
        run = i + 1;
        if (byte >= 0x20) {
            const char escaped[] = {'\\', static_cast<char>(byte)};
            Put(std::string_view(escaped, 2));
        } else {
            const char escaped[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
            Put(std::string_view(escaped, 6));
        }
    }
    Put(text.substr(run));
    Put('"');
}

JsonWriter& JsonWriter::Integer(int64_t value)
{
    Separate();
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    Put(std::string_view(digits, static_cast<size_t>(end - digits)));
    return *this;
}

JsonWriter& JsonWriter::Boolean(bool value)
{
    Separate();
    Put(value ? "true" : "false");
    return *this;
}

} // namespace zelmor
