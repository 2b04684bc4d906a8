/*
 * Implements the character sheet's rules. Every spinner move goes through RunStep, which finds the
 * spinner's step rule in the info table and calls it with the new level before the position
 * changes. The rule therefore sees the old position in the spinner and the new one as its
 * argument. Step rules move the 32-bit budget counters and write their boxes through SetText, and
 * a box whose text really changes runs its own change rule, which recolours counters or redoes the
 * modifier sums. Derived statistics are recomputed from positions in a fixed order, with Żywotność
 * written before the wound stages read it back.
 */
#include "model/sheet.h"

#include "model/integer_text.h"

#include <algorithm>

namespace zelmor {

namespace {

std::string Text(int32_t value) { return std::to_string(value); }

// Counters are 32-bit and wrap like the machine integers they are: a loaded
// character file may hold any 32-bit value, and no step may be undefined.
void Add(int32_t& counter, int64_t delta) { counter = static_cast<int32_t>(counter + delta); }

// A modifier or Żywotność read back from the box that shows it; the sheet's
// rules only ever write integers there.
int32_t Value(const std::string& box) { return BoxInteger(box).value_or(0); }

} // namespace

// Accepts leading blanks and a sign; any other text, or a value outside int32_t, gives nothing,
// which the callers here treat as 0.
std::optional<int32_t> BoxInteger(const std::string& text) { return ParseInteger<int32_t>(text); }

// The member initialisers hold the design values; StartCharacter derives the counters from them,
// mostly rewriting boxes with the texts they already hold.
Sheet::Sheet() { StartCharacter(); }

// --- spinner step protocol ---

void Sheet::RunStep(const SpinnerInfo& info, int16_t level, Direction direction)
{
    (this->*info.Step)(this->*info.Member, level, direction);
}

void Sheet::UserStep(Spinner Sheet::*spinner, Direction direction)
{
    const SpinnerInfo& info = Info(spinner);
    Spinner& s = this->*spinner;
    // None asks for no step at all, unlike a step beyond the range, which still runs the rule.
    if (direction == Direction::None)
        return;
    const bool up = direction == Direction::Up;
    const auto level = static_cast<int16_t>(s.Position + (up ? 1 : -1));
    // Beyond the range the rule runs with None and the refused level, refreshing boxes without
    // moving counters; >= and <= also stop a spinner left outside its range after Min or Max
    // changed. Example: Position 4, Max 4, Up gives level 5 and a trait rule only refreshes
    // EPozostalo.
    if (up ? s.Position >= s.Max : s.Position <= s.Min) {
        RunStep(info, level, Direction::None);
        return;
    }
    // The rule runs before Position moves, so it can still read the old level from the spinner.
    RunStep(info, level, direction);
    s.Position = level;
}

void Sheet::SetPosition(Spinner Sheet::*spinner, int16_t level)
{
    Spinner& s = this->*spinner;
    // No range check and a single rule run however far the level moves: a trait set from 1 to 3
    // charges 3 points, not 2 + 3, so callers that jump levels rewrite the counters afterwards.
    if (level == s.Position)
        return;
    RunStep(Info(spinner), level, level > s.Position ? Direction::Up : Direction::Down);
    s.Position = level;
}

void Sheet::Release(Spinner Sheet::*spinner)
{
    if (ReleaseRule rule = Info(spinner).Release)
        (this->*rule)();
}

// --- boxes ---

void Sheet::SetText(CounterBox Sheet::*box, std::string text)
{
    CounterBox& b = this->*box;
    // An unchanged text runs no rule. EPozostalo goes to the trait rule, the other counter boxes
    // to the skill rule.
    if (b.Text == text)
        return;
    b.Text = std::move(text);
    if (box == &Sheet::EPozostalo)
        TraitPointsChanged();
    else
        SkillPointsChanged();
}

void Sheet::SetText(std::string Sheet::*box, std::string text)
{
    std::string& b = this->*box;
    if (b == text)
        return;
    b = std::move(text);
    // Only the two modifier boxes have a change rule; other text members are just stored.
    if (box == &Sheet::MMod || box == &Sheet::FMod)
        ModifierChanged();
}

// --- start-up ---

void Sheet::StartCharacter()
{
    // With the design values, 35 points less nine trait minimums of 1 leave 26, and 3 * 1 + 3 * 1
    // + 15 gives 21 skill points.
    PunktyCech = SPunkty.Position;
    int32_t mins = 0;
    for (const auto& trait : Traits())
        mins += (this->*trait.Member).Min;
    PozostaloCech = PunktyCech - mins;
    SetText(&Sheet::EPozostalo, Text(PozostaloCech));
    PunktyUm = SIntelekt.Position * 3 + SWola.Position * 3 + 15;
    SetText(&Sheet::EUmiejetnosci, Text(PunktyUm));
    // Must come before WoundStages, which reads the EZyw written here.
    FullRecomputationUpToPM();
    IloscUm = SIntelekt.Position * 3;
    SetText(&Sheet::EIloscU, Text(IloscUm));
    BonusWrodzonych = false;
    PunktyWrodzone = 0;
    WoundStages();
    EProfesja.clear();
    LockProfession();
}

void Sheet::LockProfession()
{
    CProfesja = false;
    EProfesjaEnabled = false;
}

void Sheet::ProfessionTicked() { EProfesjaEnabled = CProfesja; }

// --- trait budget ---

void Sheet::SpendTraitPoints(int16_t level, Direction direction)
{
    // level is the new level: stepping up to n costs n and stepping down from n + 1 refunds n + 1,
    // so each level costs the same both ways; None moves nothing.
    if (direction == Direction::Up)
        Add(PozostaloCech, -int64_t{level});
    else if (direction == Direction::Down)
        Add(PozostaloCech, int64_t{level} + 1);
}

void Sheet::ShowPozostalo() { SetText(&Sheet::EPozostalo, Text(PozostaloCech)); }

void Sheet::StepTrait(const Spinner&, int16_t level, Direction direction)
{
    SpendTraitPoints(level, direction);
    ShowPozostalo();
}

void Sheet::StepIntelekt(const Spinner&, int16_t level, Direction direction)
{
    SpendTraitPoints(level, direction);
    if (direction != Direction::None) {
        // Each Intelekt level is worth three skill points and three picks; Wola gives only the
        // points.
        const int32_t delta = direction == Direction::Up ? 3 : -3;
        Add(PunktyUm, delta);
        Add(IloscUm, delta);
        SetText(&Sheet::EIloscU, Text(IloscUm));
    }
    ShowPozostalo();
}

void Sheet::StepWola(const Spinner&, int16_t level, Direction direction)
{
    SpendTraitPoints(level, direction);
    if (direction != Direction::None)
        Add(PunktyUm, direction == Direction::Up ? 3 : -3);
    ShowPozostalo();
    if (direction != Direction::None)
        SetText(&Sheet::MMod, Text((level + 1) / 2));
    MagicSums();
}

void Sheet::StepZwinnosc(const Spinner&, int16_t level, Direction direction)
{
    SpendTraitPoints(level, direction);
    ShowPozostalo();
    if (direction != Direction::None)
        SetText(&Sheet::FMod, Text((level + 1) / 2));
    PhysicalSums();
}

void Sheet::StepPool(const Spinner&, int16_t level, Direction direction)
{
    if (direction != Direction::None) {
        // SPunkty's level is the whole trait pool, so each step moves the remainder by one.
        PunktyCech = level;
        Add(PozostaloCech, direction == Direction::Up ? 1 : -1);
    }
    ShowPozostalo();
}

void Sheet::TraitPointsChanged()
{
    // Read back from the box, so a text that is not a number counts as 0 and stays uncoloured;
    // rewriting EUmiejetnosci then lets the skill rule recolour its boxes.
    EPozostalo.Red = BoxInteger(EPozostalo.Text).value_or(0) < 0;
    SetText(&Sheet::EUmiejetnosci, Text(PunktyUm));
}

// --- skill budget ---

void Sheet::StepSkill(const Spinner& spinner, int16_t level, Direction direction)
{
    const int64_t n = level;
    // Eligible: the pool is in force, the skill has a nonzero Min (which the race reset gives only
    // to innate skills) and no forced-non-innate mark.
    const bool eligible = BonusWrodzonych && spinner.Min != 0 && spinner.Tag == 0;
    if (direction == Direction::Up) {
        // Raising 0 to 1 costs a pick, not points; every higher level n costs n points.
        if (n == 1) {
            Add(IloscUm, -1);
            SetText(&Sheet::EIloscU, Text(IloscUm));
        } else if (n >= 2) {
            if (eligible && PunktyWrodzone > 0) {
                // The pool pays first and PunktyUm covers the rest. Example: pool 2 and a step to
                // 4: PunktyUm loses 4 - 2 = 2 and the pool empties.
                if (PunktyWrodzone > n) {
                    Add(PunktyWrodzone, -n);
                } else {
                    Add(PunktyUm, PunktyWrodzone - n);
                    PunktyWrodzone = 0;
                }
            } else {
                Add(PunktyUm, -n);
            }
        }
    } else if (direction == Direction::Down) {
        // Lowering 1 to 0 returns the pick; lowering from n + 1 refunds n + 1 points.
        if (n == 0) {
            Add(IloscUm, 1);
            SetText(&Sheet::EIloscU, Text(IloscUm));
        } else if (n >= 1) {
            if (eligible && PunktyWrodzone < 5) {
                // Refunds refill the pool to at most 5 and the rest goes to PunktyUm. Example:
                // pool 4 and a step from 3 to 2 refunds 3; room is 1, so the pool reaches 5 and
                // PunktyUm gains 2.
                const int64_t room = 5 - int64_t{PunktyWrodzone};
                if (room >= n + 1) {
                    Add(PunktyWrodzone, n + 1);
                } else {
                    PunktyWrodzone = 5;
                    Add(PunktyUm, n + 1 - room);
                }
            } else {
                Add(PunktyUm, n + 1);
            }
        }
    }
    SetText(&Sheet::EUmiejetnosci, Text(PunktyUm));
    LPunc.Caption = Text(PunktyWrodzone);
}

void Sheet::StepManewry(const Spinner&, int16_t, Direction direction)
{
    // Each manoeuvre costs one skill point whatever the level.
    if (direction != Direction::None)
        Add(PunktyUm, direction == Direction::Up ? -1 : 1);
    SetText(&Sheet::EUmiejetnosci, Text(PunktyUm));
}

void Sheet::SkillPointsChanged()
{
    // A loaded file may put any text into these boxes; only a negative
    // number turns them red.
    EUmiejetnosci.Red = BoxInteger(EUmiejetnosci.Text).value_or(0) < 0;
    EIloscU.Red = BoxInteger(EIloscU.Text).value_or(0) < 0;
}

// --- derived statistics ---

int32_t Sheet::PM() const
{
    const int32_t m = std::max({SMagia.Position, SModlitwy.Position, SZnaki.Position, SKoncentracja.Position});
    // Pure character: (0 + 1 + 1) * 2 = 4, the design value.
    return (m + SWola.Position + SZrecznosc.Position) * 2;
}

int32_t Sheet::PW() const
{
    const int32_t w = std::max({SWalkawrecz.Position, SWalkabronia.Position, SStrzelanie.Position, SRzucanie.Position});
    int32_t pw = (w + SZwinnosc.Position + SKondycja.Position) * 2;
    // BonusPW comes from the race template and is added with the counters' wrapping.
    Add(pw, BonusPW);
    return pw;
}

void Sheet::PhysicalSums()
{
    const int32_t mod = Value(FMod);
    FD = Text(mod);
    FB = Text(mod + SWalkabronia.Position);
    FW = Text(mod + SWalkawrecz.Position);
}

void Sheet::MagicSums()
{
    const int32_t mod = Value(MMod);
    MC = Text(mod + SMagia.Position);
    MM = Text(mod + SModlitwy.Position);
    MZ = Text(mod + SZnaki.Position);
}

void Sheet::WoundStages()
{
    const int32_t z = Value(EZyw);
    // Żywotność is cut into four near-equal steps, the remainder going to the earliest. Example
    // 23: q 5, r 3, steps 6, 6 and 6, giving 23, 17, 11 and 5, the design values.
    const int32_t q = z / 4;
    const int32_t r = z - 4 * q;
    const int32_t step1 = q + (r >= 1 ? 1 : 0);
    const int32_t step2 = q + (r >= 2 ? 1 : 0);
    const int32_t step3 = q + (r >= 3 ? 1 : 0);
    EZdrowy = Text(z);
    EPoobijany = Text(z - step1);
    EPokaleczony = Text(z - step1 - step2);
    EUmierajacy = Text(z - step1 - step2 - step3);
}

// Speeds, Udźwig (whose formula depends on the recomputation), Udźwig max,
// Żywotność, PW and PM, in the order the recomputations write them.
void Sheet::BodyStats(int32_t udzwig)
{
    Eszm = Text(SPoruszanie.Position * 8 + 16);
    Eszybw = Text(SPoruszanie.Position * 5 + 5);
    Eudzw = Text(udzwig);
    Eudzwm = Text(SSila.Position * 50 - 10);
    EZyw = Text(SKondycja.Position * 3 + 20);
    EPW = Text(PW());
    EPM = Text(PM());
}

void Sheet::FullRecomputationUpToPM()
{
    // When FMod's text changes, its change rule already redoes both sums; PhysicalSums runs
    // regardless so moved skills show even when the modifier stays the same.
    SetText(&Sheet::FMod, Text((SZwinnosc.Position + 1) / 2));
    PhysicalSums();
    SetText(&Sheet::MMod, Text((SWola.Position + 1) / 2));
    MagicSums();
    // Udźwig here is Siła * 5 + 10, 15 at Siła 1; ReleaseTrait writes Siła * 15, the same at 1 but
    // 30 instead of 20 at Siła 2.
    BodyStats(SSila.Position * 5 + 10);
}

void Sheet::FullRecomputation()
{
    FullRecomputationUpToPM();
    // Last, because it reads the EZyw just written.
    WoundStages();
}

void Sheet::SettleNewCharacter()
{
    FullRecomputationUpToPM();
    LPunc.Caption = Text(PunktyWrodzone);
    WoundStages();
    LockProfession();
    // The labels are only ever shown here, never hidden, so the race reset hides them beforehand.
    if (BonusWrodzonych) {
        LPunc.Visible = true;
        Lplus.Visible = true;
    }
}

void Sheet::ReleaseTrait()
{
    // A trait can move speeds, carrying, Żywotność, PW and PM, the modifier sums and, through
    // Żywotność, the wound stages.
    BodyStats(SSila.Position * 15);
    PhysicalSums();
    MagicSums();
    WoundStages();
}

void Sheet::ReleaseCombatSkill()
{
    // Skills do not feed Żywotność, so the wound stages are left alone.
    PhysicalSums();
    MagicSums();
    EPW = Text(PW());
    EPM = Text(PM());
}

void Sheet::ModifierChanged()
{
    // Both sums, since either modifier may be the one that changed.
    PhysicalSums();
    MagicSums();
}

} // namespace zelmor
