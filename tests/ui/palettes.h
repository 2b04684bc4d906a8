#pragma once

#include "ui/common/contrast.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>

#include <ostream>

namespace zelmor::test {

// A palette the windows are drawn in: the style's own light one, and dark
// ones as desktops set them, one of them keeping a link colour made for
// light backgrounds (blue on dark grey reads at 1.5:1).
struct NamedPalette {
    const char* name;
    QPalette (*make)();
};

inline void PrintTo(const NamedPalette& p, std::ostream* os) { *os << p.name; }

inline QPalette Dark(QColor window, QColor base, QColor link)
{
    QPalette pal;
    for (const auto& [role, colour] :
         {std::pair{QPalette::Window, window},
          {QPalette::WindowText, QColor(Qt::white)},
          {QPalette::Base, base},
          {QPalette::AlternateBase, window},
          {QPalette::Text, QColor(Qt::white)},
          {QPalette::Button, window},
          {QPalette::ButtonText, QColor(Qt::white)},
          {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
          {QPalette::HighlightedText, QColor(Qt::white)},
          {QPalette::Link, link},
          {QPalette::Light, window.lighter(150)},
          {QPalette::Midlight, window.lighter(125)},
          {QPalette::Mid, window.darker(125)},
          {QPalette::Dark, window.darker(150)},
          {QPalette::Shadow, QColor(Qt::black)}})
        pal.setColor(role, colour);
    return pal;
}

inline const NamedPalette kPalettes[] = {
    {"Light", [] { return QApplication::style()->standardPalette(); }},
    {"Dark", [] { return Dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a), QColor(0x2a, 0x82, 0xda)); }},
    {"DarkWithBlueLinks", [] { return Dark(QColor(0x3c, 0x3c, 0x3c), QColor(0x23, 0x23, 0x23), Qt::blue); }},
};

// The application's palette for the life of a test, then the one before.
class PaletteWhile {
public:
    explicit PaletteWhile(const QPalette& palette) : old_(QApplication::palette())
    {
        QApplication::setPalette(palette);
        // The windows hear of it through posted events.
        QCoreApplication::processEvents();
    }
    ~PaletteWhile()
    {
        QApplication::setPalette(old_);
        QCoreApplication::processEvents();
    }
    PaletteWhile(const PaletteWhile&) = delete;
    PaletteWhile& operator=(const PaletteWhile&) = delete;

private:
    QPalette old_;
};

// The greatest contrast of any pixel in the rectangle of an image against
// the background colour: that of the text's full-strength pixels.
inline double MostContrast(const QImage& image, const QRect& rect, const QColor& background)
{
    double most = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            most = std::max(most, ContrastRatio(image.pixelColor(x, y), background));
    return most;
}

} // namespace zelmor::test
