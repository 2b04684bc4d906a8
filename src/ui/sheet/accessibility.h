#pragma once

#include "model/step_outcome.h"

namespace zelmor {

class SheetView;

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
//   click, with its rules, red marks, undo step and release recomputation;
// - a line edit (one that shows its text as typed) is an editable text as Qt
//   makes it, its boundaries and attributes answered as every one-line text
//   of the program answers them (accessible_text.h);
// - the window's notification, which says what AnnounceStep tells.
// Installed once for the program's run, before the sheet's first control is
// made; a second call does nothing. The controls' own changes reach assistive
// technology through announce.h.
void InstallAccessibility();

// Tells assistive technology what a user step did: the new level, or that
// the range refused the step at its maximum or minimum, and each budget
// counter the step changed with its new value, an overspent one with what it
// lacks ("Pozostało: -2, brak punktów"). A screen reader speaks it at once,
// also when it is the same as the last.
void AnnounceStep(const SheetView& view, const StepOutcome& outcome);

} // namespace zelmor
