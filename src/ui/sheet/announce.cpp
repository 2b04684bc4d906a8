/*
 * Reports a box's new text to assistive technology: as a value change when its interface has a
 * value, else as a text change.
 */
#include "ui/sheet/announce.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace zelmor {

void AnnounceValue(QWidget& box, const QString& old, const QString& now)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
    if (iface && iface->valueInterface()) {
        // A text that is no whole number gives 0.
        QAccessibleValueChangeEvent changed(&box, now.toInt());
        QAccessible::updateAccessibility(&changed);
        return;
    }
    QAccessibleTextUpdateEvent changed(&box, 0, old, now);
    QAccessible::updateAccessibility(&changed);
}

} // namespace zelmor
