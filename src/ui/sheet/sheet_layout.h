#pragma once

#include "core/layout_table.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

namespace zelmor {

// The core's layout table (core/layout_table.h) in Qt's types: the window
// builds every control from its rows and places it again from them at every
// zoom step.

// The sheet at 100 %: the grid every control fits in.
constexpr QSize kSheetSize{layout::kSheetWidth, layout::kSheetHeight};

constexpr QRect ToQRect(const layout::GridRect& r) { return {r.X, r.Y, r.W, r.H}; }
constexpr QPoint ToQPoint(const layout::GridPoint& p) { return {p.X, p.Y}; }
constexpr QLine ToQLine(const layout::GridLine& l) { return {ToQPoint(l.From), ToQPoint(l.To)}; }
inline QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

// A rectangle of the 100 % grid at a zoom scale. Its edges are scaled, not its
// size, so that controls side by side stay side by side at every step.
QRect ScaledRect(QRect rect, qreal scale);

} // namespace zelmor
