#pragma once

#include "info/info.h"
#include "jedn1/jedn1.h"
#include "oprog/oprog.h"
#include "rasa/rasa.h"

#include <memory>

namespace zelmor {

// The program's four windows, created in start-up order: the main window
// first (its sheet runs FormCreate as it is made), then the about window, the
// race chooser and the additional-information window, all three hidden.
// Destroyed in reverse: the small windows before the main window that refers
// to them.
struct Windows {
    Windows();

    std::unique_ptr<Ttarvin1> tarvin1;
    std::unique_ptr<TFoprog> Foprog;
    std::unique_ptr<TFrasa> Frasa;
    std::unique_ptr<TFInfo> FInfo;
};

} // namespace zelmor
