#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmor {

// Writes one JSON text for a front end to parse: objects, arrays, strings,
// integers and booleans, in the order they are written. The caller nests the
// calls as the text nests; a key goes before each value inside an object.
// Strings are UTF-8 and pass through as they are, but for what JSON must
// escape (the quote, the backslash and the control characters).
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Integer(int64_t value);
    JsonWriter& Boolean(bool value);

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    // A comma before any value but the first of its object or array.
    void Separate();

    std::string text_;
    // Whether the object or array being written still waits for its first
    // value, and whether a key was just written (its value needs no comma).
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace zelmor
