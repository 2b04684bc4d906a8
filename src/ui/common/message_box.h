#pragma once

class QIcon;
class QMessageBox;

namespace zelmor {

// Gives a message box the window's icon, which a box shown before the
// program's icon is set for the whole application would lack, and room for
// its whole title: the window manager elides a title wider than the box,
// and Qt sizes a box by its text.
void FitMessageBox(QMessageBox& box, const QIcon& icon);

} // namespace zelmor
