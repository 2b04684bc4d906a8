/*
 * Defines the race chooser's fourteen rows and the thirteen templates behind the first thirteen of
 * them. The templates are built once on first use and reached by row index through Template.
 * ResetCharacter first puts the sheet back to the pure character through SetPosition, so the step
 * rules run. It then lays the chosen template's caps, raised traits, innate skills, slot names and
 * bonuses over it. Finally it writes every budget counter afresh before SettleNewCharacter
 * recomputes the derived boxes; a row without a template leaves the pure character.
 */
#include "model/race.h"

namespace zelmor {

namespace {

using S = Sheet;

// Index order matters: Template(i) belongs to row i, so these rows must stay in step with the
// array BuildTemplates returns, and the last row has no template.
const std::array<std::string_view, kRaceRows> kRows{
    "Człowiek",
    "Tarvin",
    "Elf",
    "Gnom",
    "Gnom (zna wspólny)",
    "Krasnolud",
    "Krasnolud (zna wspólny)",
    "Niziołek",
    "Driada",
    "Driada naturalizowana",
    "Driada naturalizowana (zna wspólny)",
    "Hamadriada",
    "Człowiek (nie uwzględnia +5 do um. wrodzonych)",
    kCzystaPostac,
};

// A race that also knows the common speech: its level-2 native language drops
// to 1 and SJwsp 1 joins its innate skills.
RaceTemplate KnowsCommon(RaceTemplate base, std::string_view row, Spinner Sheet::*native)
{
    base.Row = row;
    // base is taken by value, so the template it came from keeps its level 2. Example: the gnome's
    // SJkras 2 becomes 1 and SJwsp 1 is appended, while its other innate skills stay as they were.
    for (auto& skill : base.Innate)
        if (skill.Target == native)
            skill.Level = 1;
    base.Innate.push_back({&S::SJwsp, 1});
    return base;
}

// Laid out by hand, as the rules list the races.
// clang-format off
std::array<RaceTemplate, 13> BuildTemplates()
{
    // Humans raise no trait, so all nine stay at 1 and PozostaloCech gives 35 - 9 = 26; InnatePool
    // gives them the five free innate points.
    RaceTemplate czlowiek{
        .Row = kRows[0],
        .Innate = {{&S::SJwsp, 2}, {&S::SNasluchiwanie, 1}, {&S::SRzucanie, 1}, {&S::SSkradanie, 1},
         {&S::SSposzczeg, 1}, {&S::SUnik, 1}, {&S::SWalkabronia, 1}, {&S::SWalkawrecz, 1},
         {&S::SWiedza1, 1}, {&S::SWigor, 1}, {&S::SWspinaczka, 1}},
        .Slots = {{&S::EWiedza1, "Rodz. okolica"}},
        .InnatePool = true};
    RaceTemplate tarvin{
        .Row = kRows[1],
        .Traits = {{&S::SKondycja, 3}, {&S::SZmysly, 3}, {&S::SZrecznosc, 2}, {&S::SZwinnosc, 2},
         {&S::SIntelekt, 2}},
        .Innate = {{&S::SAkrobatyka, 1}, {&S::SJwsp, 2}, {&S::SNasluchiwanie, 1}, {&S::SPlywanie, 1},
         {&S::SSkradanie, 1}, {&S::SSposzczeg, 1}, {&S::STropienie, 1}, {&S::SUnik, 1},
         {&S::SWalkabronia, 1}, {&S::SWalkawrecz, 1}, {&S::SWidzwciem, 1}, {&S::SWiedza1, 2},
         {&S::SWigor, 1}, {&S::SWspinaczka, 1}, {&S::SZnaki, 1}},
        .Slots = {{&S::EWiedza1, "potwory"}}};
    RaceTemplate elf{
        .Row = kRows[2],
        .Traits = {{&S::SZwinnosc, 3}, {&S::SOglada, 2}},
        .Innate = {{&S::SJelf, 2}, {&S::SNasluchiwanie, 1}, {&S::SSkradanie, 2}, {&S::SSposzczeg, 2},
         {&S::SStrzelanie, 1}, {&S::SUnik, 1}, {&S::SWidzwciem, 3}, {&S::SSztuka1, 1},
         {&S::SWystepy1, 1}},
        .Slots = {{&S::ESztuka1, "xxx"}, {&S::EWystepy1, "xxx"}}};
    RaceTemplate gnom{
        .Row = kRows[3],
        .Caps = {{&S::SSila, 2}, {&S::SPoruszanie, 2}},
        .Innate = {{&S::SGibkosc, 1}, {&S::SJkras, 2}, {&S::SNasluchiwanie, 1}, {&S::SSkradanie, 1},
         {&S::SRzucanie, 1}, {&S::SSposzczeg, 1}, {&S::SUnik, 3}, {&S::SWalkabronia, 1},
         {&S::SWigor, 1}, {&S::SWidzwciem, 3}}};
    RaceTemplate krasnolud{
        .Row = kRows[5],
        .Traits = {{&S::SKondycja, 3}},
        .Caps = {{&S::SOglada, 2}, {&S::SPoruszanie, 3}},
        .Innate = {{&S::SGornictwo, 1}, {&S::SJkras, 2}, {&S::SKupiectwo, 1}, {&S::SRzemioslo1, 1},
         {&S::SSzacowanie, 1}, {&S::SUnieszkod, 1}, {&S::SWalkabronia, 1}, {&S::SWalkawrecz, 1},
         {&S::SWigor, 1}, {&S::SWidzwciem, 3}},
        .Slots = {{&S::ERzemioslo1,
                   "wybierz 1: kamieniarstwo, kowalstwo, płatnerstwo, wyrób broni, złotnictwo"}}};
    RaceTemplate niziolek{
        .Row = kRows[7],
        .Traits = {{&S::SZwinnosc, 3}},
        .Caps = {{&S::SSila, 2}, {&S::SPoruszanie, 3}},
        .Innate = {{&S::SAkrobatyka, 1}, {&S::SGibkosc, 1}, {&S::SJwsp, 2}, {&S::SNasluchiwanie, 1},
         {&S::SRzucanie, 2}, {&S::SSkradanie, 2}, {&S::SSposzczeg, 1}, {&S::SUnik, 1},
         {&S::SWalkabronia, 1}}};
    RaceTemplate driada{
        .Row = kRows[8],
        .Traits = {{&S::SZwinnosc, 3}, {&S::SPoruszanie, 2}, {&S::SZmysly, 2}, {&S::SZrecznosc, 3}},
        .Innate = {{&S::SJelf, 2}, {&S::SNasluchiwanie, 1}, {&S::SSkradanie, 2}, {&S::SSposzczeg, 2},
         {&S::SStrzelanie, 3}, {&S::STropienie, 2}, {&S::SUnik, 1}, {&S::SWidzwciem, 2}},
        .BonusPW = 5};
    RaceTemplate naturalizowana{
        .Row = kRows[9],
        .Traits = {{&S::SZwinnosc, 3}, {&S::SZrecznosc, 3}},
        .Innate = {{&S::SJelf, 2}, {&S::SNasluchiwanie, 1}, {&S::SSkradanie, 2}, {&S::SSposzczeg, 2},
         {&S::SStrzelanie, 1}, {&S::STropienie, 1}, {&S::SUnik, 1}, {&S::SWidzwciem, 2},
         {&S::SWiedza1, 1}},
        .Slots = {{&S::EWiedza1, "Rodz. okolica"}}};
    RaceTemplate hamadriada{
        .Row = kRows[11],
        .Traits = {{&S::SZwinnosc, 3}, {&S::SZrecznosc, 3}},
        .Innate = {{&S::SJelf, 2}, {&S::SMagia, 2}, {&S::SNasluchiwanie, 1}, {&S::SSposzczeg, 2},
         {&S::SStrzelanie, 2}, {&S::SUnik, 1}, {&S::SWidzwciem, 2}, {&S::SUzdrawianie, 2}},
        .BonusPW = 5};
    // The last template is the human one with the innate pool turned off; everything else is
    // copied.
    RaceTemplate czlowiekBezPuli = czlowiek;
    czlowiekBezPuli.Row = kRows[12];
    czlowiekBezPuli.InnatePool = false;

    // The order must match kRows: each common-speech variant sits right after the template it
    // derives from, at rows 4, 6 and 10.
    return {czlowiek,
            tarvin,
            elf,
            gnom,
            KnowsCommon(gnom, kRows[4], &S::SJkras),
            krasnolud,
            KnowsCommon(krasnolud, kRows[6], &S::SJkras),
            niziolek,
            driada,
            naturalizowana,
            KnowsCommon(naturalizowana, kRows[10], &S::SJelf),
            hamadriada,
            czlowiekBezPuli};
}
// clang-format on

const std::array<RaceTemplate, 13>& Templates()
{
    // Built on the first call and kept for the rest of the program.
    static const std::array<RaceTemplate, 13> templates = BuildTemplates();
    return templates;
}

// The trait pool every reset starts from; ResetCharacter also sets SPunkty to it.
constexpr int32_t kPool = 35;

} // namespace

int32_t RaceTemplate::PozostaloCech() const
{
    int32_t spent = 0;
    for (const auto& trait : Sheet::Traits()) {
        // A trait the template does not raise counts at level 1; were a trait listed twice, the
        // last entry would win.
        int32_t n = 1;
        for (const Level& raised : Traits)
            if (raised.Target == trait.Member)
                n = raised.Level;
        // Each step up costs the new level, so holding a trait at n costs 1 + 2 + ... + n. Tarvin:
        // 6 + 6 + 3 + 3 + 3 for its five raised traits plus 1 for each of the other four is 25,
        // leaving 10.
        spent += n * (n + 1) / 2;
    }
    return kPool - spent;
}

std::span<const std::string_view> RaceRows() { return kRows; }

const RaceTemplate* Template(int index)
{
    // Rejects -1 (no row selected) and 13, the pure character row, since only thirteen templates
    // exist.
    if (index < 0 || index >= static_cast<int>(Templates().size()))
        return nullptr;
    return &Templates()[static_cast<size_t>(index)];
}

void ResetCharacter(Sheet& sheet, AdditionalInfo& info, RaceChoice& choice)
{
    const auto traits = Sheet::Traits();
    const auto skills = Sheet::Skills();
    auto text = [](int32_t v) { return std::to_string(v); };

    // Floors first: 1 for traits and 0 for skills before any template raises them; Tag 0 clears
    // the forced-non-innate mark on every skill.
    for (const auto& t : traits)
        (sheet.*t.Member).Min = 1;
    for (const auto& k : skills) {
        (sheet.*k.Member).Min = 0;
        (sheet.*k.Member).Tag = 0;
    }
    sheet.SetPosition(&Sheet::SManewry, 0);
    info = AdditionalInfo{};

    // CZezwalaj lifts the common maximum from 4 to 9 for every trait and skill; a template's caps
    // then lower some of them again.
    const int16_t commonMax = choice.CZezwalaj ? 9 : 4;
    for (const auto& t : traits)
        (sheet.*t.Member).Max = commonMax;
    for (const auto& k : skills)
        (sheet.*k.Member).Max = commonMax;
    // SetPosition runs each spinner's step rule once with the final level, so the counters those
    // rules touch are left off; they are overwritten after the template is applied.
    for (const auto& t : traits)
        sheet.SetPosition(t.Member, 1);
    for (const auto& k : skills)
        sheet.SetPosition(k.Member, 0);
    for (const auto& slot : Sheet::Slots())
        (sheet.*slot.Name).clear();
    sheet.BonusPW = 0;

    // If SPunkty already stands at 35 no rule runs, hence PunktyCech is copied from the position
    // directly; 35 - 9 = 26 is the remainder with nine traits at level 1.
    sheet.SetPosition(&Sheet::SPunkty, kPool);
    sheet.PunktyCech = sheet.SPunkty.Position;
    sheet.PozostaloCech = sheet.PunktyCech - 9;

    // The labels hide here; SettleNewCharacter shows them again only when a template turns the
    // pool on.
    sheet.BonusWrodzonych = false;
    sheet.PunktyWrodzone = 0;
    sheet.LPunc.Visible = false;
    sheet.Lplus.Visible = false;

    // The step rules run while the template's levels are set, but the pool is
    // not yet in force and every counter is written afresh below.
    if (const RaceTemplate* row = Template(choice.ItemIndex)) {
        // Caps lower Max only and leave the trait's Min at 1.
        for (const auto& cap : row->Caps)
            (sheet.*cap.Target).Max = cap.Level;
        for (const auto& raised : row->Traits) {
            (sheet.*raised.Target).Min = raised.Level;
            sheet.SetPosition(raised.Target, raised.Level);
        }
        // The trait rules just run charged a single step each, so the remainder comes from the
        // template's triangular costs instead.
        sheet.PozostaloCech = row->PozostaloCech();
        // A nonzero Min marks a skill as innate for StepSkill's pool and keeps user steps from
        // going below the race's level.
        for (const auto& skill : row->Innate) {
            (sheet.*skill.Target).Min = skill.Level;
            sheet.SetPosition(skill.Target, skill.Level);
        }
        for (const auto& slot : row->Slots)
            sheet.*slot.Target = slot.Level;
        sheet.BonusPW = row->BonusPW;
        // Only the first human template sets this: five free points that StepSkill spends on
        // innate skills before PunktyUm.
        if (row->InnatePool) {
            sheet.BonusWrodzonych = true;
            sheet.PunktyWrodzone = 5;
        }
        sheet.ERasa = row->Row;
    } else {
        // Reached for -1, for the last row and for any other index without a template: the chooser
        // shows the pure character again.
        choice.ItemIndex = -1;
        choice.Text = kCzystaPostac;
        sheet.ERasa = kCzystaPostac;
    }

    // Budgets from the final traits: the pure character gets PunktyUm 3 * (1 + 1) + 15 = 21 and
    // IloscUm 3; Tarvin, with Intelekt 2, gets 24 and 6.
    sheet.SetText(&Sheet::EPozostalo, text(sheet.PozostaloCech));
    sheet.PunktyUm = 3 * (sheet.SIntelekt.Position + sheet.SWola.Position) + 15;
    sheet.SetText(&Sheet::EUmiejetnosci, text(sheet.PunktyUm));
    sheet.IloscUm = 3 * sheet.SIntelekt.Position;
    sheet.SetText(&Sheet::EIloscU, text(sheet.IloscUm));
    sheet.EProfesja.clear();
    sheet.SettleNewCharacter();
}

} // namespace zelmor
