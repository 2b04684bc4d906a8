#pragma once

#include "engine/json_writer.h"

#include <string>
#include <string_view>

namespace zelmor {

// A text as the engine's JSON holds it: quoted, and escaped past ASCII.
inline std::string JsonQuoted(std::string_view text) { return JsonWriter().String(text).Take(); }

} // namespace zelmor
