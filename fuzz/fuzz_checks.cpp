#include "fuzz_checks.h"

#include "errors.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace zelmor::fuzz {

namespace {

template <typename T>
struct Member {
    const char* Name;
    T Sheet::*Pointer;
};
#define ZELMOR_MEMBER(name) {#name, &Sheet::name}

// Every member that is neither a spinner nor a slot name (those two come from
// the sheet's own tables).
constexpr Member<std::string> kTexts[] = {
    ZELMOR_MEMBER(EPM),     ZELMOR_MEMBER(EPW),        ZELMOR_MEMBER(EZyw),         ZELMOR_MEMBER(Eudzw),
    ZELMOR_MEMBER(Eudzwm),  ZELMOR_MEMBER(Eszm),       ZELMOR_MEMBER(Eszybw),       ZELMOR_MEMBER(MMod),
    ZELMOR_MEMBER(MC),      ZELMOR_MEMBER(MM),         ZELMOR_MEMBER(MZ),           ZELMOR_MEMBER(FMod),
    ZELMOR_MEMBER(FD),      ZELMOR_MEMBER(FB),         ZELMOR_MEMBER(FW),           ZELMOR_MEMBER(EZdrowy),
    ZELMOR_MEMBER(EPoobijany), ZELMOR_MEMBER(EPokaleczony), ZELMOR_MEMBER(EUmierajacy),
    ZELMOR_MEMBER(Eimie),   ZELMOR_MEMBER(ERasa),      ZELMOR_MEMBER(EProfesja)};
constexpr Member<CounterBox> kBoxes[] = {ZELMOR_MEMBER(EPozostalo), ZELMOR_MEMBER(EUmiejetnosci),
                                         ZELMOR_MEMBER(EIloscU)};
constexpr Member<Label> kLabels[] = {ZELMOR_MEMBER(Lplus), ZELMOR_MEMBER(LPunc)};
constexpr Member<int32_t> kCounters[] = {ZELMOR_MEMBER(PunktyCech), ZELMOR_MEMBER(PozostaloCech),
                                         ZELMOR_MEMBER(PunktyUm),   ZELMOR_MEMBER(BonusPW),
                                         ZELMOR_MEMBER(IloscUm),    ZELMOR_MEMBER(PunktyWrodzone)};
constexpr Member<bool> kFlags[] = {ZELMOR_MEMBER(CProfesja), ZELMOR_MEMBER(EProfesjaEnabled),
                                   ZELMOR_MEMBER(BonusWrodzonych)};
#undef ZELMOR_MEMBER

bool Same(const Spinner& x, const Spinner& y)
{
    return x.Position == y.Position && x.Min == y.Min && x.Max == y.Max && x.Tag == y.Tag;
}
bool Same(const CounterBox& x, const CounterBox& y) { return x.Text == y.Text && x.Red == y.Red; }
bool Same(const Label& x, const Label& y) { return x.Caption == y.Caption && x.Visible == y.Visible; }
template <typename T>
bool Same(const T& x, const T& y)
{
    return x == y;
}

template <typename T, size_t N>
const char* FirstOf(const Member<T> (&members)[N], const Sheet& a, const Sheet& b)
{
    for (const auto& m : members)
        if (!Same(a.*m.Pointer, b.*m.Pointer))
            return m.Name;
    return nullptr;
}

} // namespace

std::string FirstDifference(const Sheet& a, const Sheet& b)
{
    for (const auto& info : Sheet::Spinners())
        if (!Same(a.*info.Member, b.*info.Member))
            return info.Name;
    for (const auto& slot : Sheet::Slots())
        if (a.*slot.Name != b.*slot.Name)
            return std::string(Sheet::Info(slot.Level).Name) + " name";
    for (const char* name : {FirstOf(kTexts, a, b), FirstOf(kBoxes, a, b), FirstOf(kLabels, a, b),
                             FirstOf(kCounters, a, b), FirstOf(kFlags, a, b)})
        if (name)
            return name;
    return {};
}

std::string SpinnerOutOfRange(const Sheet& sheet)
{
    for (const auto& info : Sheet::Spinners()) {
        const Spinner& s = sheet.*info.Member;
        if (s.Position < s.Min || s.Position > s.Max)
            return std::string(info.Name) + " at " + std::to_string(s.Position) + " outside " +
                   std::to_string(s.Min) + ".." + std::to_string(s.Max);
    }
    return {};
}

bool IsReadError(const QString& error)
{
    // Both texts of a bad value quote the line and then say what it is not.
    const QString kinds[] = {QStringLiteral("' is not a valid integer value"),
                             QStringLiteral("' is not a valid boolean value")};
    for (const QString& kind : kinds) {
        if (!error.startsWith(u'\'') || !error.endsWith(kind))
            continue;
        const std::string line = error.mid(1, error.size() - 1 - kind.size()).toStdString();
        if (error == InvalidInteger(line) || error == InvalidBoolean(line))
            return true;
    }
    // A level the sheet cannot hold names its line, the value and the range,
    // which the value must lie outside of.
    static const QRegularExpression range(
        QStringLiteral("^Wiersz ([1-9][0-9]*): wartość (-?[0-9]+) spoza zakresu (-?[0-9]+)\\.\\.(-?[0-9]+)$"));
    const QRegularExpressionMatch match = range.match(error);
    if (!match.hasMatch())
        return false;
    const int value = match.captured(2).toInt();
    return value < match.captured(3).toInt() || value > match.captured(4).toInt();
}

void Fail(const std::string& message)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
    std::abort();
}

} // namespace zelmor::fuzz
