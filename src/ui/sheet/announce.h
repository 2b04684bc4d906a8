#pragma once

class QString;
class QWidget;

namespace zelmor {

// What the sheet's controls tell assistive technology as they change. They
// know only the widget that changed, so the controls reach them without the
// interfaces of accessibility.h, which know the controls.

// Tells assistive technology that a value box shows a new text, so that a
// screen reader can read the new level or value.
void AnnounceValue(QWidget& box, const QString& old, const QString& now);

} // namespace zelmor
