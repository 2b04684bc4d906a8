#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zelmor {

// A message with numbered places, "%1" to "%9", each replaced by its
// argument (UTF-8), as the program's texts are written. A "%" followed by
// anything else, or by a number without an argument, stays as it stands.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace zelmor
