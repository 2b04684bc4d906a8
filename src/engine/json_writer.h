#pragma once

#include <cstdint>
#include <cstring>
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
    // Room for a text of this many bytes, so that it is not copied as it grows.
    explicit JsonWriter(size_t room = 0) { text_.resize(room); }

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    // A key written once, quotes, escapes and colon, for a key written
    // again and again.
    class WrittenKey {
    public:
        explicit WrittenKey(std::string_view key);
        std::string_view Text() const { return text_; }

    private:
        std::string text_;
    };
    JsonWriter& Key(const WrittenKey& key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Integer(int64_t value);
    JsonWriter& Boolean(bool value);

    std::string_view Text() const { return std::string_view(text_).substr(0, size_); }
    std::string Take()
    {
        text_.resize(size_);
        size_ = 0;
        return std::move(text_);
    }

private:
    // A comma before any value but the first of its object or array.
    void Separate();
    // The text grows in a buffer of its own, written through a pointer: the
    // WebAssembly build's libc++ calls a function for every character
    // appended to a string, which made a state's text cost ten times the
    // native build's.
    char* Room(size_t bytes)
    {
        if (size_ + bytes > text_.size())
            Grow(bytes);
        char* at = text_.data() + size_;
        size_ += bytes;
        return at;
    }
    void Grow(size_t bytes);
    void Put(char c) { *Room(1) = c; }
    void Put(std::string_view text)
    {
        if (!text.empty())
            std::memcpy(Room(text.size()), text.data(), text.size());
    }
    void PutString(std::string_view text);

    std::string text_;
    size_t size_ = 0;
    // Whether the object or array being written still waits for its first
    // value, and whether a key was just written (its value needs no comma).
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace zelmor
