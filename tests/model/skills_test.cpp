/*
 * Checks the skill catalogue kSkillCatalogue row by row and as a whole. It counts its named skills
 * and slots, checks the naming rules of each kind of row, its grouping by trait and which rows
 * release into the combat recomputation. It also checks that it matches Sheet's skill and slot
 * tables and that SkillRef indexes into it. The last suite starts from CatalogueOrder, changes it
 * one way per case, and holds SkillOrderProblems to the lines expected.
 */
#include "model/skills.h"

#include "checks/skill_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zelmor {
namespace {

using S = Sheet;

// The identity order, SkillRef::At(i) for every catalogue index, which SkillOrderProblems reports
// nothing on; each order case changes a fresh copy of it.
std::vector<SkillRef> CatalogueOrder()
{
    std::vector<SkillRef> order;
    for (size_t i = 0; i < kSkillCatalogue.size(); ++i)
        order.push_back(SkillRef::At(i));
    return order;
}

TEST(SkillCatalogue, HoldsEachSkillOnceWithItsOwnNames)
{
    // 83 rows, split below into 63 named skills and 20 slots; if the size changes, the split
    // counts at the end must change with it.
    ASSERT_EQ(kSkillCatalogue.size(), 83u);
    std::set<std::string> names; // every control name of every row, across the catalogue
    std::vector<Spinner Sheet::*> members;
    // A null name is skipped, since Caption2 and SlotEdit may be absent; a name met twice
    // anywhere, in any field of any row, fails with that name.
    const auto unique = [&](const char* name) {
        if (name) {
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    };
    int named = 0, slots = 0;
    for (const SkillInfo& skill : kSkillCatalogue) {
        // Counted only among the members already met, so a second row for the same spinner fails
        // once, at that row.
        EXPECT_EQ(std::count(members.begin(), members.end(), skill.Member), 0) << skill.Name;
        members.push_back(skill.Member);
        EXPECT_EQ(skill.Name[0], 'S') << skill.Name;
        for (const char* name : {skill.Name, skill.Box, skill.Caption.Label, skill.Caption2.Label, skill.SlotEdit})
            unique(name);
        // Caption2 has both a label and a text, or neither.
        EXPECT_EQ(skill.Caption2.Label == nullptr, skill.Caption2.Text == nullptr) << skill.Name;
        // A slot row has no trait and no caption label; its edit's name is 'E' followed by the
        // spinner's name after its 'S', so a spinner "SX" goes with the edit "EX".
        if (skill.SlotName) {
            ++slots;
            EXPECT_EQ(skill.Trait, nullptr) << skill.Name;
            EXPECT_EQ(skill.Caption.Label, nullptr) << skill.Name;
            EXPECT_EQ(skill.SlotEdit[0], 'E') << skill.Name;
            EXPECT_STREQ(skill.SlotEdit + 1, skill.Name + 1) << "a slot's edit and spinner share their name";
            EXPECT_FALSE(skill.SlotSeparator.empty()) << skill.Name;
        } else {
            // A named row has a caption text, a report label ending in ": ", and neither a slot
            // edit nor a separator.
            ++named;
            EXPECT_NE(skill.Caption.Text, nullptr) << skill.Name;
            EXPECT_TRUE(skill.ReportLabel.ends_with(": ")) << skill.Name;
            EXPECT_EQ(skill.SlotEdit, nullptr) << skill.Name;
            EXPECT_TRUE(skill.SlotSeparator.empty()) << skill.Name;
        }
    }
    EXPECT_EQ(named, 63);
    EXPECT_EQ(slots, 20);
}

// The named skills stand trait by trait in the traits' order, none under
// Poruszanie, and the slots after them.
TEST(SkillCatalogue, GroupsTheNamedSkillsByTraitInTheSheetsOrder)
{
    std::vector<Spinner Sheet::*> traits;
    for (const auto& trait : Sheet::Traits())
        traits.push_back(trait.Member);
    // A new entry is added only when Trait changes from the row before, so a trait that comes back
    // after another adds a second entry and breaks the equality.
    std::vector<Spinner Sheet::*> groups; // each trait once, as the catalogue meets it
    for (const SkillInfo& skill : kSkillCatalogue)
        if (groups.empty() || groups.back() != skill.Trait)
            groups.push_back(skill.Trait);
    std::vector<Spinner Sheet::*> expected;
    for (auto trait : traits)
        if (trait != &S::SPoruszanie)
            expected.push_back(trait);
    // Slot rows have a null Trait, so together they must make the one last group.
    expected.push_back(nullptr); // the slots
    EXPECT_EQ(groups, expected);
}

TEST(SkillCatalogue, TheCombatAndMagicSkillsReleaseIntoTheCombatRecomputation)
{
    std::set<std::string> combat;
    for (const SkillInfo& skill : kSkillCatalogue) {
        if (skill.Release)
            combat.insert(skill.Name);
        // Release is either null or ReleaseCombatSkill, and the set holds exactly the rows that
        // have one.
        EXPECT_TRUE(skill.Release == nullptr || skill.Release == &S::ReleaseCombatSkill) << skill.Name;
    }
    EXPECT_EQ(combat, (std::set<std::string>{"SKoncentracja", "SMagia", "SModlitwy", "SRzucanie", "SStrzelanie",
                                             "SWalkabronia", "SWalkawrecz", "SZnaki"}));
}

TEST(SkillCatalogue, IsWhatTheSheetsTablesHold)
{
    // Sheet::Skills() must follow the catalogue in the same order, with every entry a Skill
    // stepped by StepSkill, and Find by name must return that very entry's address.
    const auto skills = Sheet::Skills();
    ASSERT_EQ(skills.size(), kSkillCatalogue.size());
    for (size_t i = 0; i < skills.size(); ++i) {
        const SkillInfo& skill = kSkillCatalogue[i];
        EXPECT_STREQ(skills[i].Name, skill.Name);
        EXPECT_EQ(skills[i].Member, skill.Member) << skill.Name;
        EXPECT_EQ(skills[i].Type, Sheet::Kind::Skill) << skill.Name;
        EXPECT_EQ(skills[i].Step, &S::StepSkill) << skill.Name;
        EXPECT_EQ(skills[i].Release, skill.Release) << skill.Name;
        EXPECT_EQ(Sheet::Find(skill.Name), &skills[i]) << skill.Name;
    }
    // Slots are compared as ordered pairs of level spinner and name string, so the catalogue's
    // slot rows must come in the sheet's slot order.
    std::vector<std::pair<Spinner Sheet::*, std::string Sheet::*>> slots, catalogueSlots;
    for (const auto& slot : Sheet::Slots())
        slots.emplace_back(slot.Level, slot.Name);
    for (const SkillInfo& skill : kSkillCatalogue)
        if (skill.SlotName)
            catalogueSlots.emplace_back(skill.Member, skill.SlotName);
    EXPECT_EQ(slots, catalogueSlots);
}

TEST(SkillCatalogue, ARefIsTheSkillsPlace)
{
    // A SkillRef is made at compile time from a member pointer; the static_assert shows that the
    // row lookup works in a constant expression.
    constexpr SkillRef unik = &S::SUnik;
    static_assert(unik->Member == &S::SUnik);
    EXPECT_STREQ(unik->Name, "SUnik");
    // Index and At take a ref to its place and back again.
    EXPECT_EQ(SkillRef::At(unik.Index()), unik);
    EXPECT_EQ(&*SkillRef::At(0), &kSkillCatalogue[0]);
    EXPECT_NE(SkillRef(&S::SWlasna4), unik);
}

struct OrderCase {
    const char* name;
    // Applied to a fresh catalogue order; problems lists the expected lines in the order
    // SkillOrderProblems gives them.
    std::function<void(std::vector<SkillRef>&)> change; // to the catalogue's own order
    std::vector<std::string> problems;
};

// Lets a failure name the case rather than dump its bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class SkillOrderCheck : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SkillOrderCheck, NamesWhatIsMissingOrRepeated)
{
    std::vector<SkillRef> order = CatalogueOrder();
    GetParam().change(order);
    EXPECT_EQ(SkillOrderProblems(order), GetParam().problems);
}

// Only counts matter, so Reversed reports nothing. Problems come in catalogue order: in OneTwice,
// row 1 (SWigor) is overwritten by SWlasna4, so SWigor is missing and SWlasna4 stands 2 times.
// LastTwoLeftOut drops the final two rows, SWlasna3 and SWlasna4. Each case's name becomes its
// test name.
INSTANTIATE_TEST_SUITE_P(
    Orders, SkillOrderCheck,
    ::testing::Values(
        OrderCase{"Catalogue", [](auto&) {}, {}},
        OrderCase{"Reversed", [](auto& o) { std::reverse(o.begin(), o.end()); }, {}},
        OrderCase{"OneLeftOut", [](auto& o) { o.erase(o.begin() + 5); }, {"SNasluchiwanie is missing"}},
        OrderCase{"OneTwice", [](auto& o) { o[1] = &S::SWlasna4; }, {"SWigor is missing", "SWlasna4 stands 2 times"}},
        OrderCase{"OneAdded", [](auto& o) { o.push_back(&S::SUnik); }, {"SUnik stands 2 times"}},
        OrderCase{"LastTwoLeftOut",
                  [](auto& o) { o.erase(o.end() - 2, o.end()); },
                  {"SWlasna3 is missing", "SWlasna4 is missing"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor
