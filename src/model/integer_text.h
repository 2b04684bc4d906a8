#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zelmor {

// Whole numbers as the sheet's boxes and the character file hold them:
// leading blanks, then "+", "-" or no sign, then decimal digits, nothing after.

constexpr std::string_view kBlanks = " \t";

inline bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Skips the leading blanks and hands the sign back apart from the rest.
inline std::pair<char, std::string_view> SplitSign(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (text.starts_with('+') || text.starts_with('-'))
        return {text.front(), text.substr(1)};
    return {'+', text};
}

// The number, or nothing when the text is not one or it does not fit T.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text)
{
    const auto [sign, digits] = SplitSign(text);
    if (!AllDigits(digits))
        return std::nullopt;
    // Read with its sign, so that the most negative value fits.
    std::string number(sign == '-' ? "-" : "");
    number += digits;
    T value{};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

} // namespace zelmor
