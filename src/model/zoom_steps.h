#pragma once
// The sheet's zoom steps, which both the window and the command line
// (--skala) know.

#include <algorithm>
#include <iterator>

namespace zelmor {

// In percent; the first is the sheet's pixel grid itself.
constexpr int kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};

constexpr bool IsZoomStep(int percent)
{
    return std::find(std::begin(kZoomSteps), std::end(kZoomSteps), percent) != std::end(kZoomSteps);
}

} // namespace zelmor
