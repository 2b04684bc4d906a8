#pragma once

#include <functional>

namespace zelmor {

// Told now and then how far a long output (a print job, a PDF) has got,
// from 0 to 1; returning false stops the output there, which then ends as
// OutputKind::Cancelled (output_result.h).
using Progress = std::function<bool(double done)>;

} // namespace zelmor
