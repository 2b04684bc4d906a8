#pragma once

#include "model/sheet.h"
#include "model/zoom_steps.h"

#include <QLine>
#include <QPixmap>
#include <QRect>

#include <span>
#include <string>

namespace zelmor {

// One row of the main window's layout: a control, or a spinner row (caption,
// value box, spinner), or a named slot (name edit, value box, spinner), placed
// on the sheet's pixel grid at 100 %. The sheet view builds every control from
// these rows and places it again from them at every zoom step; PlaceKind
// says what a row places.
enum class PlaceKind : uint8_t {
    Row,     // caption (right-aligned against the box), value box, spinner
    Slot,    // name edit, value box, spinner
    Caption, // a plain label at its top left corner
    Right,   // a label right-aligned against x, centred on the row y..y+h
    Edit,    // an edit box the user types into
    Box,     // a read-only box that shows a derived value
    Counter, // a read-only box that shows a counter, red while negative
    Flag,    // a label the sheet shows and hides
    Check,   // CProfesja
    Button,  // a push button, with a caption or a glyph or both
    Picture, // the emblem
};

struct SheetPlace {
    PlaceKind Kind;
    const char* Name;     // the control's objectName (Row, Slot: the spinner)
    const char16_t* Text; // caption
    QRect Rect;           // Row: the value box; Slot: the name edit; Right: x is the right edge
    bool Bold = false;
    const char* Box = nullptr;    // Row, Slot: the value box
    const char* Label = nullptr;  // Row: the caption label; Slot: the name edit
    const char* Label2 = nullptr; // Row: the caption's second line
    const char16_t* Text2 = nullptr;
    std::string Sheet::*Member = nullptr;    // Edit, Box: the text it shows
    CounterBox Sheet::*Counter = nullptr;    // Counter
    zelmor::Label Sheet::*Flag = nullptr;    // Flag
    QPixmap (*Glyph)(qreal scale) = nullptr; // Button: its picture, drawn at the scale
    const char16_t* Tip = nullptr;           // Button, Check: its tooltip, if any
    // Caption, Right: the controls this caption names for assistive technology,
    // space-separated (a row's or a slot's spinner stands for the row). A
    // heading names a group: its text goes before each control's own caption,
    // or, for a slot, before the slot's number in the list. A caption of parts
    // between slashes ("C/M/Z") gives each control its part.
    const char* Names = nullptr;
    bool Heading = false;

    // Row, Slot: where the value box and the spinner stand.
    QRect BoxRect() const;
    QRect SpinnerRect() const;
};

// Every control of the sheet, in the order they are made (and so in focus order).
std::span<const SheetPlace> SheetLayout();

// The bevel lines that split the sheet into its regions.
std::span<const QLine> SheetDividers();

// The sheet at 100 %: the grid every control fits in.
constexpr QSize kSheetSize{790, 550};

// Value boxes of the two trait bands are one digit wide.
constexpr int kBoxWidth = 15;

// A rectangle of the 100 % grid at a zoom scale. Its edges are scaled, not its
// size, so that controls side by side stay side by side at every step.
QRect ScaledRect(QRect rect, qreal scale);

} // namespace zelmor
