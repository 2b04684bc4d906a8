/*
 * Checks the text report that CharacterReport builds from a Sheet and its AdditionalInfo. Every
 * call passes the fixed kExampleDate and kExampleTime, so the lines are reproducible, and the
 * result holds either the report lines or an Error text. Whole-report tests compare against
 * ExampleLines. The Variation table applies one change to the example and edits a copy of its
 * expected lines to match, so each case states only its difference. Bad counter boxes must stop
 * the report with an error that quotes the box text, and FormatDateTime is checked per locale.
 */
#include "io/report.h"

#include "report_example.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace zelmor {
namespace {

using test::ExampleInfo;
using test::ExampleLines;
using test::ExampleSheet;
using test::kExampleDate;
using test::kExampleTime;

// Runs the report at the fixed example date and time and records a failure when an error comes
// back, but still returns whatever lines there are so the caller's own checks go on.
std::vector<std::string> Report(const Sheet& sheet, const AdditionalInfo& info)
{
    ReportResult result = CharacterReport(sheet, info, kExampleDate, kExampleTime);
    // Google Test evaluates the streamed message only when the expectation fails, which is only
    // when Error holds a value, so the dereference never meets an empty Error.
    EXPECT_FALSE(result.Error) << result.Error->toStdString();
    return result.Lines;
}

TEST(Report, HumanMercenary)
{
    const std::vector<std::string> lines = Report(ExampleSheet(), ExampleInfo());
    // The count is checked on its own so that a missing or extra line shows as a plain number
    // before the long element-by-element comparison.
    EXPECT_EQ(lines.size(), 57u);
    EXPECT_EQ(lines, ExampleLines());
}

TEST(Report, FreshSheet)
{
    const std::vector<std::string> lines = Report(Sheet(), AdditionalInfo());
    ASSERT_GT(lines.size(), 31u);
    // With no race chosen, the report names the race after the pure-character row.
    EXPECT_EQ(lines[8], "Postać: Anonim rasy Czysta postać");
    // A sheet nobody has touched reports 35 trait points with 26 of them unused.
    EXPECT_EQ(lines[10], "Na cechy przeznaczone było 35 punktów, z których nie wykorzystano 26 punktów");
    // The line keeps its trailing blank even when nothing is flagged; the variations below rely on
    // it.
    EXPECT_EQ(lines[11], "Postać wybrała 0 z możliwych do wyboru 3 umiejęrności ");
    EXPECT_EQ(lines[12], "Z możliwych do rozdysponowania na umiejętności punktów zostało 21");
    // Nine lines, indices 21 to 29, must each end in the digit 1; the failing line is streamed so
    // its text shows.
    for (size_t i = 21; i < 30; ++i)
        EXPECT_EQ(lines[i].back(), '1') << lines[i];
    // Everything from index 30 on: both list headings with nothing under them, the two legend
    // lines and a separator of 89 dashes.
    const std::vector<std::string> tail(lines.begin() + 30, lines.end());
    const std::vector<std::string> expected{
        "",
        "Postać posługuje się językami: ",
        "",
        "",
        "Postać posiada także umiejętności: ",
        "",
        "(?) - oznacza, że charakterystyki postaci zostały \"nagięte\"",
        "(*) - oznacza umiejętność zdobytą dzięki rasie",
        "",
        std::string(89, '-'),
    };
    EXPECT_EQ(tail, expected);
}

// Every language and skill at level 1: the report's own labels and order,
// which differ from the sheet's in places.
TEST(Report, EveryLanguageAndSkillInReportOrder)
{
    Sheet sheet;
    for (const Sheet::SpinnerInfo& skill : Sheet::Skills())
        (sheet.*skill.Member).Position = 1;
    // Short names for the twenty slot boxes, so each slotted skill's line shows which box it came
    // from.
    const std::pair<std::string Sheet::*, const char*> names[] = {
        {&Sheet::EWiedza1, "Wie1"},    {&Sheet::EWiedza2, "Wie2"},    {&Sheet::EWiedza3, "Wie3"},
        {&Sheet::EWiedza4, "Wie4"},    {&Sheet::ERzemioslo1, "Rze1"}, {&Sheet::ERzemioslo2, "Rze2"},
        {&Sheet::ERzemioslo3, "Rze3"}, {&Sheet::ERzemioslo4, "Rze4"}, {&Sheet::ESztuka1, "Szt1"},
        {&Sheet::ESztuka2, "Szt2"},    {&Sheet::ESztuka3, "Szt3"},    {&Sheet::ESztuka4, "Szt4"},
        {&Sheet::EWystepy1, "Wys1"},   {&Sheet::EWystepy2, "Wys2"},   {&Sheet::EWystepy3, "Wys3"},
        {&Sheet::EWystepy4, "Wys4"},   {&Sheet::EWlasna1, "Wła1"},    {&Sheet::EWlasna2, "Wła2"},
        {&Sheet::EWlasna3, "Wła3"},    {&Sheet::EWlasna4, "Wła4"},
    };
    // Writes each short name into its slot box through the pointer to member.
    for (const auto& [member, name] : names)
        sheet.*member = name;
    const std::vector<std::string> lines = Report(sheet, AdditionalInfo());
    ASSERT_GT(lines.size(), 31u);
    // Skips the first 31 lines and the last five, which are the blank, the two legend lines, the
    // blank and the separator seen in the fresh-sheet tail.
    const std::vector<std::string> section(lines.begin() + 31, lines.end() - 5);
    // Pins the list as it stands. Spoken and written languages each get their own section. Slot
    // lines read group, dash and name. Slots 2 to 4 of Wiedza and Występy have a blank before the
    // colon, which Rzemiosło and Sztuka slots do not. The Własna slots come last, by bare name.
    const std::vector<std::string> expected{
        "Postać posługuje się językami: ",
        "Starsza mowa: 1",
        "Język ojczysty: 1",
        "Język wspólny: 1",
        "",
        "Pisze i czyta: ",
        "Starsza mowa: 1",
        "Język ojczysty: 1",
        "Język wspólny: 1",
        "",
        "Postać posiada także umiejętności: ",
        "Akrobatyka: 1",
        "Alchemia: 1",
        "Astrologia: 1",
        "Charakteryzacja: 1",
        "Cwaniactwo: 1",
        "Czytanie z ruchu warg: 1",
        "Dociekliwość: 1",
        "Dowodzenie: 1",
        "Dyplomacja: 1",
        "Ekonomia: 1",
        "Empatia: 1",
        "Etykieta: 1",
        "Fałszowanie: 1",
        "Geografia: 1",
        "Gibkość: 1",
        "Górnictwo: 1",
        "Hazard: 1",
        "Jeździectwo: 1",
        "Koncentracja: 1",
        "Kupiectwo: 1",
        "Magia: 1",
        "Modlitwy: 1",
        "Nasłuchiwanie: 1",
        "Pływanie: 1",
        "Polowanie: 1",
        "Powożenie: 1",
        "Przekupstwo: 1",
        "Przemawianie: 1",
        "Przenikliwość: 1",
        "Przeszukiwanie: 1",
        "Przetrwanie: 1",
        "Rozmawianie: 1",
        "Ryboustwo: 1",
        "Rzemiosło - Rze1: 1",
        "Rzemiosło - Rze2: 1",
        "Rzemiosło - Rze3: 1",
        "Rzemiosło - Rze4: 1",
        "Rzezanie mieszków: 1",
        "Rzucanie: 1",
        "Skradanie: 1",
        "Spostrzegawczość: 1",
        "Strzelanie: 1",
        "Szacowanie: 1",
        "Szelmostwo: 1",
        "Sztuka - Szt1: 1",
        "Sztuka - Szt2: 1",
        "Sztuka - Szt3: 1",
        "Sztuka - Szt4: 1",
        "Taktyka: 1",
        "Tortury: 1",
        "Tropienie: 1",
        "Unieszkodliwianie pułapek: 1",
        "Unik: 1",
        "Uzdrawianie: 1",
        "Walka bronią: 1",
        "Walka wręcz: 1",
        "Widzenie w ciemnościach: 1",
        "Wiedza - Wie1: 1",
        "Wiedza - Wie2 : 1",
        "Wiedza - Wie3 : 1",
        "Wiedza - Wie4 : 1",
        "Wigor: 1",
        "Włamywanie: 1",
        "Wspinaczka: 1",
        "Występy - Wys1: 1",
        "Występy - Wys2 : 1",
        "Występy - Wys3 : 1",
        "Występy - Wys4 : 1",
        "Zastraszanie: 1",
        "Zberanie informacji: 1",
        "Żeglarstwo: 1",
        "Zimna krew: 1",
        "Znaki tarvińskie: 1",
        "Wła1: 1",
        "Wła2: 1",
        "Wła3: 1",
        "Wła4: 1",
    };
    EXPECT_EQ(section, expected);
}

// A variation of the example mercenary: what to change on the sheet or in the
// notes, and how the example's report changes with it.
struct Variation {
    // Used as the test name, so it may hold only letters, digits and underscores.
    const char* Name;
    // Edits the example sheet or notes before the report is built.
    std::function<void(Sheet&, AdditionalInfo&)> Change;
    // Edits a copy of ExampleLines into the lines the changed example must give.
    std::function<void(std::vector<std::string>&)> Expect;
};

// Returns the position of the first line equal to the given text and throws when there is none, so
// an anchor that no longer appears in the example fails the test instead of letting an edit land
// nowhere.
std::vector<std::string>::iterator Find(std::vector<std::string>& lines, const std::string& line)
{
    const auto it = std::find(lines.begin(), lines.end(), line);
    if (it == lines.end())
        throw std::invalid_argument("the example has no line " + line);
    return it;
}

void Replace(std::vector<std::string>& lines, const std::string& from, const std::string& to)
{
    *Find(lines, from) = to;
}

void InsertBefore(std::vector<std::string>& lines, const std::string& anchor, const std::string& line)
{
    // The new line goes in front of the anchor, leaving the anchor after it.
    lines.insert(Find(lines, anchor), line);
}

void InsertAfter(std::vector<std::string>& lines, const std::string& anchor, const std::string& line)
{
    // One past the anchor, so the new line follows it directly.
    lines.insert(Find(lines, anchor) + 1, line);
}

// Example lines that several variations replace; kPicks keeps the trailing blank the report
// writes.
const std::string kPicks = "Postać wybrała 3 z możliwych do wyboru 6 umiejęrności ";
const std::string kWho = "Postać: Anonim rasy Człowiek - Najemnik";
const std::string kMemo = "Blizna na lewym policzku.";

// Each entry names one change to the example and the matching edit of its expected lines; an
// Expect that does nothing claims the report is unchanged.
const Variation kVariations[] = {
    {"NegativePool", [](Sheet& s, AdditionalInfo&) { s.EPozostalo.Text = "-2"; },
     [](auto& l) {
         // A negative pool is printed as the box holds it and the line gains the (?) mark; the
         // example itself leaves 1 point.
         Replace(l, "Na cechy przeznaczone było 35 punktów, z których nie wykorzystano 1 punktów",
                 "Na cechy przeznaczone było 35 punktów, z których nie wykorzystano -2 punktów (?)");
     }},
    {"OverspentPicksKeepTwoSpaces",
     [](Sheet& s, AdditionalInfo&) {
         // Lowering Intelekt from 2 to 1 drops the possible picks from 6 to 3. The chosen count
         // reads as possible minus the box: 3 − (−1) = 4.
         s.SIntelekt.Position = 1;
         s.EIloscU.Text = "-1";
     },
     [](auto& l) {
         // The (?) mark follows the line's own trailing blank, hence two blanks before it.
         Replace(l, kPicks, "Postać wybrała 4 z możliwych do wyboru 3 umiejęrności  (?)");
         Replace(l, "Intelekt:   2", "Intelekt:   1");
     }},
    {"NegativeSkillPoints", [](Sheet& s, AdditionalInfo&) { s.EUmiejetnosci.Text = "-5"; },
     [](auto& l) {
         // A negative count of skill points is printed as typed and marked (?).
         Replace(l, "Z możliwych do rozdysponowania na umiejętności punktów zostało 23",
                 "Z możliwych do rozdysponowania na umiejętności punktów zostało -5 (?)");
     }},
    {"EmptyProfession", [](Sheet& s, AdditionalInfo&) { s.EProfesja.clear(); },
     [](auto& l) { Replace(l, kWho, "Postać: Anonim rasy Człowiek - "); }},
    {"ProfessionUnticked", [](Sheet& s, AdditionalInfo&) { s.CProfesja = false; },
     [](auto& l) { Replace(l, kWho, "Postać: Anonim rasy Człowiek"); }},
    {"NoLanguage", [](Sheet& s, AdditionalInfo&) { s.SJwsp = Sheet::Skill; },
     [](auto& l) { l.erase(Find(l, "Język wspólny: 2 (*)")); }},
    {"AllLanguages",
     [](Sheet& s, AdditionalInfo&) {
         // Starsza mowa given only a level prints without the (*) mark, while the braced values on
         // SJkras and SCelf print with it; SCelf and SCwsp fill the written section.
         s.SJelf.Position = 3;
         s.SJkras = {1, 1, 4, 0};
         s.SCelf = {1, 1, 4, 0};
         s.SCwsp.Position = 2;
     },
     [](auto& l) {
         InsertBefore(l, "Język wspólny: 2 (*)", "Starsza mowa: 3");
         InsertBefore(l, "Język wspólny: 2 (*)", "Język ojczysty: 1 (*)");
         // The written section goes in before the blank line that precedes the skills heading.
         l.insert(Find(l, "Postać posiada także umiejętności: ") - 1,
                  {"Pisze i czyta: ", "Starsza mowa: 1 (*)", "Język wspólny: 2"});
     }},
    {"WrittenOnlyKeepsSpokenHeading",
     [](Sheet& s, AdditionalInfo&) {
         // Only a written language remains: the spoken heading stays with nothing under it, and
         // the written section still appears.
         s.SJwsp = Sheet::Skill;
         s.SCkras.Position = 4;
     },
     [](auto& l) {
         l.erase(Find(l, "Język wspólny: 2 (*)"));
         l.insert(Find(l, "Postać posiada także umiejętności: ") - 1, {"Pisze i czyta: ", "Język ojczysty: 4"});
     }},
    {"SlotSeparatorsAndEmptyName",
     [](Sheet& s, AdditionalInfo&) {
         // Slot 2 of Wiedza prints with a blank before the colon and slot 2 of Rzemiosło without,
         // each sorted by its group name. A Własna slot with no name prints as a bare colon and
         // level after the example's last skill.
         s.SWiedza2.Position = 2;
         s.EWiedza2 = "Historia";
         s.SRzemioslo2.Position = 2;
         s.ERzemioslo2 = "Historia";
         s.SWlasna1.Position = 1;
     },
     [](auto& l) {
         InsertBefore(l, "Rzucanie: 1 (*)", "Rzemiosło - Historia: 2");
         InsertBefore(l, "Wigor: 1 (*)", "Wiedza - Historia : 2");
         InsertAfter(l, "Wspinaczka: 1 (*)", ": 1");
     }},
    {"EverySlotGroup",
     [](Sheet& s, AdditionalInfo&) {
         // One slot from each group. Sztuka and Wiedza sort among the other skills, while Występy
         // and Własna lines follow the example's last skill. The braced Wiedza value prints with
         // (*).
         s.SSztuka4.Position = 1;
         s.ESztuka4 = "Rzeźba";
         s.SWiedza4 = {1, 1, 4, 0};
         s.EWiedza4 = "Magia";
         s.SWystepy1.Position = 1;
         s.EWystepy1 = "Śpiew";
         s.SWystepy3.Position = 2;
         s.EWystepy3 = "Taniec";
         s.SWlasna4.Position = 3;
         s.EWlasna4 = "Pływanie w zbroi";
     },
     [](auto& l) {
         InsertBefore(l, "Unik: 1 (*)", "Sztuka - Rzeźba: 1");
         InsertBefore(l, "Wigor: 1 (*)", "Wiedza - Magia : 1 (*)");
         l.insert(Find(l, "Wspinaczka: 1 (*)") + 1,
                  {"Występy - Śpiew: 1", "Występy - Taniec : 2", "Pływanie w zbroi: 3"});
     }},
    {"NamedSlotAtZeroLeftOut",
     [](Sheet& s, AdditionalInfo&) {
         // Named slots left at level 0, and a raised minimum on an unnamed Własna slot, add no
         // lines.
         s.EWiedza2 = "Historia";
         s.EWlasna2 = "Kaligrafia";
         s.SWlasna3.Min = 1;
     },
     [](auto&) {}},
    {"TagDropsInnateMarker",
     [](Sheet& s, AdditionalInfo&) {
         // A nonzero Tag drops the (*) mark from the lines it touches; Koncentracja has no line in
         // the example, so its tag changes nothing.
         s.SWalkabronia.Tag = 1;
         s.SJwsp.Tag = 1;
         s.SKoncentracja.Tag = 1;
     },
     [](auto& l) {
         Replace(l, "Walka bronią: 3 (*)", "Walka bronią: 3");
         Replace(l, "Język wspólny: 2 (*)", "Język wspólny: 2");
     }},
    {"NegativeLevel", [](Sheet& s, AdditionalInfo&) { s.SMagia.Position = -1; },
     [](auto& l) { InsertBefore(l, "Modlitwy: 1", "Magia: -1"); }},
    {"MemoUnticked", [](Sheet&, AdditionalInfo& i) { i.CDolacz = false; },
     [](auto& l) {
         // Unticking CDolacz removes the memo together with the line before and the line after it,
         // three lines in all.
         const auto memo = Find(l, kMemo);
         l.erase(memo - 1, memo + 2);
     }},
    {"EmptyMemo", [](Sheet&, AdditionalInfo& i) { i.MInfo.clear(); }, [](auto& l) { l.erase(Find(l, kMemo)); }},
    {"MemoLinesAsTyped",
     [](Sheet&, AdditionalInfo& i) {
         // Memo lines reach the report exactly as typed: leading blanks, empty lines, tabs and
         // trailing blanks included.
         i.MInfo = {"  wcięty", "", "\tz tabulatorem", "koniec "};
     },
     [](auto& l) {
         // erase returns the position after the removed line, which is where the typed lines go.
         const auto memo = l.erase(Find(l, kMemo));
         l.insert(memo, {"  wcięty", "", "\tz tabulatorem", "koniec "});
     }},
};

// Google Test uses this to print the parameter, so a failing case shows its Name rather than raw
// bytes.
void PrintTo(const Variation& variation, std::ostream* os) { *os << variation.Name; }

class ReportVariation : public testing::TestWithParam<Variation> {};

TEST_P(ReportVariation, ChangesTheExampleAsExpected)
{
    Sheet sheet = ExampleSheet();
    AdditionalInfo info = ExampleInfo();
    GetParam().Change(sheet, info);
    std::vector<std::string> expected = ExampleLines();
    GetParam().Expect(expected);
    EXPECT_EQ(Report(sheet, info), expected);
}

// Each case is named after its Name field, which Google Test needs unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Report, ReportVariation, testing::ValuesIn(kVariations), [](const auto& info) {
    return std::string(info.param.Name);
});

// A counter box that a file filled with something other than an integer.
struct BadBox {
    const char* Name;
    // Which counter box of the sheet receives the text.
    CounterBox Sheet::*Box;
    const char* Text;
};

void PrintTo(const BadBox& box, std::ostream* os) { *os << box.Name; }

class ReportBadCounter : public testing::TestWithParam<BadBox> {};

TEST_P(ReportBadCounter, StopsWithTheBoxText)
{
    Sheet sheet = ExampleSheet();
    (sheet.*GetParam().Box).Text = GetParam().Text;
    const ReportResult result = CharacterReport(sheet, ExampleInfo(), kExampleDate, kExampleTime);
    ASSERT_TRUE(result.Error);
    // The message quotes the box text verbatim, so empty text gives ''.
    EXPECT_EQ(*result.Error,
              QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(GetParam().Text)));
}

// Rejected forms: a word, empty text, a fraction, a trailing blank, and 99999999999, a number
// above 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportBadCounter,
    testing::Values(BadBox{"PoolWord", &Sheet::EPozostalo, "dużo"}, BadBox{"PicksEmpty", &Sheet::EIloscU, ""},
                    BadBox{"PicksFraction", &Sheet::EIloscU, "2.5"},
                    BadBox{"SkillPointsTrailingBlank", &Sheet::EUmiejetnosci, "23 "},
                    BadBox{"SkillPointsTooLarge", &Sheet::EUmiejetnosci, "99999999999"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file may bring numbers in the forms its reader accepts; they count by
// their value and are printed as the box shows them.
TEST(Report, CounterBoxWithBlanksAndSignCountsAsItsNumber)
{
    Sheet sheet = ExampleSheet();
    // A plus sign is accepted: +1 counts as 1, so the chosen picks read 6 − 1 = 5 with no mark.
    sheet.EIloscU.Text = "+1";
    // A leading blank is accepted where a trailing one is not. The value counts as −4 but prints
    // with its blank, giving two blanks before it, and it is marked (?) as negative.
    sheet.EUmiejetnosci.Text = " -4";
    const ReportResult result = CharacterReport(sheet, ExampleInfo(), kExampleDate, kExampleTime);
    ASSERT_FALSE(result.Error);
    EXPECT_EQ(result.Lines.at(11), "Postać wybrała 5 z możliwych do wyboru 6 umiejęrności ");
    EXPECT_EQ(result.Lines.at(12), "Z możliwych do rozdysponowania na umiejętności punktów zostało  -4 (?)");
}

TEST(Report, FirstBadCounterInLineOrderIsReported)
{
    Sheet sheet = ExampleSheet();
    // Both boxes are bad; the picks line comes before the skill-points line, so its text is the
    // one reported.
    sheet.EIloscU.Text = "trzy";
    sheet.EUmiejetnosci.Text = "x";
    const ReportResult result = CharacterReport(sheet, ExampleInfo(), kExampleDate, kExampleTime);
    ASSERT_TRUE(result.Error);
    EXPECT_EQ(*result.Error, QStringLiteral("'trzy' is not a valid integer value"));
}

struct DateTimeCase {
    const char* locale;
    const char* date;
    const char* time;
};

void PrintTo(const DateTimeCase& c, std::ostream* os) { *os << c.locale; }

class ReportDateTimeFormat : public ::testing::TestWithParam<DateTimeCase> {};

TEST_P(ReportDateTimeFormat, ShortDateAndLongTimeWithoutZone)
{
    // A fixed moment with a named zone, so the expected strings hold wherever the test runs.
    const QDateTime at(QDate(2004, 5, 17), QTime(21, 7, 45), QTimeZone(QByteArrayLiteral("Europe/Warsaw")));
    const ReportDateTime stamp = FormatDateTime(QLocale(QString::fromLatin1(GetParam().locale)), at);
    EXPECT_EQ(stamp.Date, GetParam().date);
    EXPECT_EQ(stamp.Time, GetParam().time);
}

// Short dates differ by locale in order and year width, and the long time shows seconds and, for
// en_US, AM/PM, but never the zone.
INSTANTIATE_TEST_SUITE_P(
    Locales, ReportDateTimeFormat,
    ::testing::Values(DateTimeCase{"pl_PL", "17.05.2004", "21:07:45"}, DateTimeCase{"en_US", "5/17/04", "9:07:45 PM"},
                      DateTimeCase{"de_DE", "17.05.04", "21:07:45"}),
    [](const auto& info) { return std::string(info.param.locale); });

} // namespace
} // namespace zelmor
