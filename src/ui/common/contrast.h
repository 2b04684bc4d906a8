#pragma once

#include <QColor>

namespace zelmor {

// The least contrast of a text against its background that reads well
// (4.5:1), and of a mark that is no text, such as a focus frame (3:1).
constexpr double kTextContrast = 4.5;
constexpr double kMarkContrast = 3.0;

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);

// The contrast ratio of two colours, 1:1 to 21:1, as (L1 + 0.05) / (L2 + 0.05).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour with its hue and saturation kept, made darker on a light
// background or lighter on a dark one just until it stands out from the
// background by at least the ratio (as far as black or white allow); the
// colour itself when it does already.
QColor Readable(const QColor& colour, const QColor& background, double ratio = kTextContrast);

} // namespace zelmor
