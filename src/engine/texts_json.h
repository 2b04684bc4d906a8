#pragma once

#include <string>

namespace zelmor {

// The fixed texts a front end shows that are the core's, as one JSON text
// (docs/engine-api.md lists the keys): what an appended report says, and the
// race chooser's, the notes window's and the about window's texts, the about
// window's captions with their places on the desktop's window and their
// links.
std::string FixedTextsJson();

} // namespace zelmor
