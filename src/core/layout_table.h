#pragma once

#include "model/sheet.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The main window's layout as data, for every front end that draws the sheet:
// one row per control in focus order, each placed on the sheet's pixel grid
// at 100 %. docs/layout-table.md describes the rows for a front end's
// maintainer.
namespace zelmor::layout {

// The sheet at 100 %: the grid every control fits in, in pixels.
inline constexpr int kSheetWidth = 790;
inline constexpr int kSheetHeight = 550;

// Value boxes of the two trait bands are one digit wide; a spinner's arrows
// stand right of its value box, as tall as it.
inline constexpr int kBoxWidth = 15;
inline constexpr int kSpinnerWidth = 15;

// A rectangle of the grid: its left and top edge, its width and height.
struct GridRect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

    bool operator==(const GridRect&) const = default;
};

// A point of the grid.
struct GridPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const GridPoint&) const = default;
};

// A line of the grid, one pixel thick, from one end to the other (both in).
struct GridLine {
    GridPoint From;
    GridPoint To;
};

// The pictures the program draws itself on its glyph buttons.
enum class Glyph : uint8_t { Printer, Floppy, Pdf, NewPage };

// A line of a spinner row's caption: the name it goes by and its text (UTF-8),
// drawn as the sheet has always drawn it.
struct CaptionLine {
    const char* Name;
    std::string Text;
};

// The controls a caption names for assistive technology (a row's or a slot's
// spinner stands for the row). A heading names a group: its text goes before
// each control's own caption or, for a slot, before the slot's number, the
// control's place in the list. A caption of parts between slashes ("C/M/Z")
// gives each control its part.
struct CaptionFor {
    std::vector<const char*> Controls;
    bool Heading = false;
};

// A spinner with its value box and its caption right-aligned against the box
// (none, one line centred on the box, or two lines from one pixel above it).
struct SpinnerRow {
    const char* Name; // the spinner (its arrows)
    const char* Box;  // the value box
    Spinner Sheet::*Member;
    GridRect BoxRect;
    bool Bold = false; // a trait's caption
    std::vector<CaptionLine> Captions = {};

    GridRect SpinnerRect() const;
};

// A named slot: the edit the user types the slot's name into, then its value
// box and spinner.
struct SlotRow {
    const char* Name;     // the spinner
    const char* Box;      // the value box
    const char* NameEdit; // the edit of the slot's name
    Spinner Sheet::*Member;
    std::string Sheet::*NameMember;
    GridRect NameRect;

    // The value box stands just right of the name edit.
    GridRect BoxRect() const;
    GridRect SpinnerRect() const;
};

// A fixed caption drawn from its top left corner, in one line.
struct LeftCaption {
    const char* Name;
    std::string Text;
    GridPoint At;
    bool Bold = false;
    CaptionFor Names = {};
};

// A fixed caption right-aligned against a right edge, centred on a row.
struct RightCaption {
    const char* Name;
    std::string Text;
    int Right;  // where the text ends
    int Top;    // the row's top
    int Height; // the row's height
    CaptionFor Names = {};
};

// A box the user types a text of the sheet into.
struct TextEdit {
    const char* Name;
    std::string Sheet::*Member;
    GridRect Rect;
};

// A read-only box of a derived value.
struct DerivedBox {
    const char* Name;
    std::string Sheet::*Member;
    GridRect Rect;
};

// A read-only box of a budget counter, its text red while overspent.
struct CounterRow {
    const char* Name;
    CounterBox Sheet::*Member;
    GridRect Rect;
};

// A label the sheet shows and hides; its size is its text's.
struct FlagLabel {
    const char* Name;
    zelmor::Label Sheet::*Member;
    GridPoint At;
};

// CProfesja: a tick box at its corner, its size the style's.
struct TickBox {
    const char* Name;
    GridPoint At;
    std::string Tip;
};

// A push button with a caption, a glyph or both; a glyph alone says what it
// does in its tooltip.
struct PushButton {
    const char* Name;
    GridRect Rect;
    std::string Text;
    std::optional<layout::Glyph> Glyph = {};
    std::string Tip = {};
};

// The emblem.
struct Picture {
    const char* Name;
    GridRect Rect;
};

using SheetRow = std::variant<SpinnerRow, SlotRow, LeftCaption, RightCaption, TextEdit, DerivedBox, CounterRow,
                              FlagLabel, TickBox, PushButton, Picture>;

// Every row of the sheet, in the order the controls are made (and so in focus
// order).
std::span<const SheetRow> Rows();

// The bevel lines that split the sheet into its regions.
std::span<const GridLine> Dividers();

// The name of a row's own control or caption (a spinner row's or a slot's:
// its spinner).
const char* RowName(const SheetRow& row);

// The controls a row makes, its own first (a spinner row's value box, a
// slot's value box and name edit after it); none for a caption, which is
// drawn, not made.
std::vector<const char*> RowControls(const SheetRow& row);

// The row of a control or caption name, or null.
const SheetRow* FindRow(std::string_view name);

// The fixed captions that name a control as its own (no heading), in the
// table's order: "Label42" and "Label50" for Eszm.
std::vector<const char*> OwnCaptions(std::string_view control);

// The row of a counter box, or null.
const CounterRow* CounterOf(CounterBox Sheet::*member);

// A visitor of overloaded lambdas, one for each kind of row it handles.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace zelmor::layout
