#pragma once

#include <QObject>

namespace zelmor {

// Return (and Enter on the keypad) presses the push button that has the
// focus, in every window of the program, as Space does and as on Windows.
// Elsewhere the key goes on as before, so a dialog's default button stays
// its default. Watches the whole application while it lives.
class ReturnPressesButton : public QObject {
public:
    ReturnPressesButton();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zelmor
