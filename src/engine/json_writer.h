#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zelmor {

// Writes one JSON text for a front end to parse: objects, arrays, strings,
// integers and booleans, in the order they are written. The caller nests the
// calls as the text nests; a key goes before each value inside an object.
// Strings are UTF-8; the text is ASCII: the quote, the backslash, the control
// characters and all past ASCII are escaped (a byte that is no UTF-8 as
// U+FFFD). A front end decodes it at one byte a character, which for a text
// of a few kilobytes is much quicker than decoding UTF-8.
class JsonWriter {
public:
    // Room for a text of this many bytes, so that it is not copied as it grows.
    explicit JsonWriter(size_t room = 0) { Grow(room); }

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);
    // A key written once, quotes, escapes and colon, for a key written
    // again and again. Its text is followed by zeros up to kKeyCopy bytes,
    // so that a short key is copied in two blocks of a fixed size, which the
    // compiler writes in line: the WebAssembly build calls a function for a
    // copy of any other size.
    class WrittenKey {
    public:
        explicit WrittenKey(std::string_view key);
        std::string_view Text() const { return std::string_view(text_.data(), size_); }
        const char* Padded() const { return text_.data(); }

    private:
        std::string text_;
        size_t size_ = 0;
    };
    static constexpr size_t kKeyCopy = 32;
    // A state is some 700 keys and values: these calls go in line, with no
    // call each, in both builds.
    [[gnu::always_inline]] JsonWriter& Key(const WrittenKey& key)
    {
        Separate();
        const size_t size = key.Text().size();
        if (size <= kKeyCopy) {
            char* at = Room(size, kKeyCopy);
            std::memcpy(at, key.Padded(), kKeyCopy / 2);
            if (size > kKeyCopy / 2)
                std::memcpy(at + kKeyCopy / 2, key.Padded() + kKeyCopy / 2, kKeyCopy / 2);
        } else {
            Put(key.Text());
        }
        afterKey_ = true;
        return *this;
    }
    JsonWriter& String(std::string_view text);
    [[gnu::always_inline]] JsonWriter& Integer(int64_t value)
    {
        Separate();
        // Most of a state's numbers are levels and ranges below 100.
        if (value >= 0 && value < 100) {
            char* at = Room(value < 10 ? 1 : 2, 2);
            if (value >= 10)
                *at++ = static_cast<char>('0' + value / 10);
            *at = static_cast<char>('0' + value % 10);
        } else {
            PutInteger(value);
        }
        return *this;
    }
    JsonWriter& Boolean(bool value)
    {
        Separate();
        Put(value ? std::string_view("true") : std::string_view("false"));
        return *this;
    }

    std::string_view Text() const { return std::string_view(text_.data(), Size()); }
    std::string Take()
    {
        text_.resize(Size());
        at_ = end_ = nullptr;
        return std::move(text_);
    }

private:
    size_t Size() const { return at_ ? static_cast<size_t>(at_ - text_.data()) : 0; }
    // A comma before any value but the first of its object or array.
    void Separate()
    {
        if (afterKey_)
            afterKey_ = false;
        else if (!first_)
            Put(',');
        first_ = false;
    }
    JsonWriter& Open(char bracket)
    {
        Separate();
        Put(bracket);
        first_ = true;
        return *this;
    }
    JsonWriter& Close(char bracket)
    {
        Put(bracket);
        first_ = false;
        return *this;
    }
    // The text grows in a buffer of its own, written through pointers that
    // the calls inline: the WebAssembly build's libc++ calls a function for
    // every character appended to a string and for its size and data, and
    // its memcpy is a call, which made a state's text cost three times the
    // native build's.
    char* Room(size_t bytes) { return Room(bytes, bytes); }
    // Room for `bytes`, where `written` bytes (no fewer) may be written and
    // the rest overwritten later.
    char* Room(size_t bytes, size_t written)
    {
        if (static_cast<size_t>(end_ - at_) < written)
            Grow(written);
        char* at = at_;
        at_ += bytes;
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
    void PutEscaped(char16_t unit);
    void PutInteger(int64_t value);

    std::string text_;
    char* at_ = nullptr;
    char* end_ = nullptr;
    // Whether the object or array being written still waits for its first
    // value, and whether a key was just written (its value needs no comma).
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace zelmor
