#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace zelmor {

// The lines of a memo, kept as one text in which every line is followed by
// "\n" (no line holds one). A line costs its bytes and one more, not a string
// of its own: a million empty lines take a megabyte, and a copy of the notes,
// which the window and the undo history make, is one block.
class Memo {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const std::string* text, size_t at) : text_(text), at_(at) {}
        std::string_view operator*() const
        {
            return std::string_view(*text_).substr(at_, text_->find('\n', at_) - at_);
        }
        Iterator& operator++()
        {
            at_ = text_->find('\n', at_) + 1;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const std::string* text_ = nullptr;
        size_t at_ = 0;
    };

    Memo() = default;
    Memo(std::initializer_list<std::string_view> lines)
    {
        for (std::string_view line : lines)
            push_back(line);
    }
    // The lines of a text broken at "\n"; a final "\n" adds no line.
    static Memo FromText(std::string text)
    {
        Memo memo;
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        memo.size_ = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
        memo.text_ = std::move(text);
        return memo;
    }

    // Adds a line at the end; a "\n" in it would split it, so it becomes a blank.
    void push_back(std::string_view line)
    {
        const size_t start = text_.size();
        text_ += line;
        for (size_t i = start; i < text_.size(); ++i)
            if (text_[i] == '\n')
                text_[i] = ' ';
        text_ += '\n';
        ++size_;
    }
    void clear()
    {
        text_.clear();
        size_ = 0;
    }
    // Room for this many bytes of lines and their line ends.
    void reserve(size_t bytes) { text_.reserve(bytes); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Iterator begin() const { return Iterator(&text_, 0); }
    Iterator end() const { return Iterator(&text_, text_.size()); }
    std::string_view front() const { return *begin(); }
    // Every line followed by "\n".
    const std::string& Text() const { return text_; }

    bool operator==(const Memo& other) const { return text_ == other.text_; }

private:
    std::string text_;
    size_t size_ = 0;
};

// The notes of the additional-information window: the memo MInfo, one entry
// per hard line (a final line break adds no line), and whether CDolacz asks
// for them in the report. They belong to the character: the file stores them,
// the report prints them, the race reset clears them.
struct AdditionalInfo {
    Memo MInfo;
    bool CDolacz = false;

    bool operator==(const AdditionalInfo&) const = default;
};

} // namespace zelmor
