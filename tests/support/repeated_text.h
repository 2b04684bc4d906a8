#pragma once

#include <string>
#include <string_view>

namespace zelmor {

// A piece written times times over: long names and values for the tests.
inline std::string Repeated(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace zelmor
