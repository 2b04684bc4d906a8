#pragma once

#include "info/info.h"
#include "jedn1/jedn1.h"
#include "oprog/oprog.h"
#include "rasa/rasa.h"

#include <memory>

namespace zelmor {

// The program's four windows, created in start-up order: the main window
// first (its sheet runs FormCreate as it is made), then the about window, the
// race chooser and the additional-information window, all three hidden, and
// the program's icon on all four. Destroyed in reverse: the small windows
// before the main window that refers to them.
struct Windows {
    // When the three small windows and the icons are made: at once, or as
    // soon as the main window has first been painted, so that the program
    // shows its sheet sooner (no user can reach them before that).
    enum class Rest { Now, AfterFirstPaint };

    explicit Windows(Rest rest = Rest::Now);

    std::unique_ptr<Ttarvin1> tarvin1;
    std::unique_ptr<TFoprog> Foprog;
    std::unique_ptr<TFrasa> Frasa;
    std::unique_ptr<TFInfo> FInfo;

private:
    void MakeRest();

    // Watches the main window's sheet for its first paint (Rest::AfterFirstPaint);
    // destroyed first, with any MakeRest still pending.
    std::unique_ptr<QObject> firstPaint_;
};

} // namespace zelmor
