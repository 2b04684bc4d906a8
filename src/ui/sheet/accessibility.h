#pragma once

class QString;

namespace zelmor {

class SheetView;
class ValueBox;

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
// Installed once for the program's run; a second call does nothing.
void InstallAccessibility();

// Tells assistive technology that a value box shows a new text, so that a
// screen reader can read the new level or value.
void AnnounceValue(ValueBox& box, const QString& old);

// Tells assistive technology that the budget counters changed: the focused
// spinner's description, which holds them, is read again.
void AnnounceBudget(const SheetView& view);

} // namespace zelmor
