#pragma once

#include "model/additional_info.h"
#include "model/sheet.h"

namespace zelmor::bench {

struct Character {
    Sheet sheet;
    AdditionalInfo info;
};

// An elf the user has worked on: bought levels, Polish slot names, a ticked
// profession, Manewry and three lines of notes that the report includes.
Character Played();

} // namespace zelmor::bench
