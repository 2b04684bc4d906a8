#pragma once

#include <QIcon>
#include <QPainter>

namespace zelmor {

// The program's icon: the emblem of the sheet's picture, in its proportions,
// centred in a square. The windows show it, and the installed icon files
// are drawn from it.
void PaintProgramIcon(QPainter& p, const QRectF& square);

// The icon drawn afresh at whatever size the desktop asks for.
QIcon ProgramIcon();

// The sizes of the installed icon files, in pixels.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace zelmor
