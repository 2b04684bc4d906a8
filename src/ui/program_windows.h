#pragma once

#include "ui/common/return_key.h"
#include "ui/main_window/main_window.h"

#include <memory>

namespace zelmor {

// The program's windows as it starts them: the main window, which makes the
// about window, the race chooser and the notes window on first use, and the
// program's icon, which every window shows.
struct Windows {
    // When the icon is drawn: at once, or as soon as the main window has
    // first been painted, so that the program shows its sheet sooner.
    enum class Icon { Now, AfterFirstPaint };

    explicit Windows(Icon icon = Icon::Now);

    // Made first: Return presses the focused button in each of the windows.
    ReturnPressesButton returnKey;
    std::unique_ptr<MainWindow> mainWindow;

private:
    // Watches the main window's sheet for its first paint (Icon::AfterFirstPaint).
    std::unique_ptr<QObject> firstPaint_;
};

} // namespace zelmor
