#pragma once

namespace zelmor {

// What assistive technology (a screen reader, through AT-SPI on Linux) learns
// of the sheet's own controls, all named by ControlName (control_names.h):
// - a value box that shows a derived value or a counter is a read-only text
//   with that text;
// - a spinner, its value box (which takes the focus) and its arrows alike, is
//   a spin box: its level as the value, between the Min and Max it has now,
//   and its budget counters as its description. Setting the value, or the
//   increase and decrease actions, press the arrow as a mouse click does,
//   through the arrows' own signals: the press, one step after another while
//   the level moves towards the value (one step when it is already at the
//   end, as a click there), and the release. The window so takes it as one
//   click, with its rules, red marks, undo step and release recomputation.
// Installed once for the program's run, before the sheet's first control is
// made; a second call does nothing. The controls' changes reach assistive
// technology through announce.h.
void InstallAccessibility();

} // namespace zelmor
