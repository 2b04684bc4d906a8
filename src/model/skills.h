#pragma once

#include "model/sheet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmor {

// A caption the window draws beside a value box: its label's objectName and
// its text, in UTF-16 as the window draws it.
struct SkillCaption {
    const char* Label = nullptr;
    const char16_t* Text = nullptr;
};

// One skill spinner of the sheet with everything the program says of it.
// Every skill's step runs Sheet::StepSkill.
struct SkillInfo {
    Spinner Sheet::*Member;
    const char* Name; // the spinner's control name: the file's and the report's vocabulary
    const char* Box;  // the value box that shows its level
    // A named skill's caption, a two-line one's second line in Caption2; a
    // slot has none (its name edit stands there).
    SkillCaption Caption;
    SkillCaption Caption2;
    // The report's text before the level: a named skill's whole label, a
    // slot's group label, which the slot's name and SlotSeparator follow.
    std::string_view ReportLabel;
    // The trait the skill stands under on the sheet; nullptr for a slot.
    Spinner Sheet::*Trait;
    // What a mouse release over the spinner runs: the combat recomputation for
    // the skills that feed PW or PM, nothing (nullptr) for the others.
    Sheet::ReleaseRule Release;
    // A slot's name, the edit box the user types it in and what follows it in
    // the report; nullptr and empty for a named skill.
    std::string Sheet::*SlotName;
    const char* SlotEdit;
    std::string_view SlotSeparator;
};

// The catalogue's rows and the helpers that spell them; read them through
// kSkillCatalogue.
namespace skill_rows {

// The traits the named skills stand under.
inline constexpr auto Kondycja = &Sheet::SKondycja, Sila = &Sheet::SSila, Zmysly = &Sheet::SZmysly,
                      Zrecznosc = &Sheet::SZrecznosc, Zwinnosc = &Sheet::SZwinnosc, Intelekt = &Sheet::SIntelekt,
                      Oglada = &Sheet::SOglada, Wola = &Sheet::SWola;
inline constexpr auto Combat = &Sheet::ReleaseCombatSkill;

constexpr SkillInfo Named(Spinner Sheet::*trait, Spinner Sheet::*member, const char* name, const char* box,
                          SkillCaption caption, std::string_view report, Sheet::ReleaseRule release = nullptr)
{
    return {member, name, box, caption, {}, report, trait, release, nullptr, nullptr, {}};
}

constexpr SkillInfo Named2(Spinner Sheet::*trait, Spinner Sheet::*member, const char* name, const char* box,
                           SkillCaption caption, SkillCaption caption2, std::string_view report)
{
    return {member, name, box, caption, caption2, report, trait, nullptr, nullptr, nullptr, {}};
}

constexpr SkillInfo Slot(Spinner Sheet::*member, const char* name, const char* box, std::string Sheet::*slotName,
                         const char* slotEdit, std::string_view group, std::string_view separator)
{
    return {member, name, box, {}, {}, group, nullptr, nullptr, slotName, slotEdit, separator};
}

// A member and its control's name, which is the member's own.
#define ZELMOR_CONTROL(member) &Sheet::member, #member

// In the sheet's order: the sixty-three named skills trait by trait, as the
// columns show them, then the twenty slots by group. The languages' captions
// are their rows' ("wsp.", "star.", "ojcz."); the headings over them are the
// layout's. The captions and the report labels differ in places
// ("Sposztrzegawczość" on the sheet, "Spostrzegawczość: " in the report;
// "Zbieranie informacjii", "Zberanie informacji: "), and the second to fourth
// Wiedza and Występy slots end their entry with " : ": kept as the program has
// always written them.
// Laid out by hand, one skill a row.
// clang-format off
inline constexpr std::array<SkillInfo, 83> kRows{{
    // Kondycja
    Named(Kondycja, ZELMOR_CONTROL(SPlywanie), "TPlywanie",
          {"LPlywanie", u"Pływanie"}, "Pływanie: "),
    Named(Kondycja, ZELMOR_CONTROL(SWigor), "TWigor",
          {"LWigor", u"Wigor"}, "Wigor: "),
    // Siła
    Named(Sila, ZELMOR_CONTROL(SGornictwo), "TGornictwo",
          {"LGornitwo", u"Górnictwo"}, "Górnictwo: "),
    // Zmysły
    Named2(Zmysly, ZELMOR_CONTROL(SCzytzruchuwarg), "TCzytzruchuwarg",
           {"LCzytzruchuwarg", u"Czytanie z ruchu"}, {"LCzytzruchuwarg2", u"warg"},
           "Czytanie z ruchu warg: "),
    Named(Zmysly, ZELMOR_CONTROL(SEmpatia), "TEmpatia",
          {"LEmpatia", u"Empatia"}, "Empatia: "),
    Named(Zmysly, ZELMOR_CONTROL(SNasluchiwanie), "TNasluchiwanie",
          {"LNasluchiwanie", u"Nasłuchiwanie"}, "Nasłuchiwanie: "),
    Named(Zmysly, ZELMOR_CONTROL(SPolowanie), "TPolowanie",
          {"LPolowanie", u"Polowanie"}, "Polowanie: "),
    Named(Zmysly, ZELMOR_CONTROL(SPrzeszukiwanie), "TPrzeszukiwanie",
          {"LPrzeszukiwanie", u"Przeszukiwanie"}, "Przeszukiwanie: "),
    Named(Zmysly, ZELMOR_CONTROL(SRzucanie), "TRzucanie",
          {"LRzucanie", u"Rzucanie"}, "Rzucanie: ", Combat),
    Named(Zmysly, ZELMOR_CONTROL(SSposzczeg), "TSzposzczeg",
          {"LSposzczeg", u"Sposztrzegawczość"}, "Spostrzegawczość: "),
    Named(Zmysly, ZELMOR_CONTROL(SStrzelanie), "TStrzelanie",
          {"LStrzelanie", u"Strzelanie"}, "Strzelanie: ", Combat),
    Named(Zmysly, ZELMOR_CONTROL(STortury), "TTortury",
          {"LTortury", u"Tortury"}, "Tortury: "),
    Named(Zmysly, ZELMOR_CONTROL(STropienie), "TTropienie",
          {"LabelTropienie", u"Tropienie"}, "Tropienie: "),
    Named(Zmysly, ZELMOR_CONTROL(SUnik), "TUnik",
          {"LUnik", u"Unik"}, "Unik: "),
    Named2(Zmysly, ZELMOR_CONTROL(SWidzwciem), "TWidzwciem",
           {"LWidz", u"Widzenie w"}, {"LCiemnosc", u"ciemnościach"}, "Widzenie w ciemnościach: "),
    // Zręczność
    Named(Zrecznosc, ZELMOR_CONTROL(SCharaktryzacja), "LCharaktryzacja",
          {"LCharakteryzacja", u"Charakteryzacja"}, "Charakteryzacja: "),
    Named(Zrecznosc, ZELMOR_CONTROL(SFalszowanie), "TFalszowanie",
          {"LFalszowanie", u"Fałszowanie"}, "Fałszowanie: "),
    Named(Zrecznosc, ZELMOR_CONTROL(SModlitwy), "TModlitwy",
          {"LModlitwy", u"Modlitwy"}, "Modlitwy: ", Combat),
    Named(Zrecznosc, ZELMOR_CONTROL(SMagia), "TMagia",
          {"LMagia", u"Magia"}, "Magia: ", Combat),
    Named(Zrecznosc, ZELMOR_CONTROL(SRzezanie), "TRzezanie",
          {"LRzezanie", u"Rzezanie mieszków"}, "Rzezanie mieszków: "),
    Named2(Zrecznosc, ZELMOR_CONTROL(SUnieszkod), "TUnieszkod",
           {"LUnieszkodliwianie", u"Unieszkodliwianie"}, {"Lpulapek", u"pułapek"},
           "Unieszkodliwianie pułapek: "),
    Named(Zrecznosc, ZELMOR_CONTROL(SWalkabronia), "TWalkabronia",
          {"LWalkabronia", u"Walka bronią"}, "Walka bronią: ", Combat),
    Named(Zrecznosc, ZELMOR_CONTROL(SWalkawrecz), "TWalkawrecz",
          {"Lwalkawrecz", u"Walka wręcz"}, "Walka wręcz: ", Combat),
    Named(Zrecznosc, ZELMOR_CONTROL(SWlamywanie), "TWlamywanie",
          {"LWlamywanie", u"Włamywanie"}, "Włamywanie: "),
    Named(Zrecznosc, ZELMOR_CONTROL(SZnaki), "TZnaki",
          {"LZnaki", u"Znaki tarvinskie"}, "Znaki tarvińskie: ", Combat),
    // Zwinność
    Named(Zwinnosc, ZELMOR_CONTROL(SAkrobatyka), "TAkrobatyka",
          {"LAkrobatyka", u"Akrobatyka"}, "Akrobatyka: "),
    Named(Zwinnosc, ZELMOR_CONTROL(SGibkosc), "TGibkosc",
          {"LGibkosc", u"Gibkość"}, "Gibkość: "),
    Named(Zwinnosc, ZELMOR_CONTROL(SJezdziectwo), "TJezdziectwo",
          {"LJezdziectwo", u"Jeździectwo"}, "Jeździectwo: "),
    Named(Zwinnosc, ZELMOR_CONTROL(SPowozenie), "TPowozenie",
          {"LPowozenie", u"Powożenie"}, "Powożenie: "),
    Named(Zwinnosc, ZELMOR_CONTROL(SRyboustwo), "TRyboustwo",
          {"LRyboustwo", u"Rybołóstwo"}, "Ryboustwo: "),
    Named(Zwinnosc, ZELMOR_CONTROL(SSkradanie), "TSkradanie",
          {"LSkradanie", u"Skradanie"}, "Skradanie: "),
    Named(Zwinnosc, ZELMOR_CONTROL(SWspinaczka), "TWspinaczka",
          {"LWspinaczka", u"Wspinaczka"}, "Wspinaczka: "),
    // Intelekt
    Named(Intelekt, ZELMOR_CONTROL(SAlchemia), "TAlchemia",
          {"LAlchemia", u"Alchemia"}, "Alchemia: "),
    Named(Intelekt, ZELMOR_CONTROL(SAstrologia), "TAstrologia",
          {"LAstrologia", u"Astrologia"}, "Astrologia: "),
    Named(Intelekt, ZELMOR_CONTROL(SCwaniactwo), "TCwaniactwo",
          {"LCwaniactwo", u"Cwaniactwo"}, "Cwaniactwo: "),
    Named(Intelekt, ZELMOR_CONTROL(SCwsp), "TCwsp",
          {"Label7", u"wsp."}, "Język wspólny: "),
    Named(Intelekt, ZELMOR_CONTROL(SCelf), "TCelf",
          {"Label8", u"star."}, "Starsza mowa: "),
    Named(Intelekt, ZELMOR_CONTROL(SCkras), "TCkras",
          {"Label9", u"ojcz."}, "Język ojczysty: "),
    Named(Intelekt, ZELMOR_CONTROL(SEkonomia), "TEkonomia",
          {"Label10", u"Ekonomia"}, "Ekonomia: "),
    Named(Intelekt, ZELMOR_CONTROL(SGeografia), "EGeografia",
          {"LGeografia", u"Geografia"}, "Geografia: "),
    Named(Intelekt, ZELMOR_CONTROL(SJwsp), "TJwsp",
          {"Label14", u"wsp."}, "Język wspólny: "),
    Named(Intelekt, ZELMOR_CONTROL(SJelf), "TJelf",
          {"Label15", u"star."}, "Starsza mowa: "),
    Named(Intelekt, ZELMOR_CONTROL(SJkras), "TJkras",
          {"Label16", u"ojcz."}, "Język ojczysty: "),
    Named(Intelekt, ZELMOR_CONTROL(SHazard), "THazard",
          {"Label11", u"Hazard"}, "Hazard: "),
    Named(Intelekt, ZELMOR_CONTROL(SPrzetrwanie), "TPrzetrwanie",
          {"Label13", u"Przetrwanie"}, "Przetrwanie: "),
    Named(Intelekt, ZELMOR_CONTROL(SSzacowanie), "TSzacowanie",
          {"Label17", u"Szacowanie"}, "Szacowanie: "),
    Named(Intelekt, ZELMOR_CONTROL(STaktyka), "TTaktyka",
          {"Label18", u"Taktyka"}, "Taktyka: "),
    Named(Intelekt, ZELMOR_CONTROL(SUzdrawianie), "TUzdrawianie",
          {"Label19", u"Uzdrawianie"}, "Uzdrawianie: "),
    Named(Intelekt, ZELMOR_CONTROL(SZbieranieinf), "TZbieranieinf",
          {"Label21", u"Zbieranie informacjii"}, "Zberanie informacji: "),
    Named(Intelekt, ZELMOR_CONTROL(SZeglarstwo), "TZeglarstwo",
          {"Label22", u"Żeglarstwo"}, "Żeglarstwo: "),
    // Ogłada
    Named(Oglada, ZELMOR_CONTROL(SDowodzenie), "TDowodzenie",
          {"Label24", u"Dowodzenie"}, "Dowodzenie: "),
    Named(Oglada, ZELMOR_CONTROL(SDyplomacja), "TDyplomacja",
          {"Label25", u"Dyplomacja"}, "Dyplomacja: "),
    Named(Oglada, ZELMOR_CONTROL(SEtykieta), "TEtykieta",
          {"Label26", u"Etykieta"}, "Etykieta: "),
    Named(Oglada, ZELMOR_CONTROL(SPrzemiawianie), "TPrzemiawianie",
          {"Label27", u"Przemiawianie"}, "Przemawianie: "),
    Named(Oglada, ZELMOR_CONTROL(SRozmawianie), "TRozmawianie",
          {"Label4", u"Rozmawianie"}, "Rozmawianie: "),
    Named(Oglada, ZELMOR_CONTROL(SZastraszanie), "TZastraszanie",
          {"Label28", u"Zastraszanie"}, "Zastraszanie: "),
    // Wola
    Named(Wola, ZELMOR_CONTROL(SDociekliwosc), "TDociekliwosc",
          {"Label30", u"Dociekliwość"}, "Dociekliwość: "),
    Named(Wola, ZELMOR_CONTROL(SKoncentracja), "MaskEdit24",
          {"Label31", u"Koncentracja"}, "Koncentracja: ", Combat),
    Named(Wola, ZELMOR_CONTROL(SKupiectwo), "TKupiectwo",
          {"Label32", u"Kupiectwo"}, "Kupiectwo: "),
    Named(Wola, ZELMOR_CONTROL(SPrzekupstwo), "TPrzekupstwo",
          {"Label33", u"Przekupstwo"}, "Przekupstwo: "),
    Named(Wola, ZELMOR_CONTROL(SPrzenikliwosc), "TPrzenikliwosc",
          {"Label34", u"Przenikliwość"}, "Przenikliwość: "),
    Named(Wola, ZELMOR_CONTROL(SSzelmostwo), "TSzelmostwo",
          {"Label35", u"Szelmostwo"}, "Szelmostwo: "),
    Named(Wola, ZELMOR_CONTROL(SZimna), "TZimna",
          {"Label36", u"Zimna krew"}, "Zimna krew: "),
    // Wiedza
    Slot(ZELMOR_CONTROL(SWiedza1), "TWiedza1", ZELMOR_CONTROL(EWiedza1), "Wiedza - ", ": "),
    Slot(ZELMOR_CONTROL(SWiedza2), "TWiedza2", ZELMOR_CONTROL(EWiedza2), "Wiedza - ", " : "),
    Slot(ZELMOR_CONTROL(SWiedza3), "TWiedza3", ZELMOR_CONTROL(EWiedza3), "Wiedza - ", " : "),
    Slot(ZELMOR_CONTROL(SWiedza4), "TWiedza4", ZELMOR_CONTROL(EWiedza4), "Wiedza - ", " : "),
    // Rzemiosło
    Slot(ZELMOR_CONTROL(SRzemioslo1), "TRzemioslo1", ZELMOR_CONTROL(ERzemioslo1), "Rzemiosło - ", ": "),
    Slot(ZELMOR_CONTROL(SRzemioslo2), "TRzemioslo2", ZELMOR_CONTROL(ERzemioslo2), "Rzemiosło - ", ": "),
    Slot(ZELMOR_CONTROL(SRzemioslo3), "TRzemioslo3", ZELMOR_CONTROL(ERzemioslo3), "Rzemiosło - ", ": "),
    Slot(ZELMOR_CONTROL(SRzemioslo4), "TRzemioslo4", ZELMOR_CONTROL(ERzemioslo4), "Rzemiosło - ", ": "),
    // Sztuka
    Slot(ZELMOR_CONTROL(SSztuka1), "TSztuka1", ZELMOR_CONTROL(ESztuka1), "Sztuka - ", ": "),
    Slot(ZELMOR_CONTROL(SSztuka2), "TSztuka2", ZELMOR_CONTROL(ESztuka2), "Sztuka - ", ": "),
    Slot(ZELMOR_CONTROL(SSztuka3), "TSztuka3", ZELMOR_CONTROL(ESztuka3), "Sztuka - ", ": "),
    Slot(ZELMOR_CONTROL(SSztuka4), "TSztuka4", ZELMOR_CONTROL(ESztuka4), "Sztuka - ", ": "),
    // Występy
    Slot(ZELMOR_CONTROL(SWystepy1), "TWystepy1", ZELMOR_CONTROL(EWystepy1), "Występy - ", ": "),
    Slot(ZELMOR_CONTROL(SWystepy2), "TWystepy2", ZELMOR_CONTROL(EWystepy2), "Występy - ", " : "),
    Slot(ZELMOR_CONTROL(SWystepy3), "TWystepy3", ZELMOR_CONTROL(EWystepy3), "Występy - ", " : "),
    Slot(ZELMOR_CONTROL(SWystepy4), "TWystepy4", ZELMOR_CONTROL(EWystepy4), "Występy - ", " : "),
    // Własne
    Slot(ZELMOR_CONTROL(SWlasna1), "TWlasna1", ZELMOR_CONTROL(EWlasna1), "", ": "),
    Slot(ZELMOR_CONTROL(SWlasna2), "TWlasna2", ZELMOR_CONTROL(EWlasna2), "", ": "),
    Slot(ZELMOR_CONTROL(SWlasna3), "TWlasna3", ZELMOR_CONTROL(EWlasna3), "", ": "),
    Slot(ZELMOR_CONTROL(SWlasna4), "TWlasna4", ZELMOR_CONTROL(EWlasna4), "", ": "),
}};
// clang-format on

#undef ZELMOR_CONTROL

} // namespace skill_rows

// The skill catalogue: each of the sheet's eighty-three skill spinners once.
// Sheet::Skills() lists them in this order; the file, the report and the
// window's layout each list them in an order of their own, as SkillRefs.
inline constexpr const std::array<SkillInfo, 83>& kSkillCatalogue = skill_rows::kRows;

// A skill of the catalogue, written as its member (`&Sheet::SPlywanie`) and
// found in the catalogue when the program is compiled, so that a member that is
// no skill does not compile. Holds the skill's place in the catalogue.
class SkillRef {
public:
    consteval SkillRef(Spinner Sheet::*member) : index_(IndexOf(member)) {}

    // The skill at a place of the catalogue, below its size.
    static constexpr SkillRef At(size_t index) { return SkillRef(static_cast<uint8_t>(index)); }

    constexpr size_t Index() const { return index_; }
    constexpr const SkillInfo& operator*() const { return kSkillCatalogue[index_]; }
    constexpr const SkillInfo* operator->() const { return &kSkillCatalogue[index_]; }
    bool operator==(const SkillRef&) const = default;

private:
    constexpr explicit SkillRef(uint8_t index) : index_(index) {}
    static consteval uint8_t IndexOf(Spinner Sheet::*member)
    {
        for (size_t i = 0; i < kSkillCatalogue.size(); ++i)
            if (kSkillCatalogue[i].Member == member)
                return static_cast<uint8_t>(i);
        throw "not a skill of the catalogue";
    }

    uint8_t index_;
};

} // namespace zelmor
