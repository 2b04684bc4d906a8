#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmor {

// Why something was refused, as the user reads it in UTF-8 (the window adds
// the full stop); nothing on success.
using Refusal = std::optional<std::string>;

// What the save, the load and the report say of a path no file can have.
inline constexpr std::string_view kInvalidFilename = "Invalid filename";

// kInvalidFilename for a path no file can have: an empty one, or one that
// holds U+0000, which the system would take as its end and so open another
// file than the one chosen. Checked before anything is opened.
[[nodiscard]] Refusal RefuseUnusablePath(std::string_view path);

// What the loader, the report and the save say of a device, a pipe or a
// socket, named by its path as it was given.
std::string NotARegularFileText(std::string_view path);

// What the loader says of a file past its cap.
std::string TooLargeToLoadText(std::string_view path);

// A value from a file or a box as an error text quotes it: the first 100
// characters, then "…" when there are more, so that a line of megabytes
// makes a short message.
std::string QuotedText(std::string_view utf8);

std::string InvalidIntegerText(std::string_view value);
std::string InvalidBooleanText(std::string_view value);

// A level of line `line` that lies outside low..high.
std::string OutOfRangeText(int line, int value, int low, int high);

} // namespace zelmor
