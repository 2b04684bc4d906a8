#pragma once

#include "model/sheet.h"

#include <string>
#include <string_view>

namespace zelmor {

// The name of the first member in which two sheets differ (a slot's name as
// its spinner's name and " name"), or empty when they are equal. For tests and
// checks that must say what differs; Sheet's operator== says whether. A member
// that the lists in sheet_difference.cpp do not name still counts: two sheets
// that differ only there give kUnlistedMember.
std::string FirstDifference(const Sheet& a, const Sheet& b);

inline constexpr std::string_view kUnlistedMember = "unlisted member";

// What `named` (a function of the two values that names the first difference
// it knows of) finds, or, when it finds nothing although the values differ,
// kUnlistedMember. FirstDifference is this with the sheet's lists.
template <typename T, typename Named>
std::string NamedDifferenceOrUnlisted(const T& a, const T& b, Named named)
{
    std::string name = named(a, b);
    if (name.empty() && !(a == b))
        name = kUnlistedMember;
    return name;
}

} // namespace zelmor
