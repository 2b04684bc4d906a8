/*
 * Unit tests for the Sheet character model. They drive it through UserStep, Release, SetPosition,
 * SetText and FullRecomputation, then check the budget counters, box texts, red flags and derived
 * statistic strings. A step only moves a spinner and charges or refunds the trait, skill and
 * innate pools. Recomputing body statistics and defence sums waits for a Release, so Click (steps
 * then release) and Steps (steps alone) give different derived values from the same levels.
 * Budgets are worked from a fresh sheet's 26 trait points, 21 skill points and 3 skill picks. The
 * last tests cover FirstDifference, NamedDifferenceOrUnlisted, the profession check box and the
 * BoxInteger parser.
 */
#include "model/sheet.h"

#include "checks/sheet_difference.h"
#include "model/skills.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace zelmor {
namespace {

using S = Sheet;
constexpr auto Up = Direction::Up;
constexpr auto Down = Direction::Down;

// Steps a spinner like a mouse press: one user step per click, then the release.
void Click(Sheet& s, Spinner Sheet::*spinner, Direction d, int times = 1)
{
    for (int i = 0; i < times; ++i)
        s.UserStep(spinner, d);
    // Release runs once after all the steps, so values recomputed on release reflect only the
    // final level.
    s.Release(spinner);
}

// Keyboard-style stepping: each UserStep charges or refunds the budgets, but no Release follows,
// so statistics recomputed only on release keep their earlier values.
void Steps(Sheet& s, Spinner Sheet::*spinner, Direction d, int times)
{
    for (int i = 0; i < times; ++i)
        s.UserStep(spinner, d);
}

// Expected trait points left, skill points and skill picks, in the order ExpectBudgets reads them.
struct Budgets {
    int32_t pozostalo, punktyUm, iloscUm;
};

// Checks each counter, its box text and the box's red flag, which must be set exactly when the
// counter is negative; e.g. {26, 21, -1} expects EIloscU to show "-1" in red.
void ExpectBudgets(const Sheet& s, Budgets b)
{
    EXPECT_EQ(s.PozostaloCech, b.pozostalo);
    EXPECT_EQ(s.PunktyUm, b.punktyUm);
    EXPECT_EQ(s.IloscUm, b.iloscUm);
    EXPECT_EQ(s.EPozostalo.Text, std::to_string(b.pozostalo));
    EXPECT_EQ(s.EUmiejetnosci.Text, std::to_string(b.punktyUm));
    EXPECT_EQ(s.EIloscU.Text, std::to_string(b.iloscUm));
    EXPECT_EQ(s.EPozostalo.Red, b.pozostalo < 0);
    EXPECT_EQ(s.EUmiejetnosci.Red, b.punktyUm < 0);
    EXPECT_EQ(s.EIloscU.Red, b.iloscUm < 0);
}

TEST(SheetTables, SpinnersAreCompleteAndDistinct)
{
    // The spinner table holds 94 entries, 9 of kind Trait and 83 of kind Skill, and every skill
    // shares the StepSkill handler.
    EXPECT_EQ(Sheet::Spinners().size(), 94u);
    EXPECT_EQ(Sheet::Traits().size(), 9u);
    EXPECT_EQ(Sheet::Skills().size(), 83u);
    for (const auto& t : Sheet::Traits())
        EXPECT_EQ(t.Type, Sheet::Kind::Trait) << t.Name;
    int combatRelease = 0;
    for (const auto& k : Sheet::Skills()) {
        EXPECT_EQ(k.Type, Sheet::Kind::Skill) << k.Name;
        EXPECT_EQ(k.Step, &S::StepSkill) << k.Name;
        // Counts the skills whose release handler is ReleaseCombatSkill; exactly 8 must have it.
        combatRelease += k.Release == &S::ReleaseCombatSkill;
    }
    EXPECT_EQ(combatRelease, 8);
    // Pairwise check that no two entries point to the same Sheet member, so a lookup by member
    // finds at most one entry.
    for (size_t i = 0; i < Sheet::Spinners().size(); ++i)
        for (size_t j = i + 1; j < Sheet::Spinners().size(); ++j)
            EXPECT_NE(Sheet::Spinners()[i].Member, Sheet::Spinners()[j].Member);
    // Find looks an entry up by its name and returns null for an unknown name.
    EXPECT_EQ(Sheet::Find("SKoncentracja")->Member, &S::SKoncentracja);
    EXPECT_EQ(Sheet::Find("nothing"), nullptr);
}

TEST(Sheet, FreshSheet)
{
    Sheet s;
    // A new sheet has traits at 1 within 1..4, skills at 0 within 0..4 with Tag 0, and PunktyCech
    // equal to the pool spinner's 35.
    for (const auto& t : Sheet::Traits()) {
        const Spinner& sp = s.*t.Member;
        EXPECT_EQ(sp.Position, 1) << t.Name;
        EXPECT_EQ(sp.Min, 1) << t.Name;
        EXPECT_EQ(sp.Max, 4) << t.Name;
    }
    for (const auto& k : Sheet::Skills()) {
        const Spinner& sp = s.*k.Member;
        EXPECT_EQ(sp.Position, 0) << k.Name;
        EXPECT_EQ(sp.Min, 0) << k.Name;
        EXPECT_EQ(sp.Max, 4) << k.Name;
        EXPECT_EQ(sp.Tag, 0) << k.Name;
    }
    EXPECT_EQ(s.SManewry.Position, 0);
    EXPECT_EQ(s.SPunkty.Position, 35);
    EXPECT_EQ(s.PunktyCech, 35);
    ExpectBudgets(s, {26, 21, 3});
    const std::vector<std::string> derived{s.EPM,    s.EPW,     s.EZyw,       s.Eudzw,        s.Eudzwm,     s.Eszm,
                                           s.Eszybw, s.EZdrowy, s.EPoobijany, s.EPokaleczony, s.EUmierajacy};
    EXPECT_EQ(derived, (std::vector<std::string>{"4", "4", "23", "15", "40", "24", "10", "23", "17", "11", "5"}));
    for (const std::string& d : {s.MMod, s.MC, s.MM, s.MZ, s.FMod, s.FD, s.FB, s.FW})
        EXPECT_EQ(d, "1");
    EXPECT_EQ(s.Eimie, "Anonim");
    EXPECT_EQ(s.ERasa, "Czysta postać");
    EXPECT_EQ(s.EProfesja, "");
    EXPECT_FALSE(s.CProfesja);
    EXPECT_FALSE(s.EProfesjaEnabled);
    EXPECT_EQ(s.BonusPW, 0);
    EXPECT_FALSE(s.BonusWrodzonych);
    EXPECT_EQ(s.PunktyWrodzone, 0);
    // The innate pool is off, its count is zero and both of its labels are hidden.
    EXPECT_FALSE(s.LPunc.Visible);
    EXPECT_FALSE(s.Lplus.Visible);
}

// --- trait budget ---

TEST(TraitBudget, CostsAndRefunds)
{
    Sheet s;
    // Each up step charges the level it reaches and each down step refunds the level it leaves: 26
    // − 2 = 24, 24 − 3 = 21, 21 − 4 = 17, then 17 + 4 = 21 back at level 3.
    const std::vector<std::pair<Direction, int32_t>> steps{{Up, 24}, {Up, 21}, {Up, 17}, {Down, 21}};
    for (auto [d, left] : steps) {
        s.UserStep(&S::SKondycja, d);
        EXPECT_EQ(s.PozostaloCech, left);
        EXPECT_EQ(s.EPozostalo.Text, std::to_string(left));
    }
    EXPECT_EQ(s.SKondycja.Position, 3);
}

TEST(TraitBudget, PoolSteps)
{
    Sheet s;
    // Raising the pool by one adds one to both PunktyCech and the points left, 35 → 36 and 26 →
    // 27.
    s.UserStep(&S::SPunkty, Up);
    EXPECT_EQ(s.PunktyCech, 36);
    EXPECT_EQ(s.PozostaloCech, 27);
    // 27 down steps take the pool from 36 to its minimum of 9 and the points left from 27 to
    // exactly 0.
    Steps(s, &S::SPunkty, Down, 27);
    EXPECT_EQ(s.SPunkty.Position, 9);
    EXPECT_EQ(s.PunktyCech, 9);
    EXPECT_EQ(s.PozostaloCech, 0);
}

// A step beyond a spinner's Min or Max that UserStep must refuse.
struct RefusedCase {
    const char* name;
    Spinner Sheet::*spinner;
    Direction direction;
    int16_t setUpLevel; // reached first by single steps
};

// Lets gtest print a case by its name rather than by its raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedStep : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedStep, ChangesNoLevelAndNoCounter)
{
    const RefusedCase& c = GetParam();
    Sheet s;
    Spinner& sp = s.*c.spinner;
    // Walks to the set-up level one step at a time, so the budgets move as usual before the
    // snapshot; reaching PoolAtMax's 99 from 35 takes 64 up steps.
    while (sp.Position != c.setUpLevel)
        s.UserStep(c.spinner, sp.Position < c.setUpLevel ? Up : Down);
    // Copy taken after set-up, so the comparisons cover only the refused step.
    const Sheet before = s;
    s.UserStep(c.spinner, c.direction);
    EXPECT_EQ(sp.Position, c.setUpLevel);
    EXPECT_EQ(s.PozostaloCech, before.PozostaloCech);
    EXPECT_EQ(s.PunktyUm, before.PunktyUm);
    EXPECT_EQ(s.IloscUm, before.IloscUm);
    // The pool counter must still match the pool spinner's level after a refused pool step.
    EXPECT_EQ(s.PunktyCech, s.SPunkty.Position);
    EXPECT_EQ(s.EPozostalo.Text, before.EPozostalo.Text);
}

// Limits per case: traits 1..4, pool 9..99, skills 0..4 and Manewry down to 0.
INSTANTIATE_TEST_SUITE_P(
    AtLimits, RefusedStep,
    ::testing::Values(RefusedCase{"TraitAtMin", &S::SKondycja, Down, 1}, RefusedCase{"TraitAtMax", &S::SSila, Up, 4},
                      RefusedCase{"IntelektAtMax", &S::SIntelekt, Up, 4}, RefusedCase{"PoolAtMax", &S::SPunkty, Up, 99},
                      RefusedCase{"PoolAtMin", &S::SPunkty, Down, 9}, RefusedCase{"SkillAtMin", &S::SPlywanie, Down, 0},
                      RefusedCase{"SkillAtMax", &S::SMagia, Up, 4}, RefusedCase{"ManewryAtMin", &S::SManewry, Down, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TraitBudget, AllTraitsAtFourOverspendInRed)
{
    Sheet s;
    for (const auto& t : Sheet::Traits())
        Steps(s, t.Member, Up, 3);
    // Three up steps per trait cost 2 + 3 + 4 = 9, so nine traits at 4 overspend by 81: 26 − 81 =
    // −55.
    EXPECT_EQ(s.PozostaloCech, 26 - 81);
    EXPECT_EQ(s.EPozostalo.Text, "-55");
    EXPECT_TRUE(s.EPozostalo.Red);
    for (auto trait : {&S::SKondycja, &S::SPoruszanie, &S::SSila, &S::SZmysly, &S::SZrecznosc, &S::SOglada})
        Steps(s, trait, Down, 3);
    // Six traits back at 1 refund 6 × 9 = 54, leaving −1, still red.
    EXPECT_EQ(s.EPozostalo.Text, "-1");
    EXPECT_TRUE(s.EPozostalo.Red);
    // Zwinnosc leaving level 4 refunds 4, so −1 becomes 3 and the red flag clears.
    s.UserStep(&S::SZwinnosc, Down);
    EXPECT_EQ(s.EPozostalo.Text, "3");
    EXPECT_FALSE(s.EPozostalo.Red);
}

TEST(TraitBudget, IntelektMovesSkillBudget)
{
    Sheet s;
    s.UserStep(&S::SIntelekt, Up);
    // Intelekt 1 → 2 charges 2 trait points and adds 3 skill points and 3 picks; stepping back
    // undoes all three.
    ExpectBudgets(s, {24, 24, 6});
    s.UserStep(&S::SIntelekt, Down);
    ExpectBudgets(s, {26, 21, 3});
}

TEST(TraitBudget, WolaMovesSkillPointsAndMagicModifier)
{
    Sheet s;
    s.UserStep(&S::SMagia, Up);
    s.UserStep(&S::SZnaki, Up);
    s.UserStep(&S::SZnaki, Up);
    s.UserStep(&S::SWola, Up);
    EXPECT_EQ(s.PozostaloCech, 24);
    // Magia and the first Znaki level each take a pick, the second Znaki level takes 2 points, and
    // the Wola step adds 3: 21 − 2 + 3 = 22.
    EXPECT_EQ(s.PunktyUm, 21 - 2 + 3);
    EXPECT_EQ(s.EUmiejetnosci.Text, "22");
    // Wola at 2 keeps the magic modifier at 1; MC and MZ show that modifier plus the Magia and
    // Znaki levels, 1 + 1 and 1 + 2.
    EXPECT_EQ(s.MMod, "1");
    // the step itself refreshes the sums, even though no release ran
    EXPECT_EQ(s.MC, "2");
    EXPECT_EQ(s.MZ, "3");
    // Wola 2 → 3 charges 3 trait points, adds 3 skill points and lifts the modifier to 2, so each
    // magic sum rises by one, MM being 2 + 0.
    s.UserStep(&S::SWola, Up);
    EXPECT_EQ(s.PozostaloCech, 21);
    EXPECT_EQ(s.PunktyUm, 25);
    EXPECT_EQ(s.MMod, "2");
    EXPECT_EQ(s.MC, "3");
    EXPECT_EQ(s.MM, "2");
    EXPECT_EQ(s.MZ, "4");
}

TEST(TraitBudget, ZwinnoscSetsPhysicalModifier)
{
    Sheet s;
    Steps(s, &S::SWalkabronia, Up, 2);
    s.UserStep(&S::SWalkawrecz, Up);
    Steps(s, &S::SZwinnosc, Up, 2);
    // At Zwinnosc 3 the physical modifier is 2; FD, FB and FW equal it plus 0, plus the
    // Walkabronia level 2 and plus the Walkawrecz level 1.
    EXPECT_EQ(s.FMod, "2");
    EXPECT_EQ(s.FD, "2");
    EXPECT_EQ(s.FB, "4");
    EXPECT_EQ(s.FW, "3");
    EXPECT_EQ(s.EPW, "4") << "PW waits for a release";
}

TEST(TraitBudget, ModifierByLevel)
{
    Sheet s;
    s.SZwinnosc.Max = 9;
    // Modifiers for levels 2 to 9 follow (level + 1) / 2 in integer division, e.g. 2 → 1, 3 → 2, 9
    // → 5; Max is raised so the loop can pass 4.
    const std::vector<std::string> expected{"1", "2", "2", "3", "3", "4", "4", "5"};
    for (const std::string& mod : expected) {
        s.UserStep(&S::SZwinnosc, Up);
        EXPECT_EQ(s.FMod, mod) << s.SZwinnosc.Position;
    }
}

TEST(StepProtocol, LevelSetByCodeIsOneStep)
{
    Sheet s;
    // SetPosition jumps straight to the level but charges as one up step to it, so Kondycja 1 → 3
    // costs only 3, not 2 + 3.
    s.SetPosition(&S::SKondycja, 3);
    EXPECT_EQ(s.SKondycja.Position, 3);
    EXPECT_EQ(s.PozostaloCech, 23) << "one up step charging level 3";
    // Manewry 0 → 5 likewise charges a single point, 21 → 20.
    s.SetPosition(&S::SManewry, 5);
    EXPECT_EQ(s.PunktyUm, 20);
    s.SetPosition(&S::SManewry, 5);
    EXPECT_EQ(s.PunktyUm, 20) << "an equal level runs nothing";
    EXPECT_EQ(s.EZyw, "23") << "no release recomputation";
}

TEST(StepProtocol, ReleaseRunsOnlyOnTheSpinnersThatHaveIt)
{
    Sheet s;
    // A step alone leaves EZyw at 23; the Kondycja release recomputes it for level 2 as 26.
    s.UserStep(&S::SKondycja, Up);
    EXPECT_EQ(s.EZyw, "23");
    s.Release(&S::SKondycja);
    EXPECT_EQ(s.EZyw, "26");
    s.UserStep(&S::SIntelekt, Up);
    s.UserStep(&S::SPlywanie, Up);
    // Snapshot so the two releases below can be shown to change neither EPW nor Eudzw.
    const Sheet before = s;
    s.Release(&S::SIntelekt);
    s.Release(&S::SPlywanie);
    EXPECT_EQ(s.EPW, before.EPW);
    EXPECT_EQ(s.Eudzw, before.Eudzw);
}

// --- skill budget ---

TEST(SkillBudget, PicksAndPoints)
{
    Sheet s;
    // Level 1 of a skill takes a pick and each higher level n takes n points: picks 3 → 2, then
    // points 21 → 19 → 16 → 12; stepping down refunds the same amounts in reverse.
    const std::vector<std::tuple<Direction, int32_t, int32_t>> steps{
        {Up, 21, 2}, {Up, 19, 2}, {Up, 16, 2}, {Up, 12, 2}, {Down, 16, 2}, {Down, 19, 2}, {Down, 21, 2}, {Down, 21, 3}};
    for (auto [d, points, picks] : steps) {
        s.UserStep(&S::SPlywanie, d);
        EXPECT_EQ(s.PunktyUm, points) << s.SPlywanie.Position;
        EXPECT_EQ(s.IloscUm, picks) << s.SPlywanie.Position;
    }
}

TEST(SkillBudget, OverspentPicksAndPointsTurnRedAndBack)
{
    Sheet s;
    for (auto skill : {&S::SPlywanie, &S::SWigor, &S::SUnik, &S::SMagia})
        s.UserStep(skill, Up);
    // Four first levels need four picks of the three, so picks go to −1 in red while points are
    // untouched.
    ExpectBudgets(s, {26, 21, -1});
    for (auto skill : {&S::SMagia, &S::SUnik, &S::SWigor})
        Steps(s, skill, Up, 3);
    // Three more levels on each of three skills cost 9 each, 27 in all: 21 − 27 = −6.
    ExpectBudgets(s, {26, 21 - 27, -1});
    s.UserStep(&S::SPlywanie, Down);
    // Plywanie leaving level 1 returns its pick.
    ExpectBudgets(s, {26, -6, 0});
    Steps(s, &S::SWigor, Down, 2);
    // Wigor 4 → 2 refunds 4 + 3 = 7, so points recover from −6 to 1.
    ExpectBudgets(s, {26, 1, 0});
}

TEST(SkillBudget, Manewry)
{
    Sheet s;
    // Manewry costs one point per level and no pick, so five steps bring 21 to 16 and two back
    // bring it to 18.
    Steps(s, &S::SManewry, Up, 5);
    EXPECT_EQ(s.PunktyUm, 16);
    EXPECT_EQ(s.EUmiejetnosci.Text, "16");
    Steps(s, &S::SManewry, Down, 2);
    EXPECT_EQ(s.PunktyUm, 18);
    EXPECT_EQ(s.IloscUm, 3);
}

// A sheet with the innate pool in force and one innate skill, set up directly.
Sheet InnateSheet(int32_t pool, int16_t level, int16_t min = 1, int32_t tag = 0)
{
    // The Unik fields are set directly, not stepped, so the starting level charges nothing; in the
    // cases tested the pool is used only while BonusWrodzonych is set, Min is nonzero and Tag is
    // 0.
    Sheet s;
    s.SUnik.Min = min;
    s.SUnik.Position = level;
    s.SUnik.Tag = tag;
    s.BonusWrodzonych = true;
    s.PunktyWrodzone = pool;
    return s;
}

TEST(InnatePool, RaiseAndLowerThroughThePool)
{
    Sheet s = InnateSheet(5, 1);
    struct Step {
        Direction d;
        int32_t pool, points;
    };
    // Costs come from the pool first, the rest from points; refunds refill the pool up to 5, the
    // rest going to points: up to 2 takes 2 (pool 3), up to 3 takes 3 (pool 0), up to 4 takes 4
    // points; down from 3 gives 1 to the pool and 2 to points.
    const std::vector<Step> steps{{Up, 3, 21}, {Up, 0, 21}, {Up, 0, 17}, {Down, 4, 17}, {Down, 5, 19}, {Down, 5, 21}};
    for (const Step& st : steps) {
        s.UserStep(&S::SUnik, st.d);
        EXPECT_EQ(s.PunktyWrodzone, st.pool) << s.SUnik.Position;
        EXPECT_EQ(s.PunktyUm, st.points) << s.SUnik.Position;
        EXPECT_EQ(s.LPunc.Caption, std::to_string(st.pool));
        EXPECT_EQ(s.IloscUm, 3) << "innate steps never touch the picks";
    }
    s.UserStep(&S::SUnik, Down);
    EXPECT_EQ(s.SUnik.Position, 1) << "cannot go below its race level";
}

TEST(InnatePool, PartialPool)
{
    // Unik 3 → 2 refunds 3: 2 fill the pool from 3 to 5 and the remaining 1 goes to points, 21 →
    // 22.
    Sheet s = InnateSheet(3, 3);
    s.UserStep(&S::SUnik, Down);
    EXPECT_EQ(s.PunktyWrodzone, 5);
    EXPECT_EQ(s.PunktyUm, 22);

    // Unik 2 → 3 costs 3: the pool's 2 go first and 1 comes from points, 21 → 20.
    Sheet t = InnateSheet(2, 2);
    t.UserStep(&S::SUnik, Up);
    EXPECT_EQ(t.PunktyWrodzone, 0);
    EXPECT_EQ(t.PunktyUm, 20);
    EXPECT_EQ(t.IloscUm, 3);
}

// A Unik set-up that keeps the innate pool out of play: Min of 0, a nonzero Tag, or the pool
// switched off.
struct NotEligibleCase {
    const char* name;
    int16_t min;
    int32_t tag;
    bool pool;
};

void PrintTo(const NotEligibleCase& c, std::ostream* os) { *os << c.name; }

class NotEligible : public ::testing::TestWithParam<NotEligibleCase> {};

TEST_P(NotEligible, NeverTouchesThePool)
{
    const auto& c = GetParam();
    Sheet s = InnateSheet(3, 1, c.min, c.tag);
    s.BonusWrodzonych = c.pool;
    Steps(s, &S::SUnik, Up, 2);
    EXPECT_EQ(s.PunktyWrodzone, 3);
    // With the pool ignored, levels 2 and 3 are paid from points alone, 2 + 3 = 5, and the down
    // step refunds 3 to points.
    EXPECT_EQ(s.PunktyUm, 21 - 2 - 3);
    s.UserStep(&S::SUnik, Down);
    EXPECT_EQ(s.PunktyWrodzone, 3);
    EXPECT_EQ(s.PunktyUm, 21 - 2);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, NotEligible,
    ::testing::Values(NotEligibleCase{"MinZero", 0, 0, true}, NotEligibleCase{"Tagged", 1, 1, true},
                      NotEligibleCase{"NegativeTag", 1, -7, true}, NotEligibleCase{"PoolNotInForce", 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- derived statistics ---

// The worked sheet, reached by single mouse clicks from a fresh sheet.
Sheet WorkedSheet()
{
    // Traits cost 5 + 2 + 2 + 2 + 5 + 5 + 2 + 2 = 25 of 26; Intelekt and Wola each add 3 points
    // and Intelekt adds 3 picks, giving 27 points and 6 picks; five skills take five picks and 5 +
    // 2 + 2 points, leaving {1, 18, 1}.
    Sheet s;
    Click(s, &S::SKondycja, Up, 2);
    Click(s, &S::SPoruszanie, Up, 1);
    Click(s, &S::SSila, Up, 1);
    Click(s, &S::SZmysly, Up, 1);
    Click(s, &S::SZrecznosc, Up, 2);
    Click(s, &S::SZwinnosc, Up, 2);
    Click(s, &S::SIntelekt, Up, 1);
    Click(s, &S::SWola, Up, 1);
    Click(s, &S::SWalkabronia, Up, 3);
    Click(s, &S::SWalkawrecz, Up, 2);
    Click(s, &S::SStrzelanie, Up, 1);
    Click(s, &S::SModlitwy, Up, 1);
    Click(s, &S::SKoncentracja, Up, 2);
    return s;
}

TEST(Derived, WorkedSheetBudgets)
{
    Sheet s = WorkedSheet();
    ExpectBudgets(s, {1, 18, 1});
}

// The load value is passed in because it depends on which recomputation ran last.
void ExpectWorkedDerived(const Sheet& s, const std::string& udzwig)
{
    EXPECT_EQ(s.EPM, "14");
    EXPECT_EQ(s.EPW, "18");
    EXPECT_EQ(s.EZyw, "29");
    EXPECT_EQ((std::vector{s.EZdrowy, s.EPoobijany, s.EPokaleczony, s.EUmierajacy}),
              (std::vector<std::string>{"29", "21", "14", "7"}));
    EXPECT_EQ(s.Eudzw, udzwig);
    EXPECT_EQ(s.Eudzwm, "90");
    EXPECT_EQ(s.Eszm, "32");
    EXPECT_EQ(s.Eszybw, "15");
    EXPECT_EQ((std::vector{s.MMod, s.MC, s.MM, s.MZ}), (std::vector<std::string>{"1", "1", "2", "1"}));
    EXPECT_EQ((std::vector{s.FMod, s.FD, s.FB, s.FW}), (std::vector<std::string>{"2", "2", "5", "4"}));
}

TEST(Derived, FullAndTraitReleaseRecomputations)
{
    Sheet s = WorkedSheet();
    // Eudzw reads 20 after a full recomputation but 30 after the Zwinnosc release, so the two
    // paths compute that value differently.
    s.FullRecomputation();
    ExpectWorkedDerived(s, "20");
    s.Release(&S::SOglada); // no release rule
    EXPECT_EQ(s.Eudzw, "20");
    s.Release(&S::SZwinnosc);
    ExpectWorkedDerived(s, "30");
    ExpectBudgets(s, {1, 18, 1});
}

TEST(Derived, SkillReleaseLeavesBodyStatsAlone)
{
    Sheet s;
    Steps(s, &S::SKondycja, Up, 1); // keyboard: nothing recomputed
    Click(s, &S::SWalkabronia, Up, 2);
    // The skill's release refreshes FB as 1 + 2 and EPW, but EZyw, Eszm and the wound stages keep
    // their Kondycja 1 values.
    EXPECT_EQ(s.FB, "3");
    EXPECT_EQ(s.EPW, "10") << "PW reads the current Kondycja";
    EXPECT_EQ(s.EZyw, "23");
    EXPECT_EQ(s.Eszm, "24");
    EXPECT_EQ(s.EZdrowy, "23");
}

TEST(Derived, KeyboardStepOfZwinnoscLeavesPWStale)
{
    Sheet s;
    Click(s, &S::SZwinnosc, Up, 1);
    EXPECT_EQ(s.EPW, "6");
    // Zwinnosc 2 → 3 by keyboard updates the modifier and FD at once, while EPW keeps its value
    // until a release.
    Steps(s, &S::SZwinnosc, Up, 1);
    EXPECT_EQ(s.FMod, "2");
    EXPECT_EQ(s.FD, "2");
    EXPECT_EQ(s.EPW, "6");
    // Releasing Kondycja, which did not move, still refreshes EPW from the current levels: (0 + 3
    // + 1) × 2 = 8.
    s.Release(&S::SKondycja);
    EXPECT_EQ(s.EPW, "8");
}

TEST(Derived, SkillStepAloneLeavesSumsUntilRelease)
{
    Sheet s;
    // Two keyboard steps of Magia leave MC and EPM at their fresh values; the release then sets MC
    // to 1 + 2 and EPM to 8.
    Steps(s, &S::SMagia, Up, 2);
    EXPECT_EQ(s.MC, "1");
    EXPECT_EQ(s.EPM, "4");
    s.Release(&S::SMagia);
    EXPECT_EQ(s.MC, "3");
    EXPECT_EQ(s.EPM, "8");
}

TEST(Derived, BonusPWAndWideDefenceSums)
{
    Sheet s;
    s.BonusPW = 5;
    s.SZwinnosc.Max = 9;
    s.SWalkabronia.Max = 9;
    Steps(s, &S::SZwinnosc, Up, 8);
    Steps(s, &S::SWalkabronia, Up, 9);
    s.FullRecomputation();
    EXPECT_EQ(s.FMod, "5");
    EXPECT_EQ(s.FB, "14");
    // The expected EPW fits (Walkabronia + Zwinnosc + Kondycja) × 2 + BonusPW, here (9 + 9 + 1) ×
    // 2 + 5 = 43; the fresh 4 and worked 18 fit it too.
    EXPECT_EQ(s.EPW, std::to_string((9 + 9 + 1) * 2 + 5));
}

TEST(Derived, WoundStagesByKondycja)
{
    // Expected wound stages for Kondycja 1 to 9, one row per level, each led by EZdrowy rising by
    // 3 per level from 23.
    const std::vector<std::vector<std::string>> rows{
        {"23", "17", "11", "5"},  {"26", "19", "12", "6"},  {"29", "21", "14", "7"},
        {"32", "24", "16", "8"},  {"35", "26", "17", "8"},  {"38", "28", "18", "9"},
        {"41", "30", "20", "10"}, {"44", "33", "22", "11"}, {"47", "35", "23", "11"}};
    Sheet s;
    s.SKondycja.Max = 9;
    // FullRecomputation runs before each step, so row k, counted from zero, is checked at Kondycja
    // k + 1.
    for (const auto& row : rows) {
        s.FullRecomputation();
        EXPECT_EQ((std::vector{s.EZdrowy, s.EPoobijany, s.EPokaleczony, s.EUmierajacy}), row);
        s.UserStep(&S::SKondycja, Up);
    }
}

TEST(Derived, DefenceRecomputationFollowsModifierText)
{
    Sheet s;
    s.SMagia.Position = 2; // set behind the rules, as only a defence change will notice
    s.SetText(&S::MMod, "1");
    EXPECT_EQ(s.MC, "1") << "the same text runs nothing";
    // A new modifier text recomputes the sums from the current levels: MC = 3 + 2 and MM = 3 + 0.
    s.SetText(&S::MMod, "3");
    EXPECT_EQ(s.MC, "5");
    EXPECT_EQ(s.MM, "3");
}

TEST(Counters, WrapAtTheirThirtyTwoBits)
{
    constexpr int32_t kMax = INT32_MAX;
    constexpr int32_t kMin = INT32_MIN;
    Sheet s;
    s.BonusPW = kMax;
    s.FullRecomputation();
    EXPECT_EQ(s.EPW, std::to_string(kMin + 3)); // (0 + 1 + 1) × 2 past the top
    s.PozostaloCech = kMin;
    // The counters are 32-bit and wrap: INT32_MIN − 2 becomes INT32_MAX − 1.
    s.UserStep(&S::SKondycja, Up);
    EXPECT_EQ(s.PozostaloCech, kMax - 1);
    s.PunktyUm = kMax;
    // INT32_MAX + 3 wraps to INT32_MIN + 2.
    s.UserStep(&S::SWola, Up);
    EXPECT_EQ(s.PunktyUm, kMin + 2);
    s.BonusWrodzonych = true;
    s.PunktyWrodzone = kMin;
    s.SUnik.Min = 1;
    s.SUnik.Position = 2;
    s.PunktyUm = 0;
    s.UserStep(&S::SUnik, Down); // the pool has more room than any refund
    // The whole refund of 2 goes into the pool, so points stay at 0.
    EXPECT_EQ(s.PunktyWrodzone, kMin + 2);
    EXPECT_EQ(s.PunktyUm, 0);
}

TEST(SkillBudget, BoxTextFromAFileSetsTheRedFlagByItsNumber)
{
    Sheet s;
    // SetText sets the red flag from BoxInteger's reading of the text, so leading blanks and a
    // sign are accepted and text that does not parse leaves the flag clear.
    s.SetText(&S::EIloscU, " -2");
    EXPECT_TRUE(s.EIloscU.Red);
    s.SetText(&S::EIloscU, "+3");
    EXPECT_FALSE(s.EIloscU.Red);
    s.SetText(&S::EUmiejetnosci, "dużo");
    EXPECT_FALSE(s.EUmiejetnosci.Red) << "text that is no number is shown as it is";
}

TEST(SheetDifference, NamesTheFirstMemberThatDiffers)
{
    const Sheet fresh;
    // Equality and FirstDifference agree: equal sheets give an empty name.
    EXPECT_TRUE(fresh == Sheet());
    EXPECT_EQ(FirstDifference(fresh, Sheet()), "");
    // Each change touches one member; a skill's slot text is reported as that skill's name plus "
    // name", other members under their own names.
    const std::vector<std::pair<std::function<void(Sheet&)>, std::string>> changes{
        {[](Sheet& s) { s.SUnik.Tag = 1; }, "SUnik"},
        {[](Sheet& s) { s.EWlasna2 = "x"; }, "SWlasna2 name"},
        {[](Sheet& s) { s.FB = "9"; }, "FB"},
        {[](Sheet& s) { s.EIloscU.Red = true; }, "EIloscU"},
        {[](Sheet& s) { s.LPunc.Visible = true; }, "LPunc"},
        {[](Sheet& s) { s.PunktyUm = 0; }, "PunktyUm"},
        {[](Sheet& s) { s.EProfesjaEnabled = true; }, "EProfesjaEnabled"},
    };
    for (const auto& [change, name] : changes) {
        Sheet s;
        change(s);
        EXPECT_FALSE(s == fresh) << name;
        EXPECT_EQ(FirstDifference(s, fresh), name);
    }
}

// Every skill and slot name of the catalogue, changed alone, is a difference
// FirstDifference names; so is a member its lists do not know.
TEST(SheetDifference, NamesEverySkillOfTheCatalogue)
{
    const Sheet fresh;
    // Each catalogue entry names its spinner member and, when SlotName is set, that skill's slot
    // text member; both must be reported under the entry's name.
    for (const SkillInfo& skill : kSkillCatalogue) {
        Sheet s;
        (s.*skill.Member).Tag = 1;
        EXPECT_EQ(FirstDifference(s, fresh), skill.Name);
        if (skill.SlotName) {
            Sheet named;
            named.*skill.SlotName = "x";
            EXPECT_EQ(FirstDifference(named, fresh), std::string(skill.Name) + " name");
        }
    }
}

TEST(SheetDifference, AnUnlistedMemberStillDiffers)
{
    // A finder that never names anything, so any difference must come back as kUnlistedMember.
    const auto knowsNothing = [](const Sheet&, const Sheet&) { return std::string(); };
    const Sheet fresh;
    for (const auto& change : std::vector<std::function<void(Sheet&)>>{
             [](Sheet& s) { s.SKoncentracja.Max = 9; },
             [](Sheet& s) { s.EWiedza3 = "Historia"; },
             [](Sheet& s) { s.BonusWrodzonych = true; },
         }) {
        Sheet s;
        change(s);
        // Equality still catches members the finder does not list, and FirstDifference returns a
        // nonempty name for them.
        EXPECT_EQ(NamedDifferenceOrUnlisted(s, fresh, knowsNothing), kUnlistedMember);
        EXPECT_FALSE(FirstDifference(s, fresh).empty());
    }
    // Equal sheets give an empty string whatever the finder returns.
    EXPECT_EQ(NamedDifferenceOrUnlisted(fresh, Sheet(), knowsNothing), "");
    // When the finder does name the member, that name is returned instead of kUnlistedMember.
    const auto knowsTheName = [](const Sheet& a, const Sheet& b) {
        return a.Eimie == b.Eimie ? std::string() : std::string("Eimie");
    };
    Sheet renamed;
    renamed.Eimie = "Jan";
    EXPECT_EQ(NamedDifferenceOrUnlisted(renamed, fresh, knowsTheName), "Eimie");
}

TEST(Profession, ClickFollowsTheCheckBox)
{
    Sheet s;
    s.CProfesja = true;
    // ProfessionTicked copies the check box into the enabled flag and leaves the profession text
    // as it is when disabling.
    s.ProfessionTicked();
    EXPECT_TRUE(s.EProfesjaEnabled);
    s.EProfesja = "Najemnik";
    s.CProfesja = false;
    s.ProfessionTicked();
    EXPECT_FALSE(s.EProfesjaEnabled);
    EXPECT_EQ(s.EProfesja, "Najemnik");
}

TEST(BoxInteger, ParsesOnlyWholeNumbers)
{
    // BoxInteger accepts optional leading spaces or tabs, one optional sign and decimal digits
    // within 32 bits; trailing blanks, hex, doubled signs, empty text, stray letters and
    // out-of-range values give nullopt.
    EXPECT_EQ(BoxInteger("-12"), -12);
    EXPECT_EQ(BoxInteger("0"), 0);
    EXPECT_EQ(BoxInteger("  +3"), 3);
    EXPECT_EQ(BoxInteger("\t-2"), -2);
    EXPECT_EQ(BoxInteger("-2147483648"), INT32_MIN);
    EXPECT_EQ(BoxInteger("3 "), std::nullopt);
    EXPECT_EQ(BoxInteger("0x10"), std::nullopt);
    EXPECT_EQ(BoxInteger("+-1"), std::nullopt);
    EXPECT_EQ(BoxInteger(""), std::nullopt);
    EXPECT_EQ(BoxInteger("12a"), std::nullopt);
    EXPECT_EQ(BoxInteger("99999999999"), std::nullopt);
}

} // namespace
} // namespace zelmor
