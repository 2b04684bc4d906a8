#pragma once

#include <QString>

#include <functional>

namespace zelmor {

// Told now and then how far a long output (a print job, a PDF) has got,
// from 0 to 1; returning false stops the output there.
using Progress = std::function<bool(double done)>;

// What an output stopped through its Progress returns instead of an error:
// whoever stopped it knows, and shows nothing.
inline QString Cancelled() { return QStringLiteral("Przerwano"); }

} // namespace zelmor
