/*
 * Counts each ref in the order by its catalogue index, then walks the catalogue in order. Each
 * count of 0 gives "is missing", and each count above 1 gives, for example, "stands 3 times".
 */
#include "checks/skill_orders.h"

#include <array>

namespace zelmor {

std::vector<std::string> SkillOrderProblems(std::span<const SkillRef> order)
{
    std::array<size_t, kSkillCatalogue.size()> count{};
    for (SkillRef skill : order)
        ++count[skill.Index()];
    std::vector<std::string> problems;
    for (size_t i = 0; i < count.size(); ++i) {
        const std::string name = SkillRef::At(i)->Name;
        if (count[i] == 0)
            problems.push_back(name + " is missing");
        else if (count[i] > 1)
            problems.push_back(name + " stands " + std::to_string(count[i]) + " times");
    }
    return problems;
}

} // namespace zelmor
