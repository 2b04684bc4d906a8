#include "core/report_lines.h"

#include "core/cp1250.h"
#include "core/file_names.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zelmor {

namespace {

using S = Sheet;

// Twelve-character labels, so that the levels stand in one column on paper.
struct TraitLine {
    std::string_view Label;
    Spinner Sheet::*Level;
};
constexpr std::array<TraitLine, 9> kTraits{{
    {"Kondycja:   ", &S::SKondycja},
    {"Poruszanie: ", &S::SPoruszanie},
    {"Siła:       ", &S::SSila},
    {"Zmysły:     ", &S::SZmysly},
    {"Zręczność   ", &S::SZrecznosc},
    {"Zwinność:   ", &S::SZwinnosc},
    {"Intelekt:   ", &S::SIntelekt},
    {"Ogłada:     ", &S::SOglada},
    {"Wola:       ", &S::SWola},
}};

// Every skill in the order the report lists it: the three spoken languages,
// the three written ones in the same order (the two groups share their
// labels), then the skills alphabetical by label, each slot group at the place
// of its label, the slots without a group last.
constexpr std::array<SkillRef, 83> kSkillOrder{
    &S::SJelf,           &S::SJkras,          &S::SJwsp,         &S::SCelf,          &S::SCkras,
    &S::SCwsp,           &S::SAkrobatyka,     &S::SAlchemia,     &S::SAstrologia,    &S::SCharaktryzacja,
    &S::SCwaniactwo,     &S::SCzytzruchuwarg, &S::SDociekliwosc, &S::SDowodzenie,    &S::SDyplomacja,
    &S::SEkonomia,       &S::SEmpatia,        &S::SEtykieta,     &S::SFalszowanie,   &S::SGeografia,
    &S::SGibkosc,        &S::SGornictwo,      &S::SHazard,       &S::SJezdziectwo,   &S::SKoncentracja,
    &S::SKupiectwo,      &S::SMagia,          &S::SModlitwy,     &S::SNasluchiwanie, &S::SPlywanie,
    &S::SPolowanie,      &S::SPowozenie,      &S::SPrzekupstwo,  &S::SPrzemiawianie, &S::SPrzenikliwosc,
    &S::SPrzeszukiwanie, &S::SPrzetrwanie,    &S::SRozmawianie,  &S::SRyboustwo,     &S::SRzemioslo1,
    &S::SRzemioslo2,     &S::SRzemioslo3,     &S::SRzemioslo4,   &S::SRzezanie,      &S::SRzucanie,
    &S::SSkradanie,      &S::SSposzczeg,      &S::SStrzelanie,   &S::SSzacowanie,    &S::SSzelmostwo,
    &S::SSztuka1,        &S::SSztuka2,        &S::SSztuka3,      &S::SSztuka4,       &S::STaktyka,
    &S::STortury,        &S::STropienie,      &S::SUnieszkod,    &S::SUnik,          &S::SUzdrawianie,
    &S::SWalkabronia,    &S::SWalkawrecz,     &S::SWidzwciem,    &S::SWiedza1,       &S::SWiedza2,
    &S::SWiedza3,        &S::SWiedza4,        &S::SWigor,        &S::SWlamywanie,    &S::SWspinaczka,
    &S::SWystepy1,       &S::SWystepy2,       &S::SWystepy3,     &S::SWystepy4,      &S::SZastraszanie,
    &S::SZbieranieinf,   &S::SZeglarstwo,     &S::SZimna,        &S::SZnaki,         &S::SWlasna1,
    &S::SWlasna2,        &S::SWlasna3,        &S::SWlasna4,
};
constexpr auto kSpoken = std::span(kSkillOrder).first<3>();
constexpr auto kWritten = std::span(kSkillOrder).subspan<3, 3>();
constexpr auto kSkills = std::span(kSkillOrder).subspan<6>();

constexpr std::string_view kBent = " (?)";
constexpr std::string_view kInnate = " (*)";

// A skill's entry with its level and the innate marker, or no line at level 0.
// A named skill's entry is its label; a slot's is its group label, the name
// the user gave the slot and a separator.
void AddEntry(std::vector<std::string>& lines, const Sheet& sheet, const SkillInfo& skill)
{
    const Spinner& spinner = sheet.*skill.Member;
    if (spinner.Position == 0)
        return;
    std::string text(skill.ReportLabel);
    if (skill.SlotName)
        text += sheet.*skill.SlotName + std::string(skill.SlotSeparator);
    text += std::to_string(spinner.Position);
    // A race gives innate skills a Min; a Tag marks one that no longer counts as innate.
    if (spinner.Min != 0 && spinner.Tag == 0)
        text += kInnate;
    lines.push_back(std::move(text));
}

} // namespace

ReportLines CharacterReportLines(const Sheet& sheet, const AdditionalInfo& info, std::string_view date,
                                 std::string_view time)
{
    // The three budget lines test the sign of their counter box, in line order.
    // A box without an integer stops the report, and a stopped report is not
    // written at all, so the boxes are read before any line is made.
    const std::array<const CounterBox*, 3> boxes{&sheet.EPozostalo, &sheet.EIloscU, &sheet.EUmiejetnosci};
    std::array<int32_t, 3> counters{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto value = BoxInteger(boxes[i]->Text);
        if (!value)
            return {{}, InvalidIntegerText(boxes[i]->Text)};
        counters[i] = *value;
    }
    const auto bent = [&](size_t counter) { return std::string(counters[counter] < 0 ? kBent : ""); };

    std::vector<std::string> lines{
        "",
        "",
        std::string(88, '-'),
        "Tarvin: Mirolta - Zelmor",
        "Wersja: 1.4",
        "",
        "Data: " + std::string(date) + ", godzina: " + std::string(time),
        ""};

    std::string who = "Postać: " + sheet.Eimie + " rasy " + sheet.ERasa;
    if (sheet.CProfesja)
        who += " - " + sheet.EProfesja;
    lines.push_back(std::move(who));
    lines.emplace_back();

    // Widened so that no counter the box can hold overflows the count of skills taken.
    const int64_t possible = 3 * int64_t{sheet.SIntelekt.Position};
    lines.push_back("Na cechy przeznaczone było " + std::to_string(sheet.SPunkty.Position) +
                    " punktów, z których nie wykorzystano " + sheet.EPozostalo.Text + " punktów" + bent(0));
    // The closing space of "umiejęrności " stays, so the marker follows two spaces.
    lines.push_back("Postać wybrała " + std::to_string(possible - counters[1]) + " z możliwych do wyboru " +
                    std::to_string(possible) + " umiejęrności " + bent(1));
    lines.push_back(
        "Z możliwych do rozdysponowania na umiejętności punktów zostało " + sheet.EUmiejetnosci.Text + bent(2));
    lines.push_back("Postać ma do wykorzystania " + sheet.EPM + " PM, " + sheet.EPW + " PW");
    lines.push_back("Żywotność postaci to " + sheet.EZyw + ", udźwig " + sheet.Eudzw + " kg, udźwig maksymalny " +
                    sheet.Eudzwm + " kg");
    lines.push_back("Stany zdrowia postaci: " + sheet.EZdrowy + "/" + sheet.EPoobijany + "/" + sheet.EPokaleczony +
                    "/" + sheet.EUmierajacy);
    lines.push_back("Szybkość marszu " + sheet.Eszm + " km, szybkość walce " + sheet.Eszybw + " m.");
    lines.push_back(
        "Modyfikator obrony fizycznej: " + sheet.FMod + ", (D/B/W) - " + sheet.FD + "/" + sheet.FB + "/" + sheet.FW);
    lines.push_back(
        "Modyfikator obrony magicznej: " + sheet.MMod + ", (C/M/Z) - " + sheet.MC + "/" + sheet.MM + "/" + sheet.MZ);
    lines.emplace_back();

    lines.emplace_back("Bohater posiada następujące cechy:");
    for (const TraitLine& trait : kTraits)
        lines.push_back(std::string(trait.Label) + std::to_string((sheet.*trait.Level).Position));
    lines.emplace_back();

    lines.emplace_back("Postać posługuje się językami: ");
    for (SkillRef language : kSpoken)
        AddEntry(lines, sheet, *language);
    lines.emplace_back();
    const bool writes = std::any_of(kWritten.begin(), kWritten.end(), [&](SkillRef l) {
        return (sheet.*l->Member).Position != 0;
    });
    if (writes)
        lines.emplace_back("Pisze i czyta: ");
    for (SkillRef language : kWritten)
        AddEntry(lines, sheet, *language);
    lines.emplace_back();

    lines.emplace_back("Postać posiada także umiejętności: ");
    for (SkillRef skill : kSkills)
        AddEntry(lines, sheet, *skill);

    if (info.CDolacz) {
        lines.emplace_back();
        lines.insert(lines.end(), info.MInfo.begin(), info.MInfo.end());
        lines.emplace_back();
    }

    lines.emplace_back();
    lines.emplace_back("(?) - oznacza, że charakterystyki postaci zostały \"nagięte\"");
    lines.emplace_back("(*) - oznacza umiejętność zdobytą dzięki rasie");
    lines.emplace_back();
    lines.emplace_back(89, '-');
    return {std::move(lines), std::nullopt};
}

std::string ReportFileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += EncodeCp1250(line) + "\r\n";
    return bytes;
}

std::span<const SkillRef> ReportSkillOrder() { return kSkillOrder; }

std::string ReportProposedFileName(const Sheet& sheet) { return ProposedFileName(sheet, "txt"); }

} // namespace zelmor
