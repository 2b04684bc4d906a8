/*
 * Turns the sheet's layout table into JSON text. LayoutJson walks Rows() in order; for each row
 * RowFields writes the fields of whichever alternative the row holds, tagged with a kind string,
 * and then the row's controls with their accessible names. The dividers follow the rows. Rect,
 * Point and Names write the shared shapes as nested objects under a given key, so every rectangle
 * and point has the same form. All writing goes through one JsonWriter whose Begin and End calls
 * must pair up. RaceRowsJson writes the race rows as a flat array of strings.
 */
#include "engine/layout_json.h"

#include "engine/json_writer.h"
#include "core/accessible_names.h"
#include "core/layout_table.h"
#include "model/race.h"

#include <variant>

namespace zelmor {

namespace {

using namespace layout;

// Writes rect as an object of x, y, w and h under key; since a key comes first, the writer must be
// inside an open object.
void Rect(JsonWriter& json, const char* key, const GridRect& rect)
{
    json.Key(key).BeginObject().Key("x").Integer(rect.X).Key("y").Integer(rect.Y);
    json.Key("w").Integer(rect.W).Key("h").Integer(rect.H).EndObject();
}

void Point(JsonWriter& json, const char* key, const GridPoint& point)
{
    json.Key(key).BeginObject().Key("x").Integer(point.X).Key("y").Integer(point.Y).EndObject();
}

// Writes the caption's names as an object holding the controls it names, in their order, and
// whether it is a heading; an empty Controls gives an empty array.
void Names(JsonWriter& json, const CaptionFor& names)
{
    json.Key("names").BeginObject().Key("controls").BeginArray();
    for (const char* control : names.Controls)
        json.String(control);
    json.EndArray().Key("heading").Boolean(names.Heading).EndObject();
}

// A value outside the four cases falls out of the switch to the empty string, the same text a
// button with no glyph gets.
const char* GlyphName(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Printer:
        return "printer";
    case Glyph::Floppy:
        return "floppy";
    case Glyph::Pdf:
        return "pdf";
    case Glyph::NewPage:
        return "newPage";
    }
    return "";
}

// A row's own fields after its kind and name.
void RowFields(JsonWriter& json, const SheetRow& row)
{
    // std::visit calls the lambda that matches the alternative the row holds, so the visitor must
    // accept every alternative SheetRow can hold.
    std::visit(
        Overloaded{
            [&](const SpinnerRow& r) {
                json.Key("kind").String("spinner").Key("name").String(r.Name).Key("box").String(r.Box);
                Rect(json, "boxRect", r.BoxRect);
                // The spinner's rectangle is worked out by the row, not stored, so it is written
                // from the call.
                Rect(json, "spinnerRect", r.SpinnerRect());
                json.Key("bold").Boolean(r.Bold).Key("captions").BeginArray();
                for (const CaptionLine& line : r.Captions)
                    json.BeginObject().Key("name").String(line.Name).Key("text").String(line.Text).EndObject();
                json.EndArray();
            },
            [&](const SlotRow& r) {
                json.Key("kind").String("slot").Key("name").String(r.Name).Key("box").String(r.Box);
                json.Key("nameEdit").String(r.NameEdit);
                Rect(json, "nameRect", r.NameRect);
                // Only NameRect is stored for a slot; its box and spinner rectangles come from the
                // row's own calls.
                Rect(json, "boxRect", r.BoxRect());
                Rect(json, "spinnerRect", r.SpinnerRect());
            },
            [&](const LeftCaption& r) {
                json.Key("kind").String("leftCaption").Key("name").String(r.Name).Key("text").String(r.Text);
                Point(json, "at", r.At);
                json.Key("bold").Boolean(r.Bold);
                Names(json, r.Names);
            },
            [&](const RightCaption& r) {
                json.Key("kind").String("rightCaption").Key("name").String(r.Name).Key("text").String(r.Text);
                // A right caption is placed by its right edge, top and height instead of a point,
                // so no left edge is written.
                json.Key("right").Integer(r.Right).Key("top").Integer(r.Top).Key("height").Integer(r.Height);
                Names(json, r.Names);
            },
            [&](const TextEdit& r) {
                json.Key("kind").String("edit").Key("name").String(r.Name);
                Rect(json, "rect", r.Rect);
            },
            [&](const DerivedBox& r) {
                json.Key("kind").String("box").Key("name").String(r.Name);
                Rect(json, "rect", r.Rect);
            },
            [&](const CounterRow& r) {
                json.Key("kind").String("counter").Key("name").String(r.Name);
                Rect(json, "rect", r.Rect);
            },
            [&](const FlagLabel& r) {
                json.Key("kind").String("flag").Key("name").String(r.Name);
                Point(json, "at", r.At);
            },
            [&](const TickBox& r) {
                json.Key("kind").String("tick").Key("name").String(r.Name);
                Point(json, "at", r.At);
                json.Key("tip").String(r.Tip);
            },
            [&](const PushButton& r) {
                json.Key("kind").String("button").Key("name").String(r.Name);
                Rect(json, "rect", r.Rect);
                // A button without a glyph still gets the key, with an empty string, so every
                // button object has the same keys.
                json.Key("text").String(r.Text).Key("glyph").String(r.Glyph ? GlyphName(*r.Glyph) : "");
                json.Key("tip").String(r.Tip);
            },
            [&](const Picture& r) {
                json.Key("kind").String("picture").Key("name").String(r.Name);
                Rect(json, "rect", r.Rect);
            },
        },
        row);
}

} // namespace

std::string LayoutJson()
{
    JsonWriter json;
    // The sheet's size comes first, ahead of the rows and dividers.
    json.BeginObject().Key("width").Integer(kSheetWidth).Key("height").Integer(kSheetHeight);
    json.Key("rows").BeginArray();
    for (const SheetRow& row : Rows()) {
        json.BeginObject();
        // RowFields writes into the object opened above, and the controls array then follows in
        // that same object.
        RowFields(json, row);
        json.Key("controls").BeginArray();
        // Each control name RowControls gives becomes an object that pairs the name with its
        // accessible name.
        for (const char* control : RowControls(row)) {
            json.BeginObject().Key("name").String(control);
            json.Key("accessibleName").String(AccessibleName(control)).EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
    json.Key("dividers").BeginArray();
    for (const GridLine& line : Dividers()) {
        json.BeginObject();
        Point(json, "from", line.From);
        Point(json, "to", line.To);
        json.EndObject();
    }
    json.EndArray().EndObject();
    return json.Take();
}

std::string RaceRowsJson()
{
    JsonWriter json;
    json.BeginArray();
    // Each row is written as a string, in the order RaceRows gives them.
    for (std::string_view row : RaceRows())
        json.String(row);
    json.EndArray();
    return json.Take();
}

} // namespace zelmor
