/*
 * Names the first member in which two sheets differ, checking in a fixed order. Spinners come
 * first, then slot names (reported as the spinner's name plus " name"), then texts, all from the
 * sheet's own tables. After those come this file's lists of counter boxes, labels, integer
 * counters and flags. FirstDifference hands this to NamedDifferenceOrUnlisted, so sheets that
 * differ only outside every list still get a name.
 */
#include "checks/sheet_difference.h"

namespace zelmor {

namespace {

// Pairs a printable member name with a pointer to that member of Sheet.
template <typename T>
struct Member {
    const char* Name;
    T Sheet::*Pointer;
};
// Turns the member's identifier into its name, so the name and the pointer of each entry cannot
// disagree.
#define ZELMOR_MEMBER(name)                                                                                            \
    {                                                                                                                  \
#name, &Sheet::name                                                                                            \
    }

// Every member that is neither a spinner nor a text; those come from the
// sheet's own tables, whose skills are the skill catalogue's.
constexpr Member<CounterBox> kBoxes[] = {ZELMOR_MEMBER(EPozostalo), ZELMOR_MEMBER(EUmiejetnosci),
                                         ZELMOR_MEMBER(EIloscU)};
constexpr Member<Label> kLabels[] = {ZELMOR_MEMBER(Lplus), ZELMOR_MEMBER(LPunc)};
constexpr Member<int32_t> kCounters[] = {ZELMOR_MEMBER(PunktyCech), ZELMOR_MEMBER(PozostaloCech),
                                         ZELMOR_MEMBER(PunktyUm),   ZELMOR_MEMBER(BonusPW),
                                         ZELMOR_MEMBER(IloscUm),    ZELMOR_MEMBER(PunktyWrodzone)};
constexpr Member<bool> kFlags[] = {ZELMOR_MEMBER(CProfesja), ZELMOR_MEMBER(EProfesjaEnabled),
                                   ZELMOR_MEMBER(BonusWrodzonych)};
#undef ZELMOR_MEMBER

// Uses only operator== of T (negated), and returns null when the two sheets agree on every listed
// member.
template <typename T, size_t N>
const char* FirstOf(const Member<T> (&members)[N], const Sheet& a, const Sheet& b)
{
    for (const auto& m : members)
        if (!(a.*m.Pointer == b.*m.Pointer))
            return m.Name;
    return nullptr;
}

// The first member the lists name in which the two differ, or empty.
std::string NamedDifference(const Sheet& a, const Sheet& b)
{
    for (const auto& info : Sheet::Spinners())
        if (!(a.*info.Member == b.*info.Member))
            return info.Name;
    for (const auto& slot : Sheet::Slots())
        if (a.*slot.Name != b.*slot.Name)
            return std::string(Sheet::Info(slot.Level).Name) + " name";
    for (const auto& text : Sheet::Texts())
        if (a.*text.Member != b.*text.Member)
            return text.Name;
    // All four lists are scanned before the loop runs; the first non-null name in the order boxes,
    // labels, counters, flags is returned.
    for (const char* name :
         {FirstOf(kBoxes, a, b), FirstOf(kLabels, a, b), FirstOf(kCounters, a, b), FirstOf(kFlags, a, b)})
        if (name)
            return name;
    return {};
}

} // namespace

std::string FirstDifference(const Sheet& a, const Sheet& b) { return NamedDifferenceOrUnlisted(a, b, NamedDifference); }

} // namespace zelmor
