#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zelmor {

// One up-down control: its level, the range the user can step in, and the
// forced-non-innate mark that only skills use.
struct Spinner {
    int16_t Position = 0;
    int16_t Min = 0;
    int16_t Max = 4;
    int32_t Tag = 0;

    bool operator==(const Spinner&) const = default;
};

// The step direction handed to a change rule; a step asked for beyond the
// range reaches the rule as None.
enum class Direction : uint8_t { None = 0, Up = 1, Down = 2 };

// A read-only box that shows a counter and turns red while it is negative.
struct CounterBox {
    std::string Text;
    bool Red = false;

    bool operator==(const CounterBox&) const = default;
};

struct Label {
    std::string Caption;
    bool Visible = false;

    bool operator==(const Label&) const = default;
};

// The integer a box holds (leading blanks and a sign allowed), or nothing
// when its text is not one.
std::optional<int32_t> BoxInteger(const std::string& text);

// One character. Every member carries the name of the main window's control
// that shows it; the rules are named after what they do. The window binds
// controls to members and refreshes them after each event.
class Sheet {
public:
    using StepRule = void (Sheet::*)(const Spinner& spinner, int16_t level, Direction direction);
    using ReleaseRule = void (Sheet::*)();
    enum class Kind : uint8_t { Trait, Skill, Pool, Manewry };

    struct SpinnerInfo {
        const char* Name;
        Spinner Sheet::*Member;
        Kind Type;
        StepRule Step;
        ReleaseRule Release; // nullptr when the spinner has no release rule
    };

    // Every spinner in sheet order: the nine traits, the 83 skills of the
    // skill catalogue (skills.h) in its order, then SPunkty and SManewry.
    static std::span<const SpinnerInfo> Spinners();
    static std::span<const SpinnerInfo> Traits(); // the first nine
    static std::span<const SpinnerInfo> Skills(); // the 83 after them
    static const SpinnerInfo& Info(Spinner Sheet::*member);
    // The catalogue's twenty slots, by group: Wiedza, Rzemiosło, Sztuka, Występy, Własne.
    struct SlotInfo {
        Spinner Sheet::*Level;
        std::string Sheet::*Name;
    };
    static std::span<const SlotInfo> Slots();
    static const SpinnerInfo* Find(std::string_view name);
    // Every text member besides the slot names: the derived boxes and the
    // identity.
    struct TextInfo {
        const char* Name;
        std::string Sheet::*Member;
    };
    static std::span<const TextInfo> Texts();

    // A sheet as the main window starts it: the design values, then StartCharacter.
    Sheet();

    // Every member equal (the tests' FirstDifference, checks/sheet_difference.h,
    // names one that is not).
    bool operator==(const Sheet&) const = default;

    // --- spinner step protocol ---
    // One user step (arrow click, repeat while held, arrow key): moves by one,
    // or, beyond the range, runs the rule with Direction None and stays put.
    void UserStep(Spinner Sheet::*spinner, Direction direction);
    // A level set by code: one rule run with the final level.
    void SetPosition(Spinner Sheet::*spinner, int16_t level);
    // The press of an arrow or an arrow key released, after its steps.
    void Release(Spinner Sheet::*spinner);

    // --- boxes: a changed text runs the box's OnChange rule ---
    void SetText(CounterBox Sheet::*box, std::string text);
    void SetText(std::string Sheet::*box, std::string text);

    // --- rules ---
    // The pools and derived values of the design sheet, as the window starts.
    void StartCharacter();
    // A step of the trait pool (SPunkty) or of a trait: the points left; the
    // traits with a second duty also move the skill points and picks
    // (Intelekt), the skill points and the magic modifier (Wola), or the
    // physical modifier (Zwinność).
    void StepPool(const Spinner& spinner, int16_t level, Direction direction);
    void StepTrait(const Spinner& spinner, int16_t level, Direction direction);
    void StepIntelekt(const Spinner& spinner, int16_t level, Direction direction);
    void StepWola(const Spinner& spinner, int16_t level, Direction direction);
    void StepZwinnosc(const Spinner& spinner, int16_t level, Direction direction);
    // A step of a skill (its pick, then its points, the innate pool first) or
    // of the manoeuvres (a point each).
    void StepSkill(const Spinner& spinner, int16_t level, Direction direction);
    void StepManewry(const Spinner& spinner, int16_t level, Direction direction);
    // After the press: the body statistics a trait feeds, or PW and PM that a
    // combat or magic skill feeds.
    void ReleaseTrait();
    void ReleaseCombatSkill();
    // A counter's or modifier's box took a new text: colours and sums follow.
    void TraitPointsChanged();
    void SkillPointsChanged();
    void ModifierChanged();
    // CProfesja ticked or unticked: EProfesja follows it.
    void ProfessionTicked();

    void FullRecomputation();
    // Untick CProfesja and lock EProfesja, keeping its text.
    void LockProfession();
    // After the race reset or a load has put a new character on the sheet:
    // the full recomputation, the innate pool's free points in LPunc (both
    // labels shown while the pool is in force) and the profession locked.
    void SettleNewCharacter();

    // --- traits ---
    static constexpr Spinner Trait{1, 1, 4, 0};
    static constexpr Spinner Skill{0, 0, 4, 0};
    Spinner SKondycja = Trait, SPoruszanie = Trait, SSila = Trait, SZmysly = Trait, SZrecznosc = Trait,
            SZwinnosc = Trait, SIntelekt = Trait, SOglada = Trait, SWola = Trait;

    // --- named skills, by the trait they stand under ---
    // clang-format off
    Spinner SPlywanie = Skill, SWigor = Skill;                               // Kondycja
    Spinner SGornictwo = Skill;                                              // Siła
    Spinner SCzytzruchuwarg = Skill, SEmpatia = Skill, SNasluchiwanie = Skill, // Zmysły
            SPolowanie = Skill, SPrzeszukiwanie = Skill, SRzucanie = Skill, SSposzczeg = Skill,
            SStrzelanie = Skill, STortury = Skill, STropienie = Skill, SUnik = Skill,
            SWidzwciem = Skill;
    Spinner SCharaktryzacja = Skill, SFalszowanie = Skill, SModlitwy = Skill, // Zręczność
            SMagia = Skill, SRzezanie = Skill, SUnieszkod = Skill, SWalkabronia = Skill,
            SWalkawrecz = Skill, SWlamywanie = Skill, SZnaki = Skill;
    Spinner SAkrobatyka = Skill, SGibkosc = Skill, SJezdziectwo = Skill, // Zwinność
            SPowozenie = Skill, SRyboustwo = Skill, SSkradanie = Skill, SWspinaczka = Skill;
    Spinner SAlchemia = Skill, SAstrologia = Skill, SCwaniactwo = Skill, SCwsp = Skill, // Intelekt
            SCelf = Skill, SCkras = Skill, SEkonomia = Skill, SGeografia = Skill, SJwsp = Skill,
            SJelf = Skill, SJkras = Skill, SHazard = Skill, SPrzetrwanie = Skill,
            SSzacowanie = Skill, STaktyka = Skill, SUzdrawianie = Skill, SZbieranieinf = Skill,
            SZeglarstwo = Skill;
    Spinner SDowodzenie = Skill, SDyplomacja = Skill, SEtykieta = Skill, // Ogłada
            SPrzemiawianie = Skill, SRozmawianie = Skill, SZastraszanie = Skill;
    Spinner SDociekliwosc = Skill, SKoncentracja = Skill, SKupiectwo = Skill, // Wola
            SPrzekupstwo = Skill, SPrzenikliwosc = Skill, SSzelmostwo = Skill, SZimna = Skill;
    // clang-format on

    // --- named slots: a spinner and the name the user gives it ---
    Spinner SWiedza1 = Skill, SWiedza2 = Skill, SWiedza3 = Skill, SWiedza4 = Skill;
    Spinner SRzemioslo1 = Skill, SRzemioslo2 = Skill, SRzemioslo3 = Skill, SRzemioslo4 = Skill;
    Spinner SSztuka1 = Skill, SSztuka2 = Skill, SSztuka3 = Skill, SSztuka4 = Skill;
    Spinner SWystepy1 = Skill, SWystepy2 = Skill, SWystepy3 = Skill, SWystepy4 = Skill;
    Spinner SWlasna1 = Skill, SWlasna2 = Skill, SWlasna3 = Skill, SWlasna4 = Skill;
    std::string EWiedza1, EWiedza2, EWiedza3, EWiedza4;
    std::string ERzemioslo1, ERzemioslo2, ERzemioslo3, ERzemioslo4;
    std::string ESztuka1, ESztuka2, ESztuka3, ESztuka4;
    std::string EWystepy1, EWystepy2, EWystepy3, EWystepy4;
    std::string EWlasna1, EWlasna2, EWlasna3, EWlasna4;

    // --- budgets ---
    Spinner SManewry{0, 0, 99, 0};
    Spinner SPunkty{35, 9, 99, 0};
    CounterBox EPozostalo{"26"};
    CounterBox EUmiejetnosci{"21"};
    CounterBox EIloscU{"3"};
    Label Lplus{"+", false};
    Label LPunc{"0", false};

    // --- derived boxes ---
    std::string EPM = "4", EPW = "4", EZyw = "23", Eudzw = "15", Eudzwm = "40", Eszm = "24", Eszybw = "10";
    std::string MMod = "1", MC = "1", MM = "1", MZ = "1";
    std::string FMod = "1", FD = "1", FB = "1", FW = "1";
    std::string EZdrowy = "23", EPoobijany = "17", EPokaleczony = "11", EUmierajacy = "5";

    // --- identity ---
    std::string Eimie = "Anonim";
    std::string ERasa = "Czysta postać";
    std::string EProfesja;
    bool CProfesja = false;
    bool EProfesjaEnabled = false; // disabled shows in the button-face colour

    // --- the window's private counters ---
    int32_t PunktyCech = 0;
    int32_t PozostaloCech = 0;
    int32_t PunktyUm = 0;
    int32_t BonusPW = 0;
    int32_t IloscUm = 0;
    bool BonusWrodzonych = false;
    int32_t PunktyWrodzone = 0;

private:
    void FullRecomputationUpToPM();
    void WoundStages();
    void SpendTraitPoints(int16_t level, Direction direction);
    void ShowPozostalo();
    void PhysicalSums();
    void MagicSums();
    void BodyStats(int32_t udzwig);
    void RunStep(const SpinnerInfo& info, int16_t level, Direction direction);
    int32_t PM() const;
    int32_t PW() const;
};

} // namespace zelmor
