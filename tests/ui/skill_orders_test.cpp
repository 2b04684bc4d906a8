/*
 * Checks that each skill list the program keeps in an order of its own (the character file's
 * numbering, the report's order and the order the window's layout makes its rows and slots) passes
 * SkillOrderProblems with no problem reported. Each case holds a function returning its list, and
 * the test calls it and expects an empty result.
 */
#include "io/character_file.h"
#include "ui/sheet/sheet_layout.h"
#include "io/report.h"
#include "model/skills.h"
#include "checks/skill_orders.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelmor::test {
namespace {

// The skills in the order the window's layout makes their rows and slots.
std::span<const SkillRef> LayoutOrder()
{
    // Built on the first call and kept in a function-local static, so the returned span stays
    // valid after the function returns.
    static const std::vector<SkillRef> order = [] {
        std::vector<SkillRef> skills;
        // Only spinner and slot rows count, matched by row name against each catalogue entry's
        // name; a row whose name matches no entry adds nothing.
        for (const layout::SheetRow& row : layout::Rows())
            if (std::holds_alternative<layout::SpinnerRow>(row) || std::holds_alternative<layout::SlotRow>(row))
                for (size_t i = 0; i < kSkillCatalogue.size(); ++i)
                    if (std::string_view(layout::RowName(row)) == kSkillCatalogue[i].Name)
                        skills.push_back(SkillRef::At(i));
        return skills;
    }();
    return order;
}

// Every list of skills the program keeps in an order of its own.
struct OrderCase {
    const char* name;
    std::span<const SkillRef> (*order)();
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class SkillOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SkillOrder, HoldsEverySkillOfTheCatalogueOnce)
{
    EXPECT_EQ(SkillOrderProblems(GetParam().order()), std::vector<std::string>{});
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Program, SkillOrder,
    ::testing::Values(OrderCase{"CharacterFile", &CharacterFile::NumberedSkills},
                      OrderCase{"Report", &ReportSkillOrder}, OrderCase{"SheetLayout", &LayoutOrder}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmor::test
