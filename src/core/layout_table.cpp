/*
 * Builds the main window's layout as one table of rows, each a variant: trait and skill spinners,
 * named slots, left and right captions, derived boxes, counters, flags, text edits, a tick box,
 * buttons and a picture, each with its grid rectangle. Rows() builds the table once from MakeRows
 * and keeps it in a function-local static, so every row pointer handed out stays valid for the
 * program's run. Skill and slot rows take their control names, sheet members and captions from the
 * skill catalogue; trait rows and the rest are spelt out here. FindRow, OwnCaptions and CounterOf
 * answer questions about that table, FindRow through a name map it builds once on first use.
 */
#include "core/layout_table.h"

#include "model/skills.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace zelmor::layout {

namespace {

// Value box x of each column of the two trait bands; the spinner follows.
constexpr int U1 = 94, U2 = 228, U3 = 374, U4 = 532;
// The lower band's columns stand two units right of the upper band's first three.
constexpr int L1 = 96, L2 = 230, L3 = 376;
// Trait and skill rows use kRowHeight, slot rows kSlotHeight, and the derived boxes, text edits
// and right captions (by default) kEditHeight.
constexpr int kRowHeight = 16, kSlotHeight = 20, kEditHeight = 21;

// The skill catalogue's captions are UTF-16, as the window drew them first.
std::string Utf8(const char16_t* text)
{
    // A null pointer or an empty text gives "". Captions are read up to their terminating zero.
    std::string out;
    for (const char16_t* c = text; c && *c; ++c) {
        char32_t code = *c;
        // A high surrogate joins the next unit only when that unit is a low surrogate. For
        // example, 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A
        // lone surrogate is written as its own three-byte sequence. The terminator never passes
        // the low-surrogate test, so the look-ahead stops there.
        if (code >= 0xD800 && code < 0xDC00 && c[1] >= 0xDC00 && c[1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (c[1] - 0xDC00);
            ++c;
        }
        // Standard UTF-8 by range. For example, U+0142 is 0x142 >> 6 = 5, giving 0xC5, and 0x142 &
        // 0x3F = 0x02, giving 0x82.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

using S = Sheet;

// The value box starts at x, y with kRowHeight; width defaults to kBoxWidth (Manewry passes 26).
// The row carries exactly one caption, label with text.
SpinnerRow Trait(const char* name, const char* box, Spinner Sheet::*member, const char* label, const char* text, int x,
                 int y, int width = kBoxWidth)
{
    return {name, box, member, {x, y, width, kRowHeight}, true, {{label, text}}};
}

// A skill's row and a slot: their controls' names and the caption come from
// the skill catalogue.
SpinnerRow Skill(SkillRef skill, int x, int y)
{
    // A catalogue caption line whose Label is null is skipped, so a skill has zero, one or two
    // captions in catalogue order.
    SpinnerRow row{skill->Name, skill->Box, skill->Member, {x, y, kBoxWidth, kRowHeight}};
    for (const SkillCaption& line : {skill->Caption, skill->Caption2})
        if (line.Label)
            row.Captions.push_back({line.Label, Utf8(line.Text)});
    return row;
}

// The rectangle given is the slot's name edit; SlotRow::BoxRect and SpinnerRect place the value
// box and spinner after it.
SlotRow Slot(SkillRef slot, int x, int width, int y)
{
    return {slot->Name, slot->Box, slot->SlotEdit, slot->Member, slot->SlotName, {x, y, width, kSlotHeight}};
}

LeftCaption Caption(const char* name, const char* text, int x, int y, bool bold = false)
{
    return {name, text, {x, y}, bold};
}

// Placed by its right edge, not its left; the height defaults to kEditHeight to match the box it
// labels.
RightCaption Right(const char* name, const char* text, int right, int y, int h = kEditHeight)
{
    return {name, text, right, y, h};
}

// A caption that names controls for assistive technology (CaptionFor).
template <class Caption>
Caption Names(std::vector<const char*> controls, Caption caption)
{
    // The caption is the controls' own name: OwnCaptions returns it for each control listed.
    caption.Names = {std::move(controls), false};
    return caption;
}

template <class Caption>
Caption Heads(std::vector<const char*> controls, Caption caption)
{
    // A heading over a group: it is recorded with the controls but OwnCaptions leaves it out, so a
    // control is named only by its own caption.
    caption.Names = {std::move(controls), true};
    return caption;
}

DerivedBox Box(const char* name, std::string Sheet::*member, GridRect rect) { return {name, member, rect}; }

// The order of this list is the order Rows() yields. Where names repeat, it decides which row
// FindRow keeps, and it sets the order of OwnCaptions' results.
std::vector<SheetRow> MakeRows()
{
    // Rows in one column step down by kRowHeight. For example, column 2 of the upper band runs 16,
    // 32, … 176 for eleven skills. Slots step by 21, one more than kSlotHeight.
    return {
        // Upper trait band, column 1.
        Trait("SKondycja", "TKondycja", &S::SKondycja, "LKondycja", "Kondycja", U1, 12),
        Skill(&S::SPlywanie, U1, 28),
        Skill(&S::SWigor, U1, 44),
        Trait("SPoruszanie", "TPoruszanie", &S::SPoruszanie, "LPoruszanie", "Poruszanie", U1, 77),
        Trait("SSila", "TSila", &S::SSila, "LSila", "Siła", U1, 110),
        Skill(&S::SGornictwo, U1, 126),
        Trait("SZmysly", "TZmysly", &S::SZmysly, "LZmysly", "Zmysły", U1, 158),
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
        Trait("SZrecznosc", "TZrecznosc", &S::SZrecznosc, "LZrecznosc", "Zręczność", U3, 15),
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
        Trait("SZwinnosc", "TZwinnosc", &S::SZwinnosc, "LZwinnosc", "Zwinność", U4, 41),
        Skill(&S::SAkrobatyka, U4, 57),
        Skill(&S::SGibkosc, U4, 73),
        Skill(&S::SJezdziectwo, U4, 89),
        Skill(&S::SPowozenie, U4, 105),
        Skill(&S::SRyboustwo, U4, 121),
        Skill(&S::SSkradanie, U4, 137),
        Skill(&S::SWspinaczka, U4, 153),
        Trait("SManewry", "MaskEdit2", &S::SManewry, "Label63", "Manewry", 523, 185, 26),

        // Lower trait band, column 1: Intelekt with the two language blocks.
        Trait("SIntelekt", "TIntelekt", &S::SIntelekt, "Lintelekt", "Intelekt", L1, 224),
        Skill(&S::SAlchemia, L1, 240),
        Skill(&S::SAstrologia, L1, 256),
        Skill(&S::SCwaniactwo, L1, 272),
        Heads({"SCwsp", "SCelf", "SCkras"}, Caption("Label5", "Czytanie", 12, 300)),
        Heads({"SCwsp", "SCelf", "SCkras"}, Caption("Label6", "i pisanie", 12, 313)),
        Skill(&S::SCwsp, L1, 289),
        Skill(&S::SCelf, L1, 305),
        Skill(&S::SCkras, L1, 321),
        Skill(&S::SEkonomia, L1, 341),
        Skill(&S::SGeografia, L1, 357),
        Heads({"SJwsp", "SJelf", "SJkras"}, Caption("Label12", "Języki", 12, 396)),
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
        Trait("SOglada", "TOglada", &S::SOglada, "Label23", "Ogłada", L2, 362),
        Skill(&S::SDowodzenie, L2, 378),
        Skill(&S::SDyplomacja, L2, 394),
        Skill(&S::SEtykieta, L2, 410),
        // Column 3: the rest of Ogłada, Wola.
        Skill(&S::SPrzemiawianie, L3, 223),
        Skill(&S::SRozmawianie, L3, 239),
        Skill(&S::SZastraszanie, L3, 255),
        Trait("SWola", "TWola", &S::SWola, "Label29", "Wola", L3, 287),
        Skill(&S::SDociekliwosc, L3, 303),
        Skill(&S::SKoncentracja, L3, 319),
        Skill(&S::SKupiectwo, L3, 335),
        Skill(&S::SPrzekupstwo, L3, 351),
        Skill(&S::SPrzenikliwosc, L3, 367),
        Skill(&S::SSzelmostwo, L3, 383),
        Skill(&S::SZimna, L3, 399),

        // The Własne group right of Wola, the other four slot groups below.
        Heads({"SWlasna1", "SWlasna2", "SWlasna3", "SWlasna4"}, Caption("Label59", "Własne umiejętności", 446, 224)),
        Slot(&S::SWlasna1, 432, 98, 240),
        Slot(&S::SWlasna2, 432, 98, 261),
        Slot(&S::SWlasna3, 432, 98, 282),
        Slot(&S::SWlasna4, 432, 98, 303),
        Heads({"SWiedza1", "SWiedza2", "SWiedza3", "SWiedza4"}, Caption("Label20", "Wiedza o ...", 6, 448)),
        Heads({"SRzemioslo1", "SRzemioslo2", "SRzemioslo3", "SRzemioslo4"}, Caption("Label52", "Rzemiosło", 109, 448)),
        Heads({"SSztuka1", "SSztuka2", "SSztuka3", "SSztuka4"}, Caption("Label53", "Sztuka", 213, 448)),
        Heads({"SWystepy1", "SWystepy2", "SWystepy3", "SWystepy4"}, Caption("Label54", "Występy", 317, 448)),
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
        Picture{"Image1", {447, 384, 99, 140}},

        // Right panel: derived statistics.
        Names({"EPM"}, Right("Label37", "PM", 656, 15)),
        Box("EPM", &S::EPM, {659, 15, 25, kEditHeight}),
        Names({"EPW"}, Right("Label38", "PW", 656, 39)),
        Box("EPW", &S::EPW, {659, 39, 25, kEditHeight}),
        Names({"EZyw"}, Right("Label39", "Żywotność", 656, 63)),
        Box("EZyw", &S::EZyw, {659, 63, 25, kEditHeight}),
        Names({"Eudzw"}, Right("Label40", "Udźwig", 656, 87)),
        Box("Eudzw", &S::Eudzw, {659, 87, 25, kEditHeight}),
        Names({"Eudzwm"}, Right("Label41", "Udźwig max", 656, 111)),
        Box("Eudzwm", &S::Eudzwm, {659, 111, 25, kEditHeight}),
        Names({"Eszm"}, Right("Label42", "Szyb. marszu", 656, 135)),
        Box("Eszm", &S::Eszm, {659, 135, 25, kEditHeight}),
        Names({"Eszm"}, Caption("Label50", "[km]", 687, 139)),
        Names({"Eszybw"}, Right("Label43", "Szyb. w walce", 656, 159)),
        Box("Eszybw", &S::Eszybw, {659, 159, 25, kEditHeight}),
        // Right of this box stand the wound stages, so the unit goes below it.
        Names({"Eszybw"}, Caption("Label51", "[m]", 664, 181)),
        // Defences.
        Heads({"MMod", "MC", "MM", "MZ", "FMod", "FD", "FB", "FW"}, Caption("Label44", "Obrona", 712, 14, true)),
        Heads({"MMod", "MC", "MM", "MZ"}, Caption("Label46", "Magiczna", 713, 35)),
        Names({"MMod"}, Caption("Label47", "Mod", 701, 52)),
        Names({"MC", "MM", "MZ"}, Caption("Label48", "C/M/Z", 733, 52)),
        Box("MMod", &S::MMod, {701, 66, 18, kEditHeight}),
        Box("MC", &S::MC, {726, 66, 18, kEditHeight}),
        Box("MM", &S::MM, {745, 66, 18, kEditHeight}),
        Box("MZ", &S::MZ, {763, 66, 18, kEditHeight}),
        Box("FMod", &S::FMod, {701, 90, 18, kEditHeight}),
        Box("FD", &S::FD, {726, 90, 18, kEditHeight}),
        Box("FB", &S::FB, {745, 90, 18, kEditHeight}),
        Box("FW", &S::FW, {763, 90, 18, kEditHeight}),
        Names({"FMod"}, Caption("Label57", "Mod", 701, 112)),
        Names({"FD", "FB", "FW"}, Caption("Label49", "D/B/W", 733, 112)),
        Heads({"FMod", "FD", "FB", "FW"}, Caption("Label45", "Fizyczna", 716, 130)),
        // Wound stages.
        Heads({"EUmierajacy", "EPokaleczony", "EPoobijany", "EZdrowy"},
              Caption("Label60", "Stadia żyw.", 710, 150, true)),
        Box("EUmierajacy", &S::EUmierajacy, {692, 165, 22, kEditHeight}),
        Box("EPokaleczony", &S::EPokaleczony, {715, 165, 22, kEditHeight}),
        Box("EPoobijany", &S::EPoobijany, {738, 165, 22, kEditHeight}),
        Box("EZdrowy", &S::EZdrowy, {761, 165, 22, kEditHeight}),
        // The stages stand in the opposite order of their caption's parts.
        Names({"EZdrowy", "EPoobijany", "EPokaleczony", "EUmierajacy"},
              Caption("Label62", "Zdr/Poob/Pok/Umier", 688, 189)),

        // Budgets: trait points, then skill points and picks.
        Names({"SPunkty"}, Caption("Label1", "Punkty", 649, 225)),
        SpinnerRow{"SPunkty", "EPunkty", &S::SPunkty, {649, 240, 24, kEditHeight}},
        Names({"EPozostalo"}, Caption("Label2", "Pozostało", 710, 223)),
        CounterRow{"EPozostalo", &S::EPozostalo, {710, 238, 33, kEditHeight}},
        // Spelt so on the sheet since its first version: kept as drawn.
        Heads({"EIloscU", "EUmiejetnosci"}, Caption("um", "Umiejętnośći", 669, 302)),
        // The heading sits right over the two boxes, so their captions stand
        // before them on the row.
        Names({"EIloscU"}, Right("Label58", "Ilość", 644, 318)),
        CounterRow{"EIloscU", &S::EIloscU, {647, 318, 21, kEditHeight}},
        Names({"EUmiejetnosci"}, Right("Label3", "Punkty", 708, 318)),
        CounterRow{"EUmiejetnosci", &S::EUmiejetnosci, {711, 318, 33, kEditHeight}},
        FlagLabel{"Lplus", &S::Lplus, {754, 320}},
        FlagLabel{"LPunc", &S::LPunc, {763, 321}},

        // Identity.
        Names({"Eimie"}, Right("Label55", "Imię:", 631, 365)),
        TextEdit{"Eimie", &S::Eimie, {634, 365, 121, kEditHeight}},
        Names({"ERasa"}, Right("Label56", "Rasa:", 631, 389)),
        TextEdit{"ERasa", &S::ERasa, {634, 389, 121, kEditHeight}},
        Names({"EProfesja"}, Right("Label61", "Profesja:", 631, 413)),
        TextEdit{"EProfesja", &S::EProfesja, {634, 413, 121, kEditHeight}},
        TickBox{"CProfesja", {760, 416}, "Postać ma profesję"},

        // Buttons.
        PushButton{"Binfo", {600, 456, 57, 25}, "Info"},
        PushButton{"BSave", {664, 456, 49, 25}, "Zapisz"},
        PushButton{"BLoad", {720, 456, 57, 25}, "Wczytaj"},
        PushButton{"BitBtn1", {600, 487, 177, 25}, "Ustaw rasę / Resetuj Postać", Glyph::NewPage},
        PushButton{"Boprog", {600, 519, 75, 25}, "O programie..."},
        // The PDF glyph takes the free space left of the printer, as far from
        // it as the floppy disk stands right of it.
        PushButton{"GPdf", {681, 519, 25, 25}, {}, Glyph::Pdf, "Zapisz kartę postaci jako PDF"},
        PushButton{"GDrukuj", {716, 519, 25, 25}, {}, Glyph::Printer, "Drukuj raport postaci"},
        PushButton{"Gzapisz", {751, 519, 25, 25}, {}, Glyph::Floppy, "Dopisz raport postaci do pliku tekstowego"},
    };
}

// Each line runs from its first point to its second. The first crosses the whole width at y 208,
// between the upper band (last rows near y 185) and the lower band (first at y 223).
constexpr GridLine kDividers[] = {
    {{8, 208}, {785, 208}},
    {{576, 3}, {576, 545}},
    {{416, 352}, {781, 352}},
    {{416, 352}, {416, 545}},
};

} // namespace

// The spinner sits right after the box, on the same row and height. For example, Manewry's box at
// x 523, width 26, puts its spinner at x 549.
GridRect SpinnerRow::SpinnerRect() const { return {BoxRect.X + BoxRect.W, BoxRect.Y, kSpinnerWidth, BoxRect.H}; }

// The value box stands one unit right of the name edit. For example, SWiedza1's edit at x 4, width
// 65, puts its box at x 70.
GridRect SlotRow::BoxRect() const { return {NameRect.X + NameRect.W + 1, NameRect.Y, kBoxWidth, NameRect.H}; }

GridRect SlotRow::SpinnerRect() const
{
    const GridRect box = BoxRect();
    return {box.X + box.W, box.Y, kSpinnerWidth, box.H};
}

// Built on the first call only; a function-local static is initialised once even across threads.
// The span points into that vector for the rest of the run.
std::span<const SheetRow> Rows()
{
    static const std::vector<SheetRow> rows = MakeRows();
    return rows;
}

std::span<const GridLine> Dividers() { return kDividers; }

// Every alternative of SheetRow has a Name, or this visit would not compile.
const char* RowName(const SheetRow& row)
{
    return std::visit([](const auto& r) { return r.Name; }, row);
}

// These names, with RowName, are what FindRow indexes. Captions add only their own name there,
// never the controls they label.
std::vector<const char*> RowControls(const SheetRow& row)
{
    return std::visit(Overloaded{
                          [](const SpinnerRow& r) {
                              return std::vector<const char*>{r.Name, r.Box};
                          },
                          [](const SlotRow& r) {
                              return std::vector<const char*>{r.Name, r.Box, r.NameEdit};
                          },
                          [](const LeftCaption&) { return std::vector<const char*>{}; },
                          [](const RightCaption&) { return std::vector<const char*>{}; },
                          [](const auto& r) { return std::vector<const char*>{r.Name}; },
                      },
                      row);
}

// emplace never replaces a key already present, so the first row to bring a name keeps it. The
// repeat of a spinner's own Name from RowControls is simply ignored. A name no row carries gives
// nullptr.
const SheetRow* FindRow(std::string_view name)
{
    // Asked for each typed text: a table, not a search. The first row that
    // has a name keeps it.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const SheetRow*> rows;
        for (const SheetRow& row : Rows()) {
            rows.emplace(RowName(row), &row);
            for (const char* control : RowControls(row))
                rows.emplace(control, &row);
        }
        return rows;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// Matching is by text, not by pointer, so any string equal to a control's name works. For example,
// "Eszybw" gets Label43 and Label51. "MMod" gets only Label47: Label44 and Label46 are headings
// and stay out. Captions come in table order; a control with none gives an empty vector.
std::vector<const char*> OwnCaptions(std::string_view control)
{
    std::vector<const char*> captions;
    const auto take = [&](const char* name, const CaptionFor& names) {
        if (!names.Heading && std::find_if(names.Controls.begin(), names.Controls.end(),
                                           [&](const char* named) { return control == named; }) != names.Controls.end())
            captions.push_back(name);
    };
    for (const SheetRow& row : Rows()) {
        if (const auto* left = std::get_if<LeftCaption>(&row))
            take(left->Name, left->Names);
        else if (const auto* right = std::get_if<RightCaption>(&row))
            take(right->Name, right->Names);
    }
    return captions;
}

// A linear search by member pointer over every row, so only CounterRow entries can match. SPunkty
// is a SpinnerRow, so its member is never found here. A member no counter row holds gives nullptr.
const CounterRow* CounterOf(CounterBox Sheet::*member)
{
    for (const SheetRow& row : Rows())
        if (const auto* counter = std::get_if<CounterRow>(&row); counter && counter->Member == member)
            return counter;
    return nullptr;
}

} // namespace zelmor::layout
