#include "ui/sheet/sheet_layout.h"

#include "model/skills.h"
#include "ui/sheet/glyphs.h"

namespace zelmor {

namespace {

// Value box x of each column of the two trait bands; the spinner follows.
constexpr int U1 = 94, U2 = 228, U3 = 374, U4 = 532;
constexpr int L1 = 96, L2 = 230, L3 = 376;
constexpr int kSpinnerWidth = 15, kRowHeight = 16, kSlotHeight = 20, kEditHeight = 21;

SheetPlace Row(const char* s, const char* t, const char* l, const char16_t* text, int x, int y)
{
    SheetPlace p{PlaceKind::Row, s, text, {x, y, kBoxWidth, kRowHeight}};
    p.Box = t;
    p.Label = l;
    return p;
}

SheetPlace Trait(const char* s, const char* t, const char* l, const char16_t* text, int x, int y)
{
    SheetPlace p = Row(s, t, l, text, x, y);
    p.Bold = true;
    return p;
}

// A skill's row and a slot: their controls' names and the caption come from
// the skill catalogue.
SheetPlace Skill(SkillRef skill, int x, int y)
{
    SheetPlace p = Row(skill->Name, skill->Box, skill->Caption.Label, skill->Caption.Text, x, y);
    p.Label2 = skill->Caption2.Label;
    p.Text2 = skill->Caption2.Text;
    return p;
}

SheetPlace Slot(SkillRef slot, int x, int width, int y)
{
    SheetPlace p{PlaceKind::Slot, slot->Name, nullptr, {x, y, width, kSlotHeight}};
    p.Box = slot->Box;
    p.Label = slot->SlotEdit;
    return p;
}

SheetPlace Caption(const char* name, const char16_t* text, int x, int y, bool bold = false)
{
    SheetPlace p{PlaceKind::Caption, name, text, {x, y, 0, 0}};
    p.Bold = bold;
    return p;
}

SheetPlace Right(const char* name, const char16_t* text, int right, int y, int h = kEditHeight)
{
    return {PlaceKind::Right, name, text, {right, y, 0, h}};
}

SheetPlace Edit(const char* name, std::string Sheet::*member, QRect rect)
{
    SheetPlace p{PlaceKind::Edit, name, nullptr, rect};
    p.Member = member;
    return p;
}

SheetPlace Box(const char* name, std::string Sheet::*member, QRect rect)
{
    SheetPlace p{PlaceKind::Box, name, nullptr, rect};
    p.Member = member;
    return p;
}

SheetPlace Counter(const char* name, CounterBox Sheet::*member, QRect rect)
{
    SheetPlace p{PlaceKind::Counter, name, nullptr, rect};
    p.Counter = member;
    return p;
}

SheetPlace Flag(const char* name, Label Sheet::*member, int x, int y)
{
    SheetPlace p{PlaceKind::Flag, name, nullptr, {x, y, 0, 0}};
    p.Flag = member;
    return p;
}

SheetPlace Button(const char* name, const char16_t* text, QRect rect, QPixmap (*glyph)(qreal) = nullptr,
                  const char16_t* tip = nullptr)
{
    SheetPlace p{PlaceKind::Button, name, text, rect};
    p.Glyph = glyph;
    p.Tip = tip;
    return p;
}

// A caption that names the controls for assistive technology (SheetPlace::Names).
SheetPlace Names(const char* controls, SheetPlace p)
{
    p.Names = controls;
    return p;
}

SheetPlace Heads(const char* controls, SheetPlace p)
{
    p.Names = controls;
    p.Heading = true;
    return p;
}

using S = Sheet;

const SheetPlace kLayout[] = {
    // Upper trait band, column 1.
    Trait("SKondycja", "TKondycja", "LKondycja", u"Kondycja", U1, 12),
    Skill(&S::SPlywanie, U1, 28),
    Skill(&S::SWigor, U1, 44),
    Trait("SPoruszanie", "TPoruszanie", "LPoruszanie", u"Poruszanie", U1, 77),
    Trait("SSila", "TSila", "LSila", u"Siła", U1, 110),
    Skill(&S::SGornictwo, U1, 126),
    Trait("SZmysly", "TZmysly", "LZmysly", u"Zmysły", U1, 158),
    Skill(&S::SCzytzruchuwarg, U1, 174),
    // Column 2: the rest of Zmysły.
    Skill(&S::SEmpatia, U2, 16),
    Skill(&S::SNasluchiwanie, U2, 32),
    Skill(&S::SPolowanie, U2, 48),
    Skill(&S::SPrzeszukiwanie, U2, 64),
    Skill(&S::SRzucanie, U2, 80),
    Skill(&S::SSposzczeg, U2, 96),
    Skill(&S::SStrzelanie, U2, 112),
    Skill(&S::STortury, U2, 128),
    Skill(&S::STropienie, U2, 144),
    Skill(&S::SUnik, U2, 160),
    Skill(&S::SWidzwciem, U2, 176),
    // Column 3: Zręczność.
    Trait("SZrecznosc", "TZrecznosc", "LZrecznosc", u"Zręczność", U3, 15),
    Skill(&S::SCharaktryzacja, U3, 36),
    Skill(&S::SFalszowanie, U3, 52),
    Skill(&S::SModlitwy, U3, 68),
    Skill(&S::SMagia, U3, 84),
    Skill(&S::SRzezanie, U3, 100),
    Skill(&S::SUnieszkod, U3, 120),
    Skill(&S::SWalkabronia, U3, 148),
    Skill(&S::SWalkawrecz, U3, 164),
    Skill(&S::SWlamywanie, U3, 180),
    // Column 4: the last of Zręczność, Zwinność, Manewry.
    Skill(&S::SZnaki, U4, 16),
    Trait("SZwinnosc", "TZwinnosc", "LZwinnosc", u"Zwinność", U4, 41),
    Skill(&S::SAkrobatyka, U4, 57),
    Skill(&S::SGibkosc, U4, 73),
    Skill(&S::SJezdziectwo, U4, 89),
    Skill(&S::SPowozenie, U4, 105),
    Skill(&S::SRyboustwo, U4, 121),
    Skill(&S::SSkradanie, U4, 137),
    Skill(&S::SWspinaczka, U4, 153),
    [] {
        SheetPlace p = Trait("SManewry", "MaskEdit2", "Label63", u"Manewry", 523, 185);
        p.Rect.setWidth(26);
        return p;
    }(),

    // Lower trait band, column 1: Intelekt with the two language blocks.
    Trait("SIntelekt", "TIntelekt", "Lintelekt", u"Intelekt", L1, 224),
    Skill(&S::SAlchemia, L1, 240),
    Skill(&S::SAstrologia, L1, 256),
    Skill(&S::SCwaniactwo, L1, 272),
    Heads("SCwsp SCelf SCkras", Caption("Label5", u"Czytanie", 12, 300)),
    Heads("SCwsp SCelf SCkras", Caption("Label6", u"i pisanie", 12, 313)),
    Skill(&S::SCwsp, L1, 289),
    Skill(&S::SCelf, L1, 305),
    Skill(&S::SCkras, L1, 321),
    Skill(&S::SEkonomia, L1, 341),
    Skill(&S::SGeografia, L1, 357),
    Heads("SJwsp SJelf SJkras", Caption("Label12", u"Języki", 12, 396)),
    Skill(&S::SJwsp, L1, 379),
    Skill(&S::SJelf, L1, 395),
    Skill(&S::SJkras, L1, 411),
    // Column 2: the rest of Intelekt, Ogłada.
    Skill(&S::SHazard, L2, 234),
    Skill(&S::SPrzetrwanie, L2, 250),
    Skill(&S::SSzacowanie, L2, 266),
    Skill(&S::STaktyka, L2, 282),
    Skill(&S::SUzdrawianie, L2, 298),
    Skill(&S::SZbieranieinf, L2, 314),
    Skill(&S::SZeglarstwo, L2, 330),
    Trait("SOglada", "TOglada", "Label23", u"Ogłada", L2, 362),
    Skill(&S::SDowodzenie, L2, 378),
    Skill(&S::SDyplomacja, L2, 394),
    Skill(&S::SEtykieta, L2, 410),
    // Column 3: the rest of Ogłada, Wola.
    Skill(&S::SPrzemiawianie, L3, 223),
    Skill(&S::SRozmawianie, L3, 239),
    Skill(&S::SZastraszanie, L3, 255),
    Trait("SWola", "TWola", "Label29", u"Wola", L3, 287),
    Skill(&S::SDociekliwosc, L3, 303),
    Skill(&S::SKoncentracja, L3, 319),
    Skill(&S::SKupiectwo, L3, 335),
    Skill(&S::SPrzekupstwo, L3, 351),
    Skill(&S::SPrzenikliwosc, L3, 367),
    Skill(&S::SSzelmostwo, L3, 383),
    Skill(&S::SZimna, L3, 399),

    // The Własne group right of Wola, the other four slot groups below.
    Heads("SWlasna1 SWlasna2 SWlasna3 SWlasna4", Caption("Label59", u"Własne umiejętności", 446, 224)),
    Slot(&S::SWlasna1, 432, 98, 240),
    Slot(&S::SWlasna2, 432, 98, 261),
    Slot(&S::SWlasna3, 432, 98, 282),
    Slot(&S::SWlasna4, 432, 98, 303),
    Heads("SWiedza1 SWiedza2 SWiedza3 SWiedza4", Caption("Label20", u"Wiedza o ...", 6, 448)),
    Heads("SRzemioslo1 SRzemioslo2 SRzemioslo3 SRzemioslo4", Caption("Label52", u"Rzemiosło", 109, 448)),
    Heads("SSztuka1 SSztuka2 SSztuka3 SSztuka4", Caption("Label53", u"Sztuka", 213, 448)),
    Heads("SWystepy1 SWystepy2 SWystepy3 SWystepy4", Caption("Label54", u"Występy", 317, 448)),
    Slot(&S::SWiedza1, 4, 65, 464),
    Slot(&S::SWiedza2, 4, 65, 485),
    Slot(&S::SWiedza3, 4, 65, 506),
    Slot(&S::SWiedza4, 4, 65, 527),
    Slot(&S::SRzemioslo1, 107, 65, 464),
    Slot(&S::SRzemioslo2, 107, 65, 485),
    Slot(&S::SRzemioslo3, 107, 65, 506),
    Slot(&S::SRzemioslo4, 107, 65, 527),
    Slot(&S::SSztuka1, 211, 65, 464),
    Slot(&S::SSztuka2, 211, 65, 485),
    Slot(&S::SSztuka3, 211, 65, 506),
    Slot(&S::SSztuka4, 211, 65, 527),
    Slot(&S::SWystepy1, 315, 65, 464),
    Slot(&S::SWystepy2, 315, 65, 485),
    Slot(&S::SWystepy3, 315, 65, 506),
    Slot(&S::SWystepy4, 315, 65, 527),
    {PlaceKind::Picture, "Image1", nullptr, {447, 384, 99, 140}},

    // Right panel: derived statistics.
    Names("EPM", Right("Label37", u"PM", 656, 15)),
    Box("EPM", &S::EPM, {659, 15, 25, kEditHeight}),
    Names("EPW", Right("Label38", u"PW", 656, 39)),
    Box("EPW", &S::EPW, {659, 39, 25, kEditHeight}),
    Names("EZyw", Right("Label39", u"Żywotność", 656, 63)),
    Box("EZyw", &S::EZyw, {659, 63, 25, kEditHeight}),
    Names("Eudzw", Right("Label40", u"Udźwig", 656, 87)),
    Box("Eudzw", &S::Eudzw, {659, 87, 25, kEditHeight}),
    Names("Eudzwm", Right("Label41", u"Udźwig max", 656, 111)),
    Box("Eudzwm", &S::Eudzwm, {659, 111, 25, kEditHeight}),
    Names("Eszm", Right("Label42", u"Szyb. marszu", 656, 135)),
    Box("Eszm", &S::Eszm, {659, 135, 25, kEditHeight}),
    Names("Eszm", Caption("Label50", u"[km]", 687, 139)),
    Names("Eszybw", Right("Label43", u"Szyb. w walce", 656, 159)),
    Box("Eszybw", &S::Eszybw, {659, 159, 25, kEditHeight}),
    // Right of this box stand the wound stages, so the unit goes below it.
    Names("Eszybw", Caption("Label51", u"[m]", 664, 181)),
    // Defences.
    Heads("MMod MC MM MZ FMod FD FB FW", Caption("Label44", u"Obrona", 712, 14, true)),
    Heads("MMod MC MM MZ", Caption("Label46", u"Magiczna", 713, 35)),
    Names("MMod", Caption("Label47", u"Mod", 701, 52)),
    Names("MC MM MZ", Caption("Label48", u"C/M/Z", 733, 52)),
    Box("MMod", &S::MMod, {701, 66, 18, kEditHeight}),
    Box("MC", &S::MC, {726, 66, 18, kEditHeight}),
    Box("MM", &S::MM, {745, 66, 18, kEditHeight}),
    Box("MZ", &S::MZ, {763, 66, 18, kEditHeight}),
    Box("FMod", &S::FMod, {701, 90, 18, kEditHeight}),
    Box("FD", &S::FD, {726, 90, 18, kEditHeight}),
    Box("FB", &S::FB, {745, 90, 18, kEditHeight}),
    Box("FW", &S::FW, {763, 90, 18, kEditHeight}),
    Names("FMod", Caption("Label57", u"Mod", 701, 112)),
    Names("FD FB FW", Caption("Label49", u"D/B/W", 733, 112)),
    Heads("FMod FD FB FW", Caption("Label45", u"Fizyczna", 716, 130)),
    // Wound stages.
    Heads("EUmierajacy EPokaleczony EPoobijany EZdrowy", Caption("Label60", u"Stadia żyw.", 710, 150, true)),
    Box("EUmierajacy", &S::EUmierajacy, {692, 165, 22, kEditHeight}),
    Box("EPokaleczony", &S::EPokaleczony, {715, 165, 22, kEditHeight}),
    Box("EPoobijany", &S::EPoobijany, {738, 165, 22, kEditHeight}),
    Box("EZdrowy", &S::EZdrowy, {761, 165, 22, kEditHeight}),
    // The stages stand in the opposite order of their caption's parts.
    Names("EZdrowy EPoobijany EPokaleczony EUmierajacy", Caption("Label62", u"Zdr/Poob/Pok/Umier", 688, 189)),

    // Budgets: trait points, then skill points and picks.
    Names("SPunkty", Caption("Label1", u"Punkty", 649, 225)),
    [] {
        SheetPlace p{PlaceKind::Row, "SPunkty", nullptr, {649, 240, 24, kEditHeight}};
        p.Box = "EPunkty";
        return p;
    }(),
    Names("EPozostalo", Caption("Label2", u"Pozostało", 710, 223)),
    Counter("EPozostalo", &S::EPozostalo, {710, 238, 33, kEditHeight}),
    Heads("EIloscU EUmiejetnosci", Caption("um", u"Umiejętnośći", 669, 302)),
    // The heading sits right over the two boxes, so their captions stand
    // before them on the row.
    Names("EIloscU", Right("Label58", u"Ilość", 644, 318)),
    Counter("EIloscU", &S::EIloscU, {647, 318, 21, kEditHeight}),
    Names("EUmiejetnosci", Right("Label3", u"Punkty", 708, 318)),
    Counter("EUmiejetnosci", &S::EUmiejetnosci, {711, 318, 33, kEditHeight}),
    Flag("Lplus", &S::Lplus, 754, 320),
    Flag("LPunc", &S::LPunc, 763, 321),

    // Identity.
    Names("Eimie", Right("Label55", u"Imię:", 631, 365)),
    Edit("Eimie", &S::Eimie, {634, 365, 121, kEditHeight}),
    Names("ERasa", Right("Label56", u"Rasa:", 631, 389)),
    Edit("ERasa", &S::ERasa, {634, 389, 121, kEditHeight}),
    Names("EProfesja", Right("Label61", u"Profesja:", 631, 413)),
    Edit("EProfesja", &S::EProfesja, {634, 413, 121, kEditHeight}),
    [] {
        SheetPlace p{PlaceKind::Check, "CProfesja", nullptr, {760, 416, 0, 0}};
        p.Tip = u"Postać ma profesję";
        return p;
    }(),

    // Buttons.
    Button("Binfo", u"Info", {600, 456, 57, 25}),
    Button("BSave", u"Zapisz", {664, 456, 49, 25}),
    Button("BLoad", u"Wczytaj", {720, 456, 57, 25}),
    Button("BitBtn1", u"Ustaw rasę / Resetuj Postać", {600, 487, 177, 25}, &NewPageGlyph),
    Button("Boprog", u"O programie...", {600, 519, 75, 25}),
    // The PDF glyph takes the free space left of the printer, as far from
    // it as the floppy disk stands right of it.
    Button("GPdf", nullptr, {681, 519, 25, 25}, &PdfGlyph, u"Zapisz kartę postaci jako PDF"),
    Button("GDrukuj", nullptr, {716, 519, 25, 25}, &PrinterGlyph, u"Drukuj raport postaci"),
    Button("Gzapisz", nullptr, {751, 519, 25, 25}, &FloppyGlyph, u"Dopisz raport postaci do pliku tekstowego"),
};

const QLine kDividers[] = {
    {8, 208, 785, 208},
    {576, 3, 576, 545},
    {416, 352, 781, 352},
    {416, 352, 416, 545},
};

} // namespace

QRect SheetPlace::BoxRect() const
{
    // A slot's value box stands just right of its name edit.
    if (Kind == PlaceKind::Slot)
        return {Rect.right() + 2, Rect.y(), kBoxWidth, Rect.height()};
    return Rect;
}

QRect SheetPlace::SpinnerRect() const
{
    const QRect b = BoxRect();
    return {b.right() + 1, b.y(), kSpinnerWidth, b.height()};
}

QRect ScaledRect(QRect rect, qreal scale)
{
    const QPoint topLeft(qRound(rect.x() * scale), qRound(rect.y() * scale));
    const QPoint end(qRound((rect.x() + rect.width()) * scale), qRound((rect.y() + rect.height()) * scale));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

std::span<const SheetPlace> SheetLayout() { return kLayout; }

std::span<const QLine> SheetDividers() { return kDividers; }

} // namespace zelmor
