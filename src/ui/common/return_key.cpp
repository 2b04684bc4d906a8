/*
 * Filters every key press in the application: an unmodified or keypad Return or Enter aimed at a
 * push button clicks it if enabled and is consumed; other events pass on.
 */
#include "ui/common/return_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace zelmor {

ReturnPressesButton::ReturnPressesButton() { QApplication::instance()->installEventFilter(this); }

bool ReturnPressesButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // A modifier other than the keypad flag, such as Ctrl+Return, leaves the key to the dialog.
    if (!button || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    // A held key presses once, as a held Space does.
    if (!key->isAutoRepeat() && button->isEnabled())
        button->click();
    return true;
}

} // namespace zelmor
