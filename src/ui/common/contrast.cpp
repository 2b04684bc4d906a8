#include "ui/common/contrast.h"

#include <algorithm>
#include <cmath>

namespace zelmor {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& colour, const QColor& background, double ratio)
{
    if (ContrastRatio(colour, background) >= ratio)
        return colour;
    // Towards black on a background lighter than mid grey, else towards
    // white, in steps of HSL lightness, so that a red stays a red.
    const bool darken = ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white);
    const QColor hsl = colour.toHsl();
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    QColor best = colour;
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += darken ? -1 : 1) {
        best = QColor::fromHsl(hue, saturation, lightness, colour.alpha()).toRgb();
        if (ContrastRatio(best, background) >= ratio)
            break;
    }
    return best;
}

} // namespace zelmor
