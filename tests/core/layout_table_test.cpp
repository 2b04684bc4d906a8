/*
 * Checks the layout table of the character sheet. Every control and caption name is unique and
 * found again by FindRow. Each sheet member a control shows has exactly one control. Every
 * rectangle, point and divider lies on the grid, and captions name controls the table has. The
 * buttons' texts, glyphs and tips match a fixed list. Rows gives a list of variants, which the
 * tests walk with std::visit and Overloaded, using a catch-all for the kinds a check does not
 * need.
 */
#include "core/layout_table.h"

#include "model/sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace zelmor::layout {
namespace {

// Every name the table gives: its controls and its captions, a spinner row's
// caption lines included.
std::vector<std::string> EveryName()
{
    std::vector<std::string> names;
    // Spinner rows give their caption lines' names on top of their controls, and caption rows give
    // their own row name.
    for (const SheetRow& row : Rows()) {
        for (const char* control : RowControls(row))
            names.push_back(control);
        if (const auto* spinner = std::get_if<SpinnerRow>(&row))
            for (const CaptionLine& line : spinner->Captions)
                names.push_back(line.Name);
        if (std::holds_alternative<LeftCaption>(row) || std::holds_alternative<RightCaption>(row))
            names.push_back(RowName(row));
    }
    return names;
}

TEST(LayoutTable, EveryNameIsUniqueAndFound)
{
    // The map counts each name, so a duplicate shows as a count of two or more.
    std::map<std::string, int> seen;
    for (const std::string& name : EveryName())
        ++seen[name];
    for (const auto& [name, count] : seen)
        EXPECT_EQ(count, 1) << name;
    // 94 spinners with their boxes, 20 slot edits, the other 37 controls and
    // 110 captions.
    EXPECT_EQ(seen.size(), 94u * 2 + 20 + 37 + 110);
    // FindRow must return the very row inside Rows, both for the row's name and for each of its
    // controls.
    for (const SheetRow& row : Rows()) {
        EXPECT_EQ(FindRow(RowName(row)), &row) << RowName(row);
        for (const char* control : RowControls(row))
            EXPECT_EQ(FindRow(control), &row) << control;
    }
    EXPECT_EQ(FindRow("Nothing"), nullptr);
}

// The members of the sheet the table's controls show, once for each control;
// member pointers have no order, so no map.
template <class Member>
struct Shown {
    std::vector<Member> All;

    // Count compares member pointers one by one, which is all a pointer to member allows, since it
    // has no order.
    void Add(Member member) { All.push_back(member); }
    long Count(Member member) const { return std::count(All.begin(), All.end(), member); }
};

// Each member of the sheet a control shows has exactly one control.
TEST(LayoutTable, EverySheetControlIsPlacedOnce)
{
    Shown<Spinner Sheet::*> spinners;
    Shown<std::string Sheet::*> texts;
    Shown<CounterBox Sheet::*> counters;
    Shown<zelmor::Label Sheet::*> flags;
    for (const SheetRow& row : Rows())
        std::visit(Overloaded{
                       [&](const SpinnerRow& r) { spinners.Add(r.Member); },
                       [&](const SlotRow& r) {
                           spinners.Add(r.Member);
                           texts.Add(r.NameMember);
                       },
                       [&](const TextEdit& r) { texts.Add(r.Member); },
                       [&](const DerivedBox& r) { texts.Add(r.Member); },
                       [&](const CounterRow& r) { counters.Add(r.Member); },
                       [&](const FlagLabel& r) { flags.Add(r.Member); },
                       [](const auto&) {},
                   },
                   row);
    // Looking a spinner up by name must lead to a spinner or slot row holding the same member; any
    // other row kind gives null and fails the check.
    for (const Sheet::SpinnerInfo& info : Sheet::Spinners()) {
        EXPECT_EQ(spinners.Count(info.Member), 1) << info.Name;
        const SheetRow* row = FindRow(info.Name);
        ASSERT_NE(row, nullptr) << info.Name;
        EXPECT_STREQ(RowName(*row), info.Name);
        const auto member = std::visit(
            Overloaded{
                [](const SpinnerRow& r) { return r.Member; },
                [](const SlotRow& r) { return r.Member; },
                [](const auto&) { return static_cast<Spinner Sheet::*>(nullptr); },
            },
            *row);
        EXPECT_EQ(member, info.Member) << info.Name;
    }
    // With each listed member already counted once, equal totals leave no control for a member
    // Sheet::Spinners lacks.
    EXPECT_EQ(spinners.All.size(), Sheet::Spinners().size());
    for (const Sheet::TextInfo& info : Sheet::Texts())
        EXPECT_EQ(texts.Count(info.Member), 1) << info.Name;
    for (const Sheet::SlotInfo& slot : Sheet::Slots())
        EXPECT_EQ(texts.Count(slot.Name), 1);
    // The text controls cover both the sheet's text members and its slots' name members.
    EXPECT_EQ(texts.All.size(), Sheet::Texts().size() + Sheet::Slots().size());
    // The three counter boxes each have one control, and CounterOf leads back to the row that
    // shows them.
    for (CounterBox Sheet::*counter : {&Sheet::EPozostalo, &Sheet::EIloscU, &Sheet::EUmiejetnosci}) {
        EXPECT_EQ(counters.Count(counter), 1);
        ASSERT_NE(CounterOf(counter), nullptr);
        EXPECT_EQ(CounterOf(counter)->Member, counter);
    }
    EXPECT_EQ(counters.All.size(), 3u);
    EXPECT_EQ(flags.Count(&Sheet::Lplus), 1);
    EXPECT_EQ(flags.Count(&Sheet::LPunc), 1);
}

bool Inside(const GridRect& r)
{
    // A rectangle may touch the grid's far edges, since X plus W may equal kSheetWidth.
    return r.X >= 0 && r.Y >= 0 && r.W >= 0 && r.H >= 0 && r.X + r.W <= kSheetWidth && r.Y + r.H <= kSheetHeight;
}

// A point, unlike a rectangle's far edge, must lie strictly below the grid's width and height.
bool Inside(const GridPoint& p) { return p.X >= 0 && p.Y >= 0 && p.X < kSheetWidth && p.Y < kSheetHeight; }

// Every rectangle, corner and line of the table lies on the grid, and a row's
// value box and arrows stand side by side.
TEST(LayoutTable, EveryPlaceIsInsideTheGrid)
{
    for (const SheetRow& row : Rows()) {
        const char* name = RowName(row);
        // The arrows of a spinner row start where its box ends, while a slot row's box starts one
        // cell after its name. A RightCaption is tested as a rectangle running from column zero to
        // its right edge. The catch-all requires every remaining row kind to have a Rect member
        // with a positive width.
        std::visit(Overloaded{
                       [&](const SpinnerRow& r) {
                           EXPECT_TRUE(Inside(r.BoxRect)) << name;
                           EXPECT_TRUE(Inside(r.SpinnerRect())) << name;
                           EXPECT_EQ(r.SpinnerRect().X, r.BoxRect.X + r.BoxRect.W) << name;
                           EXPECT_LE(r.Captions.size(), 2u) << name;
                       },
                       [&](const SlotRow& r) {
                           EXPECT_TRUE(Inside(r.NameRect)) << name;
                           EXPECT_TRUE(Inside(r.SpinnerRect())) << name;
                           EXPECT_EQ(r.BoxRect().X, r.NameRect.X + r.NameRect.W + 1) << name;
                           EXPECT_EQ(r.SpinnerRect().X, r.BoxRect().X + kBoxWidth) << name;
                       },
                       [&](const LeftCaption& r) { EXPECT_TRUE(Inside(r.At)) << name; },
                       [&](const RightCaption& r) {
                           EXPECT_TRUE(Inside(GridRect{0, r.Top, r.Right, r.Height})) << name;
                       },
                       [&](const FlagLabel& r) { EXPECT_TRUE(Inside(r.At)) << name; },
                       [&](const TickBox& r) { EXPECT_TRUE(Inside(r.At)) << name; },
                       [&](const auto& r) {
                           EXPECT_TRUE(Inside(r.Rect)) << name;
                           EXPECT_GT(r.Rect.W, 0) << name;
                       },
                   },
                   row);
    }
    for (const GridLine& line : Dividers()) {
        EXPECT_TRUE(Inside(line.From) && Inside(line.To));
        // Each divider is horizontal or vertical.
        EXPECT_TRUE(line.From.X == line.To.X || line.From.Y == line.To.Y);
    }
}

// A caption names controls the table has; a caption of parts between
// slashes has one part for each control it names.
TEST(LayoutTable, CaptionsNameControlsOfTheTable)
{
    // Counts the captions that name at least one control; 34 are expected.
    int naming = 0;
    for (const SheetRow& row : Rows()) {
        const CaptionFor* names = nullptr;
        const std::string* text = nullptr;
        if (const auto* left = std::get_if<LeftCaption>(&row))
            names = &left->Names, text = &left->Text;
        else if (const auto* right = std::get_if<RightCaption>(&row))
            names = &right->Names, text = &right->Text;
        if (!names || names->Controls.empty())
            continue;
        ++naming;
        for (const char* control : names->Controls) {
            const SheetRow* named = FindRow(control);
            ASSERT_NE(named, nullptr) << control;
            EXPECT_STREQ(RowName(*named), control);
        }
        const auto slashes = std::count(text->begin(), text->end(), '/');
        // A caption that is not a heading and has slashes names one control per part, so "C/M/Z",
        // with two slashes, names three.
        if (!names->Heading && slashes > 0) {
            EXPECT_EQ(static_cast<size_t>(slashes + 1), names->Controls.size()) << RowName(row);
        }
    }
    EXPECT_EQ(naming, 34);
}

// The texts and glyphs of the buttons, as both front ends show them.
TEST(LayoutTable, ButtonsHaveTheirTextsAndGlyphs)
{
    // Each button becomes "Name|Text|Glyph|Tip", with the glyph as its number or "-" when it has
    // none.
    std::vector<std::string> shown;
    for (const SheetRow& row : Rows())
        if (const auto* button = std::get_if<PushButton>(&row))
            shown.push_back(
                std::string(button->Name) + "|" + button->Text + "|" +
                (button->Glyph ? std::to_string(static_cast<int>(*button->Glyph)) : "-") + "|" + button->Tip);
    const std::vector<std::string> expected = {
        "Binfo|Info|-|",
        "BSave|Zapisz|-|",
        "BLoad|Wczytaj|-|",
        "BitBtn1|Ustaw rasę / Resetuj Postać|3|",
        "Boprog|O programie...|-|",
        "GPdf||2|Zapisz kartę postaci jako PDF",
        "GDrukuj||0|Drukuj raport postaci",
        "Gzapisz||1|Dopisz raport postaci do pliku tekstowego",
    };
    // The comparison is by vector, so the buttons must also appear in Rows in this order.
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace zelmor::layout
