/*
 * Checks ResetCharacter, which rebuilds a sheet from the race row chosen in a RaceChoice. A
 * worked-on sheet is reset to each of the 14 rows in kRows. Every trait, skill, slot name, budget
 * box and derived text is then compared with the row, with Levels turning the table's name-level
 * lists into maps. Further tests cover which rows have a Template, level caps when CZezwalaj
 * allows levels above four, and the innate pool of row 0. Others cover choices without a template
 * falling back to the pure character, budgets spent after an elf reset, and stale tags.
 */
#include "model/race.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace zelmor {
namespace {

using S = Sheet;

// "SKondycja 3 SZmysly 3" -> {SKondycja: 3, SZmysly: 3}
std::map<std::string, int> Levels(const std::string& list)
{
    // Reads name-level pairs until extraction fails, so an empty list gives an empty map and a
    // repeated name keeps its last level.
    std::map<std::string, int> levels;
    std::istringstream in(list);
    std::string name;
    int level = 0;
    while (in >> name >> level)
        levels[name] = level;
    return levels;
}

// Expected state of one race row after a reset; the int32_t fields are the budget counters.
struct RowCase {
    int index;
    std::string row;
    std::string traits, caps, innate; // spinner names with levels
    std::string slot;                 // "EWiedza1=Rodz. okolica" or empty
    int32_t pozostalo, punktyUm, iloscUm, wrodzone, bonusPW;
    std::string pw, pm, zyw, stages, fmod, mmod, eszm, eszybw;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.index << ' ' << c.row; }

// Innate lists shared by rows that differ only in their language levels, which each row appends.
const std::string kHuman = "SJwsp 2 SNasluchiwanie 1 SRzucanie 1 SSkradanie 1 SSposzczeg 1 SUnik 1 SWalkabronia 1 "
                           "SWalkawrecz 1 SWiedza1 1 SWigor 1 SWspinaczka 1";
const std::string kGnome = "SGibkosc 1 SNasluchiwanie 1 SSkradanie 1 SRzucanie 1 SSposzczeg 1 "
                           "SUnik 3 SWalkabronia 1 SWigor 1 SWidzwciem 3";
const std::string kDwarf = "SGornictwo 1 SKupiectwo 1 SRzemioslo1 1 SSzacowanie 1 SUnieszkod 1 "
                           "SWalkabronia 1 SWalkawrecz 1 SWigor 1 SWidzwciem 3";
// Slot text the dwarf rows write into ERzemioslo1.
const std::string kDwarfSlot = "ERzemioslo1=wybierz 1: kamieniarstwo, kowalstwo, płatnerstwo, wyrób broni, złotnictwo";
const std::string kDryad = "SNasluchiwanie 1 SSkradanie 2 SSposzczeg 2 SStrzelanie 1 "
                           "STropienie 1 SUnik 1 SWidzwciem 2 SWiedza1 1";

// One row a race, its fields named; laid out by hand.
// clang-format off
const std::vector<RowCase> kRows{
    {.index = 0, .row = "Człowiek",
     .traits = "", .caps = "",
     .innate = kHuman,
     .slot = "EWiedza1=Rodz. okolica",
     .pozostalo = 26, .punktyUm = 21, .iloscUm = 3, .wrodzone = 5, .bonusPW = 0,
     .pw = "6", .pm = "4", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "1", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 1, .row = "Tarvin",
     .traits = "SKondycja 3 SZmysly 3 SZrecznosc 2 SZwinnosc 2 SIntelekt 2", .caps = "",
     .innate = "SAkrobatyka 1 SJwsp 2 SNasluchiwanie 1 SPlywanie 1 SSkradanie 1 SSposzczeg 1 STropienie 1 "
               "SUnik 1 SWalkabronia 1 SWalkawrecz 1 SWidzwciem 1 SWiedza1 2 SWigor 1 SWspinaczka 1 SZnaki 1",
     .slot = "EWiedza1=potwory",
     .pozostalo = 10, .punktyUm = 24, .iloscUm = 6, .wrodzone = 0, .bonusPW = 0,
     .pw = "12", .pm = "8", .zyw = "29", .stages = "29/21/14/7",
     .fmod = "1", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 2, .row = "Elf",
     .traits = "SZwinnosc 3 SOglada 2", .caps = "",
     .innate = "SJelf 2 SNasluchiwanie 1 SSkradanie 2 SSposzczeg 2 SStrzelanie 1 SUnik 1 SWidzwciem 3 "
               "SSztuka1 1 SWystepy1 1",
     .slot = "ESztuka1=xxx;EWystepy1=xxx",
     .pozostalo = 19, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "10", .pm = "4", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "2", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 3, .row = "Gnom",
     .traits = "", .caps = "SSila 2 SPoruszanie 2",
     .innate = kGnome + " SJkras 2",
     .slot = "",
     .pozostalo = 26, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "6", .pm = "4", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "1", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 4, .row = "Gnom (zna wspólny)",
     .traits = "", .caps = "SSila 2 SPoruszanie 2",
     .innate = kGnome + " SJkras 1 SJwsp 1",
     .slot = "",
     .pozostalo = 26, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "6", .pm = "4", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "1", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 5, .row = "Krasnolud",
     .traits = "SKondycja 3", .caps = "SOglada 2 SPoruszanie 3",
     .innate = kDwarf + " SJkras 2",
     .slot = kDwarfSlot,
     .pozostalo = 21, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "10", .pm = "4", .zyw = "29", .stages = "29/21/14/7",
     .fmod = "1", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 6, .row = "Krasnolud (zna wspólny)",
     .traits = "SKondycja 3", .caps = "SOglada 2 SPoruszanie 3",
     .innate = kDwarf + " SJkras 1 SJwsp 1",
     .slot = kDwarfSlot,
     .pozostalo = 21, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "10", .pm = "4", .zyw = "29", .stages = "29/21/14/7",
     .fmod = "1", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 7, .row = "Niziołek",
     .traits = "SZwinnosc 3", .caps = "SSila 2 SPoruszanie 3",
     .innate = "SAkrobatyka 1 SGibkosc 1 SJwsp 2 SNasluchiwanie 1 SRzucanie 2 SSkradanie 2 SSposzczeg 1 "
               "SUnik 1 SWalkabronia 1",
     .slot = "",
     .pozostalo = 21, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "12", .pm = "4", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "2", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 8, .row = "Driada",
     .traits = "SZwinnosc 3 SPoruszanie 2 SZmysly 2 SZrecznosc 3", .caps = "",
     .innate = "SJelf 2 SNasluchiwanie 1 SSkradanie 2 SSposzczeg 2 SStrzelanie 3 STropienie 2 SUnik 1 "
               "SWidzwciem 2",
     .slot = "",
     .pozostalo = 12, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 5,
     .pw = "19", .pm = "8", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "2", .mmod = "1", .eszm = "32", .eszybw = "15"},
    {.index = 9, .row = "Driada naturalizowana",
     .traits = "SZwinnosc 3 SZrecznosc 3", .caps = "",
     .innate = kDryad + " SJelf 2",
     .slot = "EWiedza1=Rodz. okolica",
     .pozostalo = 16, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "10", .pm = "8", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "2", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 10, .row = "Driada naturalizowana (zna wspólny)",
     .traits = "SZwinnosc 3 SZrecznosc 3", .caps = "",
     .innate = kDryad + " SJelf 1 SJwsp 1",
     .slot = "EWiedza1=Rodz. okolica",
     .pozostalo = 16, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "10", .pm = "8", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "2", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 11, .row = "Hamadriada",
     .traits = "SZwinnosc 3 SZrecznosc 3", .caps = "",
     .innate = "SJelf 2 SMagia 2 SNasluchiwanie 1 SSposzczeg 2 SStrzelanie 2 SUnik 1 SWidzwciem 2 "
               "SUzdrawianie 2",
     .slot = "",
     .pozostalo = 16, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 5,
     .pw = "17", .pm = "12", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "2", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 12, .row = "Człowiek (nie uwzględnia +5 do um. wrodzonych)",
     .traits = "", .caps = "",
     .innate = kHuman,
     .slot = "EWiedza1=Rodz. okolica",
     .pozostalo = 26, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "6", .pm = "4", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "1", .mmod = "1", .eszm = "24", .eszybw = "10"},
    {.index = 13, .row = "Czysta postać",
     .traits = "", .caps = "",
     .innate = "",
     .slot = "",
     .pozostalo = 26, .punktyUm = 21, .iloscUm = 3, .wrodzone = 0, .bonusPW = 0,
     .pw = "4", .pm = "4", .zyw = "23", .stages = "23/17/11/5",
     .fmod = "1", .mmod = "1", .eszm = "24", .eszybw = "10"},
};
// clang-format on

// A sheet that a user has worked on, so that the reset has something to undo.
Sheet UsedSheet(AdditionalInfo& info)
{
    // Starts from a default sheet and changes everything the reset must undo.
    Sheet s;
    // Three raises on each of three traits.
    for (auto trait : {&S::SSila, &S::SWola, &S::SZwinnosc})
        for (int i = 0; i < 3; ++i)
            s.UserStep(trait, Direction::Up);
    for (const auto& k : Sheet::Skills()) {
        (s.*k.Member).Tag = 7;
        s.UserStep(k.Member, Direction::Up);
    }
    // Values the reset must bring back to 0 and 35.
    s.SetPosition(&S::SManewry, 12);
    s.SetPosition(&S::SPunkty, 60);
    s.Release(&S::SSila);
    s.Eimie = "Jan";
    s.EProfesja = "Najemnik";
    s.CProfesja = true;
    // A ticked profession, which the reset must untick and disable.
    s.ProfessionTicked();
    s.EWlasna3 = "Gotowanie";
    s.BonusPW = 5;
    // Notes the reset must clear to their defaults.
    info.MInfo = {"notatka"};
    info.CDolacz = true;
    return s;
}

class RaceRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(RaceRow, ResetLeavesTheRowsStartingSheet)
{
    const RowCase& c = GetParam();
    // Guards the table: a reordered RaceRows fails here instead of comparing against the wrong
    // row.
    ASSERT_EQ(RaceRows()[static_cast<size_t>(c.index)], c.row);
    AdditionalInfo info;
    Sheet s = UsedSheet(info);
    // Levels above four are not allowed, so the default caps are 4.
    RaceChoice choice{c.index, c.row, false};
    ResetCharacter(s, info, choice);

    const auto traits = Levels(c.traits);
    const auto caps = Levels(c.caps);
    for (const auto& t : Sheet::Traits()) {
        const Spinner& sp = s.*t.Member;
        // A trait missing from the row's list starts at 1 with a minimum of 1; its cap is 4 unless
        // the row's caps name it.
        const int level = traits.count(t.Name) ? traits.at(t.Name) : 1;
        EXPECT_EQ(sp.Position, level) << t.Name;
        EXPECT_EQ(sp.Min, level) << t.Name;
        EXPECT_EQ(sp.Max, caps.count(t.Name) ? caps.at(t.Name) : 4) << t.Name;
    }
    const auto innate = Levels(c.innate);
    for (const auto& k : Sheet::Skills()) {
        const Spinner& sp = s.*k.Member;
        // Skills start at 0 unless innate, and the stale tag 7 from UsedSheet must be back to 0.
        const int level = innate.count(k.Name) ? innate.at(k.Name) : 0;
        EXPECT_EQ(sp.Position, level) << k.Name;
        EXPECT_EQ(sp.Min, level) << k.Name;
        EXPECT_EQ(sp.Max, 4) << k.Name;
        EXPECT_EQ(sp.Tag, 0) << k.Name;
    }
    // Each name in the row's list must be a real spinner, so the table cannot list a level that no
    // spinner is checked against.
    for (const auto& [name, level] : innate)
        EXPECT_NE(Sheet::Find(name), nullptr) << name;

    // Every slot name the reset left, first slots by name, any other flagged.
    const std::vector<std::pair<std::string, std::string Sheet::*>> firstSlots{
        {"EWiedza1", &S::EWiedza1},
        {"ERzemioslo1", &S::ERzemioslo1},
        {"ESztuka1", &S::ESztuka1},
        {"EWystepy1", &S::EWystepy1}};
    std::string slots;
    // Collects each non-empty slot name as label=name, joined by ';' in Slots order. A name left
    // in any slot other than a first one shows as other= and fails the row. For the Elf row this
    // gives ESztuka1=xxx;EWystepy1=xxx.
    for (const auto& slot : Sheet::Slots()) {
        if ((s.*slot.Name).empty())
            continue;
        std::string label = "other";
        for (const auto& [name, member] : firstSlots)
            if (member == slot.Name)
                label = name;
        slots += (slots.empty() ? "" : ";") + label + "=" + s.*slot.Name;
    }
    EXPECT_EQ(slots, c.slot);

    EXPECT_EQ(s.PozostaloCech, c.pozostalo);
    // Each counter and the text of its box must agree.
    EXPECT_EQ(s.EPozostalo.Text, std::to_string(c.pozostalo));
    EXPECT_EQ(s.PunktyUm, c.punktyUm);
    EXPECT_EQ(s.EUmiejetnosci.Text, std::to_string(c.punktyUm));
    EXPECT_EQ(s.IloscUm, c.iloscUm);
    EXPECT_EQ(s.EIloscU.Text, std::to_string(c.iloscUm));
    // No counter box may be shown in red.
    EXPECT_FALSE(s.EPozostalo.Red || s.EUmiejetnosci.Red || s.EIloscU.Red);
    EXPECT_EQ(s.PunktyWrodzone, c.wrodzone);
    // Only a pool of 5 turns on the innate bonus and shows its labels; the caption shows the
    // number even when it is 0.
    EXPECT_EQ(s.BonusWrodzonych, c.wrodzone == 5);
    EXPECT_EQ(s.LPunc.Visible, c.wrodzone == 5);
    EXPECT_EQ(s.Lplus.Visible, c.wrodzone == 5);
    EXPECT_EQ(s.LPunc.Caption, std::to_string(c.wrodzone));
    EXPECT_EQ(s.BonusPW, c.bonusPW);
    EXPECT_EQ(s.EPW, c.pw);
    EXPECT_EQ(s.EPM, c.pm);
    EXPECT_EQ(s.EZyw, c.zyw);
    // The four health stages joined with '/', for example 23/17/11/5 for most rows.
    EXPECT_EQ(s.EZdrowy + "/" + s.EPoobijany + "/" + s.EPokaleczony + "/" + s.EUmierajacy, c.stages);
    EXPECT_EQ(s.FMod, c.fmod);
    EXPECT_EQ(s.MMod, c.mmod);
    EXPECT_EQ(s.Eszm, c.eszm);
    EXPECT_EQ(s.Eszybw, c.eszybw);
    // The same for every row.
    EXPECT_EQ(s.Eudzw, "15");
    EXPECT_EQ(s.Eudzwm, "40");

    EXPECT_EQ(s.SManewry.Position, 0);
    // The trait pool spinner, set to 60 in UsedSheet, comes back to 35.
    EXPECT_EQ(s.SPunkty.Position, 35);
    EXPECT_EQ(s.PunktyCech, 35);
    EXPECT_EQ(s.ERasa, c.row);
    // The name survives the reset; the profession and the notes do not.
    EXPECT_EQ(s.Eimie, "Jan");
    EXPECT_EQ(s.EProfesja, "");
    EXPECT_FALSE(s.CProfesja);
    EXPECT_FALSE(s.EProfesjaEnabled);
    EXPECT_EQ(info, AdditionalInfo{});
    // Row 13 has no template, so the chooser is set back to no selection with the pure row's text.
    if (c.index == 13) {
        EXPECT_EQ(choice.ItemIndex, -1);
        EXPECT_EQ(choice.Text, "Czysta postać");
    } else {
        EXPECT_EQ(choice.ItemIndex, c.index);
    }
}

INSTANTIATE_TEST_SUITE_P(AllRows, RaceRow, ::testing::ValuesIn(kRows), [](const auto& info) {
    return "Row" + std::to_string(info.param.index);
});

TEST(RaceTable, TemplatesOnlyForRowsZeroToTwelve)
{
    // Fourteen rows, of which only 0 to 12 have a template; 13 and indices outside the table give
    // nullptr.
    EXPECT_EQ(RaceRows().size(), 14u);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(Template(i)->Row, RaceRows()[static_cast<size_t>(i)]);
    EXPECT_EQ(Template(13), nullptr);
    EXPECT_EQ(Template(-1), nullptr);
    EXPECT_EQ(Template(14), nullptr);
}

TEST(RaceReset, CapsHoldWhenLevelsAboveFourAreAllowed)
{
    AdditionalInfo info;
    Sheet s;
    // With levels above four allowed, the gnome's caps of 2 stay. Other traits and skills may
    // reach 9, SManewry 99, and SPunkty's minimum is 9.
    RaceChoice gnome{3, "Gnom", true};
    ResetCharacter(s, info, gnome);
    EXPECT_EQ(s.SSila.Max, 2);
    EXPECT_EQ(s.SPoruszanie.Max, 2);
    EXPECT_EQ(s.SKondycja.Max, 9);
    EXPECT_EQ(s.SUnik.Max, 9);
    EXPECT_EQ(s.SManewry.Max, 99);
    EXPECT_EQ(s.SPunkty.Min, 9);

    // Eight raises take Kondycja from 1 to 9; Unik starts at the gnome's innate 3 and stops at its
    // cap of 9 instead of reaching 11.
    for (int i = 0; i < 8; ++i) {
        s.UserStep(&S::SKondycja, Direction::Up);
        s.UserStep(&S::SUnik, Direction::Up);
    }
    EXPECT_EQ(s.SKondycja.Position, 9);
    EXPECT_EQ(s.SUnik.Position, 9);

    // Resetting without the allowance brings back the race's levels and the cap of 4.
    gnome.CZezwalaj = false;
    ResetCharacter(s, info, gnome);
    EXPECT_EQ(s.SKondycja.Position, 1);
    EXPECT_EQ(s.SKondycja.Max, 4);
    EXPECT_EQ(s.SUnik.Position, 3);
    EXPECT_EQ(s.SUnik.Max, 4);
    EXPECT_EQ(s.SSila.Max, 2);
}

TEST(RaceReset, InnatePoolShownOnlyForRowZero)
{
    AdditionalInfo info;
    Sheet s;
    RaceChoice human{0, "Człowiek", false};
    ResetCharacter(s, info, human);
    EXPECT_TRUE(s.LPunc.Visible);
    EXPECT_EQ(s.LPunc.Caption, "5");
    s.UserStep(&S::SUnik, Direction::Up); // spends 2 of the pool
    EXPECT_EQ(s.PunktyWrodzone, 3);
    // A reset to the same row refills the pool.
    ResetCharacter(s, info, human);
    EXPECT_EQ(s.PunktyWrodzone, 5) << "a spent pool comes back whole";

    // Row 12 is the human row without the pool.
    RaceChoice noPool{12, std::string(RaceRows()[12]), false};
    ResetCharacter(s, info, noPool);
    EXPECT_FALSE(s.LPunc.Visible);
    EXPECT_FALSE(s.Lplus.Visible);
    EXPECT_EQ(s.PunktyWrodzone, 0);
    EXPECT_FALSE(s.BonusWrodzonych);
}

struct NoRowCase {
    const char* name;
    int index;
    std::string text;
};

void PrintTo(const NoRowCase& c, std::ostream* os) { *os << c.name; }

class NoTemplate : public ::testing::TestWithParam<NoRowCase> {};

TEST_P(NoTemplate, GivesThePureCharacterAndResetsTheChooser)
{
    AdditionalInfo info;
    Sheet s = UsedSheet(info);
    // CZezwalaj is true here, which is why Kondycja's cap below is 9.
    RaceChoice choice{GetParam().index, GetParam().text, true};
    ResetCharacter(s, info, choice);
    EXPECT_EQ(choice.ItemIndex, -1);
    EXPECT_EQ(choice.Text, "Czysta postać");
    EXPECT_TRUE(choice.CZezwalaj) << "the reset never changes the check box";
    EXPECT_EQ(s.ERasa, "Czysta postać");
    // Pure-character values: 26 trait points and EPW 4, whatever index or text was chosen.
    EXPECT_EQ(s.PozostaloCech, 26);
    EXPECT_EQ(s.EPW, "4");
    EXPECT_EQ(s.SKondycja.Max, 9);
    // No skill keeps an innate minimum.
    for (const auto& k : Sheet::Skills())
        EXPECT_EQ((s.*k.Member).Min, 0) << k.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, NoTemplate,
    ::testing::Values(NoRowCase{"FirstUse", -1, "Czysta postać"}, NoRowCase{"PureRow", 13, "Czysta postać"},
                      NoRowCase{"TypedText", -1, "Ork"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RaceReset, ElfScenarioBudgets)
{
    AdditionalInfo info;
    Sheet s;
    RaceChoice elf{2, "Elf", false};
    ResetCharacter(s, info, elf);
    EXPECT_EQ(s.PozostaloCech, 19);
    EXPECT_EQ(s.PunktyUm, 21);
    EXPECT_EQ(s.IloscUm, 3);
    // Two raises of Siła, each released: the first costs 2 and the second 3, leaving 14.
    for (int i = 0; i < 2; ++i) {
        s.UserStep(&S::SSila, Direction::Up);
        s.Release(&S::SSila);
    }
    EXPECT_EQ(s.PozostaloCech, 19 - 2 - 3);
    EXPECT_EQ(s.Eudzw, "45") << "the trait release uses Siła × 15";
    // Two raises of Walka bronią cost one pick and 2 skill points in all.
    s.UserStep(&S::SWalkabronia, Direction::Up);
    s.Release(&S::SWalkabronia);
    s.UserStep(&S::SWalkabronia, Direction::Up);
    s.Release(&S::SWalkabronia);
    EXPECT_EQ(s.IloscUm, 2);
    EXPECT_EQ(s.PunktyUm, 19);
    EXPECT_EQ(s.EPW, std::to_string((2 + 3 + 1) * 2));
    EXPECT_EQ(s.FB, "4");
    EXPECT_EQ(s.FW, "2");
}

TEST(RaceReset, TagsFromAnEarlierStateAreCleared)
{
    AdditionalInfo info;
    Sheet s;
    // Stale tags, one of them negative, set before the reset.
    s.SUnik.Tag = 1;
    s.SJwsp.Tag = -3;
    RaceChoice human{0, "Człowiek", false};
    ResetCharacter(s, info, human);
    EXPECT_EQ(s.SUnik.Tag, 0);
    EXPECT_EQ(s.SJwsp.Tag, 0);
    // With the tag cleared, Unik counts as innate again, so one raise spends 2 of the 5-point
    // pool.
    s.UserStep(&S::SUnik, Direction::Up);
    EXPECT_EQ(s.PunktyWrodzone, 3) << "an innate skill draws on the pool again";
}

} // namespace
} // namespace zelmor
