#pragma once

#include <string>

namespace zelmor {

// The sheet's layout table as one JSON text, for a front end that draws the
// sheet from the same table as the window (docs/engine-api.md lists the
// keys): its size, every row in focus order with its kind, names, captions,
// rectangles on the 100 % grid and the accessible names of its controls, and
// the dividing lines.
std::string LayoutJson();

// The race chooser's fourteen rows, in index order, as a JSON array.
std::string RaceRowsJson();

} // namespace zelmor
