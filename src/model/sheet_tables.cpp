// The sheet's tables: its spinners with the rules they run, its slots and
// its texts. The skills among them come from the skill catalogue, which is
// written in the sheet's members, so the tables live apart from the rules.
#include "model/sheet.h"
#include "model/skills.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace zelmor {

namespace {

using S = Sheet;
using K = Sheet::Kind;

// The traits and the two budget spinners; the skills between them come from
// the skill catalogue.
constexpr std::array<S::SpinnerInfo, 9> kTraits{{
    {"SKondycja", &S::SKondycja, K::Trait, &S::StepTrait, &S::ReleaseTrait},
    {"SPoruszanie", &S::SPoruszanie, K::Trait, &S::StepTrait, &S::ReleaseTrait},
    {"SSila", &S::SSila, K::Trait, &S::StepTrait, &S::ReleaseTrait},
    {"SZmysly", &S::SZmysly, K::Trait, &S::StepTrait, nullptr},
    {"SZrecznosc", &S::SZrecznosc, K::Trait, &S::StepTrait, &S::ReleaseTrait},
    {"SZwinnosc", &S::SZwinnosc, K::Trait, &S::StepZwinnosc, &S::ReleaseTrait},
    {"SIntelekt", &S::SIntelekt, K::Trait, &S::StepIntelekt, nullptr},
    {"SOglada", &S::SOglada, K::Trait, &S::StepTrait, nullptr},
    {"SWola", &S::SWola, K::Trait, &S::StepWola, &S::ReleaseTrait},
}};
constexpr std::array<S::SpinnerInfo, 2> kBudgets{{
    {"SPunkty", &S::SPunkty, K::Pool, &S::StepPool, nullptr},
    {"SManewry", &S::SManewry, K::Manewry, &S::StepManewry, nullptr},
}};

constexpr auto kSpinners = [] {
    std::array<S::SpinnerInfo, kTraits.size() + kSkillCatalogue.size() + kBudgets.size()> spinners{};
    auto next = std::copy(kTraits.begin(), kTraits.end(), spinners.begin());
    for (const SkillInfo& skill : kSkillCatalogue)
        *next++ = {skill.Name, skill.Member, K::Skill, &S::StepSkill, skill.Release};
    std::copy(kBudgets.begin(), kBudgets.end(), next);
    return spinners;
}();

constexpr auto kSlots = [] {
    constexpr auto isSlot = [](const SkillInfo& skill) { return skill.SlotName != nullptr; };
    std::array<S::SlotInfo, std::count_if(kSkillCatalogue.begin(), kSkillCatalogue.end(), isSlot)> slots{};
    auto next = slots.begin();
    for (const SkillInfo& skill : kSkillCatalogue)
        if (isSlot(skill))
            *next++ = {skill.Member, skill.SlotName};
    return slots;
}();

// clang-format off
#define ZELMOR_TEXT(name) {#name, &S::name}
// clang-format on
const S::TextInfo kTexts[] = {
    ZELMOR_TEXT(EPM),        ZELMOR_TEXT(EPW),          ZELMOR_TEXT(EZyw),        ZELMOR_TEXT(Eudzw),
    ZELMOR_TEXT(Eudzwm),     ZELMOR_TEXT(Eszm),         ZELMOR_TEXT(Eszybw),      ZELMOR_TEXT(MMod),
    ZELMOR_TEXT(MC),         ZELMOR_TEXT(MM),           ZELMOR_TEXT(MZ),          ZELMOR_TEXT(FMod),
    ZELMOR_TEXT(FD),         ZELMOR_TEXT(FB),           ZELMOR_TEXT(FW),          ZELMOR_TEXT(EZdrowy),
    ZELMOR_TEXT(EPoobijany), ZELMOR_TEXT(EPokaleczony), ZELMOR_TEXT(EUmierajacy), ZELMOR_TEXT(Eimie),
    ZELMOR_TEXT(ERasa),      ZELMOR_TEXT(EProfesja),
};
#undef ZELMOR_TEXT

} // namespace

std::span<const Sheet::SpinnerInfo> Sheet::Spinners() { return kSpinners; }
std::span<const Sheet::SpinnerInfo> Sheet::Traits() { return std::span(kSpinners).first(kTraits.size()); }
std::span<const Sheet::SpinnerInfo> Sheet::Skills()
{
    return std::span(kSpinners).subspan(kTraits.size(), kSkillCatalogue.size());
}
std::span<const Sheet::SlotInfo> Sheet::Slots() { return kSlots; }
std::span<const Sheet::TextInfo> Sheet::Texts() { return kTexts; }

const Sheet::SpinnerInfo& Sheet::Info(Spinner Sheet::*member)
{
    for (const auto& info : kSpinners)
        if (info.Member == member)
            return info;
    throw std::invalid_argument("not a spinner of the sheet");
}

const Sheet::SpinnerInfo* Sheet::Find(std::string_view name)
{
    // Asked for each gesture that comes with a spinner's name: a table, not a search.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const SpinnerInfo*> spinners;
        for (const auto& info : kSpinners)
            spinners.emplace(info.Name, &info);
        return spinners;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

} // namespace zelmor
