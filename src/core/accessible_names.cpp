/*
 * Builds, from the layout table's rows, the name assistive technology gives each control those
 * rows make. For each row, NamingOf scans every left and right caption for ones that list the
 * row's control, sorting them into headings over it and captions of its own. Named joins the own
 * captions, falls back to a text of the row when there are none, and puts the headings in front.
 * The list is built once, on first use, and a lookup table over it answers single names.
 */
#include "core/accessible_names.h"

#include "core/layout_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace zelmor::layout {

namespace {

// The captions the sheet draws with a slip (kept on the sheet as the program
// has always drawn them), as assistive technology says them: spelt right.
constexpr std::pair<std::string_view, std::string_view> kSpeltRight[] = {
    {"Umiejętnośći", "Umiejętności"},          {"Zbieranie informacjii", "Zbieranie informacji"},
    {"Przemiawianie", "Przemawianie"},         {"Rybołóstwo", "Rybołówstwo"},
    {"Sposztrzegawczość", "Spostrzegawczość"},
};

std::string Spoken(std::string_view drawn)
{
    const auto* right = std::find_if(std::begin(kSpeltRight), std::end(kSpeltRight), [&](const auto& slip) {
        return slip.first == drawn;
    });
    return std::string(right == std::end(kSpeltRight) ? drawn : right->second);
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between)
{
    std::string joined;
    for (const std::string& part : parts) {
        // A separator goes in only once something has been added, so leading empty parts add none.
        if (!joined.empty())
            joined += between;
        joined += part;
    }
    return joined;
}

// The part of a caption that names the control at a place of its list.
std::string CaptionText(std::string_view text, const CaptionFor& names, size_t at)
{
    std::string said = Spoken(text);
    // A caption naming several controls holds one part per control, split at '/': "A/B" naming two
    // controls gives "B" for the second. When the part count differs from the control count, the
    // whole caption stays.
    if (!names.Heading && names.Controls.size() > 1) {
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            const size_t slash = said.find('/', start);
            parts.push_back(said.substr(start, slash - start));
            if (slash == std::string::npos)
                break;
            start = slash + 1;
        }
        if (parts.size() == names.Controls.size())
            said = parts[at];
    }
    // Dropped after the split, so only the chosen part loses its colon.
    if (!said.empty() && said.back() == ':')
        said.pop_back();
    return said;
}

// The captions that name a row's control: the headings over it, the slot's
// number in the last heading's list, and its own captions.
struct Naming {
    std::vector<std::string> Headings;
    std::vector<std::string> Own;
    size_t Number = 0;
};

Naming NamingOf(std::string_view control)
{
    Naming naming;
    // Heading captions go to Headings and set Number to the control's place in that heading's
    // list, counted from 1; a later heading that lists the control overwrites it.
    const auto take = [&](const std::string& text, const CaptionFor& names) {
        const auto found = std::find_if(names.Controls.begin(), names.Controls.end(), [&](const char* named) {
            return control == named;
        });
        if (found == names.Controls.end())
            return;
        const auto at = static_cast<size_t>(found - names.Controls.begin());
        (names.Heading ? naming.Headings : naming.Own).push_back(CaptionText(text, names, at));
        if (names.Heading)
            naming.Number = at + 1;
    };
    for (const SheetRow& row : Rows()) {
        if (const auto* left = std::get_if<LeftCaption>(&row))
            take(left->Text, left->Names);
        else if (const auto* right = std::get_if<RightCaption>(&row))
            take(right->Text, right->Names);
    }
    return naming;
}

// A control's name from its own caption, the captions that name it and its
// group's heading.
std::string Named(const Naming& naming, std::vector<std::string> own, std::string_view fallback)
{
    // Captions passed in come before those that name the control from other rows.
    own.insert(own.end(), naming.Own.begin(), naming.Own.end());
    std::string control = Joined(own, " ");
    if (control.empty())
        control = Spoken(fallback);
    const std::string heading = Joined(naming.Headings, " ");
    // With heading "Języki" and control "wsp." this gives "Języki, wsp.".
    return heading.empty() ? control : heading + ", " + control;
}

void AddNames(const SheetRow& row, std::vector<NamedControl>& named)
{
    const Naming naming = NamingOf(RowName(row));
    const auto one = [&](const char* control, std::string_view fallback) {
        named.push_back({control, Named(naming, {}, fallback)});
    };
    // A row kind not matched by an earlier case gets one name from the captions and headings that
    // list it alone, empty when nothing does.
    std::visit(Overloaded{
                   [&](const SpinnerRow& r) {
                       std::vector<std::string> lines;
                       for (const CaptionLine& line : r.Captions)
                           lines.push_back(Spoken(line.Text));
                       // The spinner's caption lines make its own name, and its value box shares
                       // it.
                       const std::string name = Named(naming, std::move(lines), {});
                       named.push_back({r.Name, name});
                       named.push_back({r.Box, name});
                   },
                   [&](const SlotRow& r) {
                       // Heading "Rzemiosło" at place 1 gives "Rzemiosło 1"; the level and its box
                       // add ", poziom".
                       const std::string slot = Joined(naming.Headings, " ") + ' ' + std::to_string(naming.Number);
                       named.push_back({r.Name, slot + ", poziom"});
                       named.push_back({r.Box, slot + ", poziom"});
                       named.push_back({r.NameEdit, slot});
                   },
                   [](const LeftCaption&) {}, // a caption names others
                   [](const RightCaption&) {},
                   [&](const PushButton& r) { one(r.Name, r.Text.empty() ? r.Tip : r.Text); },
                   [&](const TickBox& r) { one(r.Name, r.Tip); },
                   [&](const auto& r) { one(r.Name, {}); },
               },
               row);
}

} // namespace

std::span<const NamedControl> AccessibleNames()
{
    // Built on the first call and kept for the program's life, so each later call returns the same
    // entries.
    static const std::vector<NamedControl> names = [] {
        std::vector<NamedControl> named;
        for (const SheetRow& row : Rows())
            AddNames(row, named);
        return named;
    }();
    return names;
}

std::string_view AccessibleName(std::string_view control)
{
    // Asked for each counter a step changes: a table, not a search.
    static const auto byControl = [] {
        // Keys and values view the strings of the static list, which lives as long as this table;
        // for a control listed twice, emplace keeps the first name.
        std::unordered_map<std::string_view, std::string_view> names;
        for (const NamedControl& named : AccessibleNames())
            names.emplace(named.Control, named.Name);
        return names;
    }();
    const auto found = byControl.find(control);
    return found == byControl.end() ? std::string_view() : found->second;
}

} // namespace zelmor::layout
