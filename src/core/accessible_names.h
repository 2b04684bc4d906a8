#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zelmor::layout {

// A control of the layout table with the name assistive technology gives it
// (UTF-8).
struct NamedControl {
    const char* Control;
    std::string Name;
};

// Every control the layout table makes, in its order, named from the table:
// the control's own caption or captions ("Szyb. marszu [km]"), after its
// group's heading ("Języki, wsp.", "Obrona Magiczna, C"); a slot's group and
// number ("Rzemiosło 1", its level and spinner "Rzemiosło 1, poziom"); a
// button's caption or, for a glyph, its tooltip. A spinner's value box goes by
// the spinner's name. The colon that ends a caption before its box is left
// out, and the captions the sheet draws with a slip are spelt right. A
// control that nothing names (a flag, the emblem) has an empty name.
std::span<const NamedControl> AccessibleNames();

// The name of one control, empty for a name the table does not know as a
// control (a caption's included).
std::string_view AccessibleName(std::string_view control);

} // namespace zelmor::layout
