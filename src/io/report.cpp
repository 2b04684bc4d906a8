#include "report.h"

#include <QDateTime>
#include <QLocale>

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

// The same three labels serve the spoken and the written languages.
struct LanguageLine {
    std::string_view Label;
    Spinner Sheet::*Spoken;
    Spinner Sheet::*Written;
};
constexpr std::array<LanguageLine, 3> kLanguages{{
    {"Starsza mowa: ", &S::SJelf, &S::SCelf},
    {"Język ojczysty: ", &S::SJkras, &S::SCkras},
    {"Język wspólny: ", &S::SJwsp, &S::SCwsp},
}};

// A named skill's entry is its label; a slot's is its group label, the name
// the user gave the slot and a separator.
struct SkillLine {
    std::string_view Label;
    Spinner Sheet::*Level;
    std::string Sheet::*Name = nullptr;
    std::string_view Separator = {};
};
// Alphabetical by label, each slot group at the place of its label, the
// slots without a group last.
constexpr std::array<SkillLine, 77> kSkills{{
    {"Akrobatyka: ", &S::SAkrobatyka},
    {"Alchemia: ", &S::SAlchemia},
    {"Astrologia: ", &S::SAstrologia},
    {"Charakteryzacja: ", &S::SCharaktryzacja},
    {"Cwaniactwo: ", &S::SCwaniactwo},
    {"Czytanie z ruchu warg: ", &S::SCzytzruchuwarg},
    {"Dociekliwość: ", &S::SDociekliwosc},
    {"Dowodzenie: ", &S::SDowodzenie},
    {"Dyplomacja: ", &S::SDyplomacja},
    {"Ekonomia: ", &S::SEkonomia},
    {"Empatia: ", &S::SEmpatia},
    {"Etykieta: ", &S::SEtykieta},
    {"Fałszowanie: ", &S::SFalszowanie},
    {"Geografia: ", &S::SGeografia},
    {"Gibkość: ", &S::SGibkosc},
    {"Górnictwo: ", &S::SGornictwo},
    {"Hazard: ", &S::SHazard},
    {"Jeździectwo: ", &S::SJezdziectwo},
    {"Koncentracja: ", &S::SKoncentracja},
    {"Kupiectwo: ", &S::SKupiectwo},
    {"Magia: ", &S::SMagia},
    {"Modlitwy: ", &S::SModlitwy},
    {"Nasłuchiwanie: ", &S::SNasluchiwanie},
    {"Pływanie: ", &S::SPlywanie},
    {"Polowanie: ", &S::SPolowanie},
    {"Powożenie: ", &S::SPowozenie},
    {"Przekupstwo: ", &S::SPrzekupstwo},
    {"Przemawianie: ", &S::SPrzemiawianie},
    {"Przenikliwość: ", &S::SPrzenikliwosc},
    {"Przeszukiwanie: ", &S::SPrzeszukiwanie},
    {"Przetrwanie: ", &S::SPrzetrwanie},
    {"Rozmawianie: ", &S::SRozmawianie},
    {"Ryboustwo: ", &S::SRyboustwo},
    {"Rzemiosło - ", &S::SRzemioslo1, &S::ERzemioslo1, ": "},
    {"Rzemiosło - ", &S::SRzemioslo2, &S::ERzemioslo2, ": "},
    {"Rzemiosło - ", &S::SRzemioslo3, &S::ERzemioslo3, ": "},
    {"Rzemiosło - ", &S::SRzemioslo4, &S::ERzemioslo4, ": "},
    {"Rzezanie mieszków: ", &S::SRzezanie},
    {"Rzucanie: ", &S::SRzucanie},
    {"Skradanie: ", &S::SSkradanie},
    {"Spostrzegawczość: ", &S::SSposzczeg},
    {"Strzelanie: ", &S::SStrzelanie},
    {"Szacowanie: ", &S::SSzacowanie},
    {"Szelmostwo: ", &S::SSzelmostwo},
    {"Sztuka - ", &S::SSztuka1, &S::ESztuka1, ": "},
    {"Sztuka - ", &S::SSztuka2, &S::ESztuka2, ": "},
    {"Sztuka - ", &S::SSztuka3, &S::ESztuka3, ": "},
    {"Sztuka - ", &S::SSztuka4, &S::ESztuka4, ": "},
    {"Taktyka: ", &S::STaktyka},
    {"Tortury: ", &S::STortury},
    {"Tropienie: ", &S::STropienie},
    {"Unieszkodliwianie pułapek: ", &S::SUnieszkod},
    {"Unik: ", &S::SUnik},
    {"Uzdrawianie: ", &S::SUzdrawianie},
    {"Walka bronią: ", &S::SWalkabronia},
    {"Walka wręcz: ", &S::SWalkawrecz},
    {"Widzenie w ciemnościach: ", &S::SWidzwciem},
    {"Wiedza - ", &S::SWiedza1, &S::EWiedza1, ": "},
    {"Wiedza - ", &S::SWiedza2, &S::EWiedza2, " : "},
    {"Wiedza - ", &S::SWiedza3, &S::EWiedza3, " : "},
    {"Wiedza - ", &S::SWiedza4, &S::EWiedza4, " : "},
    {"Wigor: ", &S::SWigor},
    {"Włamywanie: ", &S::SWlamywanie},
    {"Wspinaczka: ", &S::SWspinaczka},
    {"Występy - ", &S::SWystepy1, &S::EWystepy1, ": "},
    {"Występy - ", &S::SWystepy2, &S::EWystepy2, " : "},
    {"Występy - ", &S::SWystepy3, &S::EWystepy3, " : "},
    {"Występy - ", &S::SWystepy4, &S::EWystepy4, " : "},
    {"Zastraszanie: ", &S::SZastraszanie},
    {"Zberanie informacji: ", &S::SZbieranieinf},
    {"Żeglarstwo: ", &S::SZeglarstwo},
    {"Zimna krew: ", &S::SZimna},
    {"Znaki tarvińskie: ", &S::SZnaki},
    {"", &S::SWlasna1, &S::EWlasna1, ": "},
    {"", &S::SWlasna2, &S::EWlasna2, ": "},
    {"", &S::SWlasna3, &S::EWlasna3, ": "},
    {"", &S::SWlasna4, &S::EWlasna4, ": "},
}};

constexpr std::string_view kBent = " (?)";
constexpr std::string_view kInnate = " (*)";

// An entry with its level and the innate marker, or no line at level 0.
void AddEntry(std::vector<std::string>& lines, std::string text, const Spinner& spinner)
{
    if (spinner.Position == 0)
        return;
    text += std::to_string(spinner.Position);
    // A race gives innate skills a Min; a Tag marks one that no longer counts as innate.
    if (spinner.Min != 0 && spinner.Tag == 0)
        text += kInnate;
    lines.push_back(std::move(text));
}

} // namespace

ReportResult CharacterReport(const Sheet& sheet, const AdditionalInfo& info, const std::string& date,
                           const std::string& time)
{
    // The three budget lines test the sign of their counter box, in line order.
    // A box without an integer stops the report, and a stopped report is not
    // written at all, so the boxes are read before any line is made.
    const std::array<const CounterBox*, 3> boxes{&sheet.EPozostalo, &sheet.EIloscU, &sheet.EUmiejetnosci};
    std::array<int32_t, 3> counters{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto value = BoxInteger(boxes[i]->Text);
        if (!value)
            return {{}, InvalidInteger(boxes[i]->Text)};
        counters[i] = *value;
    }
    const auto bent = [&](size_t counter) { return std::string(counters[counter] < 0 ? kBent : ""); };

    std::vector<std::string> lines{"", "", std::string(88, '-'), "Tarvin: Mirolta - Zelmor", "Wersja: 1.4", "",
                                   "Data: " + date + ", godzina: " + time, ""};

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
    lines.push_back("Z możliwych do rozdysponowania na umiejętności punktów zostało " + sheet.EUmiejetnosci.Text +
                    bent(2));
    lines.push_back("Postać ma do wykorzystania " + sheet.EPM + " PM, " + sheet.EPW + " PW");
    lines.push_back("Żywotność postaci to " + sheet.EZyw + ", udźwig " + sheet.Eudzw + " kg, udźwig maksymalny " +
                    sheet.Eudzwm + " kg");
    lines.push_back("Stany zdrowia postaci: " + sheet.EZdrowy + "/" + sheet.EPoobijany + "/" + sheet.EPokaleczony +
                    "/" + sheet.EUmierajacy);
    lines.push_back("Szybkość marszu " + sheet.Eszm + " km, szybkość walce " + sheet.Eszybw + " m.");
    lines.push_back("Modyfikator obrony fizycznej: " + sheet.FMod + ", (D/B/W) - " + sheet.FD + "/" + sheet.FB + "/" +
                    sheet.FW);
    lines.push_back("Modyfikator obrony magicznej: " + sheet.MMod + ", (C/M/Z) - " + sheet.MC + "/" + sheet.MM + "/" +
                    sheet.MZ);
    lines.emplace_back();

    lines.emplace_back("Bohater posiada następujące cechy:");
    for (const TraitLine& trait : kTraits)
        lines.push_back(std::string(trait.Label) + std::to_string((sheet.*trait.Level).Position));
    lines.emplace_back();

    lines.emplace_back("Postać posługuje się językami: ");
    for (const LanguageLine& language : kLanguages)
        AddEntry(lines, std::string(language.Label), sheet.*language.Spoken);
    lines.emplace_back();
    const bool writes = std::any_of(kLanguages.begin(), kLanguages.end(),
                                    [&](const LanguageLine& l) { return (sheet.*l.Written).Position != 0; });
    if (writes)
        lines.emplace_back("Pisze i czyta: ");
    for (const LanguageLine& language : kLanguages)
        AddEntry(lines, std::string(language.Label), sheet.*language.Written);
    lines.emplace_back();

    lines.emplace_back("Postać posiada także umiejętności: ");
    for (const SkillLine& skill : kSkills)
        AddEntry(lines,
                 std::string(skill.Label) + (skill.Name ? sheet.*skill.Name : std::string()) +
                     std::string(skill.Separator),
                 sheet.*skill.Level);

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

// The locale's long time format without its time-zone fields ("t"), which a
// clock on a character sheet has no use for.
QString TimeFormatWithoutZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (c == u't' && !quoted)
            continue;
        out += c;
    }
    return out.trimmed();
}

ReportDateTime FormatDateTime(const QLocale& locale, const QDateTime& at)
{
    return {locale.toString(at.date(), QLocale::ShortFormat).toStdString(),
            locale.toString(at.time(), TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)))
                .toStdString()};
}

ReportDateTime LocalDateTime() { return FormatDateTime(QLocale::system(), QDateTime::currentDateTime()); }

} // namespace zelmor
