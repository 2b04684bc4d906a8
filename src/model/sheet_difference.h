#pragma once

#include "sheet.h"

#include <string>

namespace zelmor {

// The name of the first member in which two sheets differ (a slot's name as
// its spinner's name and " name"), or empty when they are equal. For tests and
// checks that must say what differs; Sheet's operator== says whether.
std::string FirstDifference(const Sheet& a, const Sheet& b);

} // namespace zelmor
