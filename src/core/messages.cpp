/*
 * Builds the texts the user reads when a path or value is refused, filling placeholders through
 * FillIn and clipping quoted values with QuotedText first.
 */
#include "core/messages.h"

#include "core/text_format.h"

namespace zelmor {

Refusal RefuseUnusablePath(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return std::string(kInvalidFilename);
    return std::nullopt;
}

std::string NotARegularFileText(std::string_view path) { return FillIn("'%1' nie jest zwykłym plikiem", {path}); }

std::string TooLargeToLoadText(std::string_view path) { return FillIn("'%1' jest za duży na plik postaci", {path}); }

std::string QuotedText(std::string_view utf8)
{
    constexpr int kLongest = 100;
    // The byte where character 101 starts, if there is one.
    int characters = 0;
    size_t end = 0;
    // A byte starts a character unless its top two bits are 10, as in a UTF-8 continuation byte;
    // reaching the 101st start breaks with end on that byte, so only whole characters are kept.
    for (; end < utf8.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80;
        if (starts && ++characters > kLongest)
            break;
    }
    std::string head(utf8.substr(0, end));
    // end stays below the size only after that break, so a text of exactly 100 characters gets no
    // ellipsis.
    return end < utf8.size() ? head + "…" : head;
}

std::string InvalidIntegerText(std::string_view value)
{
    return FillIn("'%1' is not a valid integer value", {QuotedText(value)});
}

std::string InvalidBooleanText(std::string_view value)
{
    return FillIn("'%1' is not a valid boolean value", {QuotedText(value)});
}

std::string OutOfRangeText(int line, int value, int low, int high)
{
    return FillIn("Wiersz %1: wartość %2 spoza zakresu %3..%4",
                  {std::to_string(line), std::to_string(value), std::to_string(low), std::to_string(high)});
}

} // namespace zelmor
