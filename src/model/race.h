#pragma once

#include "model/additional_info.h"
#include "model/sheet.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmor {

// One row's race template: what it lays over the pure character.
struct RaceTemplate {
    template <typename Member, typename Value>
    struct Setting {
        Member Sheet::*Target;
        Value Level;
    };
    using Level = Setting<Spinner, int16_t>;
    using Text = Setting<std::string, std::string>;

    std::string_view Row{};      // the chooser's row text, also the race name
    std::vector<Level> Traits{}; // raised trait levels (Min and position)
    std::vector<Level> Caps{};   // trait Max below the common maximum
    std::vector<Level> Innate{}; // innate skills (Min and position)
    std::vector<Text> Slots{};   // first slot names
    int32_t BonusPW = 0;
    bool InnatePool = false; // BonusWrodzonych with 5 free points

    // Trait points left after the reset: 35 less each trait's n(n+1)/2.
    int32_t PozostaloCech() const;
};

// The fourteen rows of the race chooser, in index order.
constexpr int kRaceRows = 14;
constexpr std::string_view kCzystaPostac = "Czysta postać";
std::span<const std::string_view> RaceRows();

// The template of a row; none for "Czysta postać" (13) and any index
// outside 0..12 (no row selected).
const RaceTemplate* Template(int index);

// The race chooser as the reset reads and leaves it.
struct RaceChoice {
    int ItemIndex = -1; // -1: no row selected
    std::string Text{kCzystaPostac};
    bool CZezwalaj = false; // allow levels above 4
};

// The reset behind "Ustaw rasę / Resetuj Postać" after the chooser closed
// with OK: the pure character, the chosen template over it, fresh budgets and
// the full recomputation. Puts the chooser back to "Czysta postać" when no
// template row was chosen. Keeps the name.
void ResetCharacter(Sheet& sheet, AdditionalInfo& info, RaceChoice& choice);

} // namespace zelmor
