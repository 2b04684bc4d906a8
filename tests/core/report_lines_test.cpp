#include "core/report_lines.h"

#include "example_character.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zelmor {
namespace {

using test::ExampleInfo;
using test::ExampleLines;
using test::ExampleSheet;

TEST(ReportLines, HumanMercenaryWithTheDateAndTimeAsGiven)
{
    // The date and time are passed in as ready strings rather than read from a clock, so the lines
    // are the same on every run.
    const ReportLines report = CharacterReportLines(ExampleSheet(), ExampleInfo(), "2004-05-17", "21:07:45");
    ASSERT_EQ(report.Error, std::nullopt);
    EXPECT_EQ(report.Lines, ExampleLines());

    // Whatever the front end's formats make of the moment stands as it is.
    const ReportLines other = CharacterReportLines(ExampleSheet(), ExampleInfo(), "17.05.2004 %1", "9:07 PM");
    ASSERT_EQ(other.Error, std::nullopt);
    // Index 6 is the date line; the "%1" in the date comes out unchanged, so the strings are not
    // filled in as a pattern.
    EXPECT_EQ(other.Lines.at(6), "Data: 17.05.2004 %1, godzina: 9:07 PM");
}

// left, choices and points are the raw texts put into EPozostalo, EIloscU and EUmiejetnosci.
// choicesLine is the exact expected line at index 11.
struct Counters {
    const char* name;
    std::string left, choices, points;
    std::string choicesLine;
};

// Runs AreCountedAndMarked once for each Counters value, named after its name field.
class ReportCounters : public ::testing::TestWithParam<Counters> {};

// Negative and extreme counters: the count of skills taken is widened, and a
// negative counter is marked as bent.
TEST_P(ReportCounters, AreCountedAndMarked)
{
    // A fresh copy of the example sheet for each case, so one case's box texts never carry into
    // the next.
    Sheet sheet = ExampleSheet();
    sheet.EPozostalo.Text = GetParam().left;
    sheet.EIloscU.Text = GetParam().choices;
    sheet.EUmiejetnosci.Text = GetParam().points;
    const ReportLines report = CharacterReportLines(sheet, ExampleInfo(), "d", "t");
    ASSERT_EQ(report.Error, std::nullopt);
    // The taken count is 6 minus the choices box. "0" gives 6 and "-2" gives 8. INT_MIN gives 6 +
    // 2147483648 = 2147483654, which no int holds. INT_MAX gives 6 - 2147483647 = -2147483641.
    EXPECT_EQ(report.Lines.at(11), GetParam().choicesLine);
    // A counter line ends in " (?)" exactly when its box text begins with "-".
    EXPECT_EQ(report.Lines.at(10).ends_with(" (?)"), GetParam().left.starts_with('-'));
    EXPECT_EQ(report.Lines.at(12).ends_with(" (?)"), GetParam().points.starts_with('-'));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReportCounters,
    ::testing::Values(
        Counters{"Zero", "0", "0", "0", "Postać wybrała 6 z możliwych do wyboru 6 umiejęrności "},
        Counters{"Negative", "-1", "-2", "-3", "Postać wybrała 8 z możliwych do wyboru 6 umiejęrności  (?)"},
        Counters{"Lowest", "-2147483648", "-2147483648", "-2147483648",
                 "Postać wybrała 2147483654 z możliwych do wyboru 6 umiejęrności  (?)"},
        Counters{"Highest", "2147483647", "2147483647", "2147483647",
                 "Postać wybrała -2147483641 z możliwych do wyboru 6 umiejęrności "}),
    [](const auto& info) { return std::string(info.param.name); });

// A counter box that does not parse as an integer stops the whole report, instead of yielding a
// report with a gap.
TEST(ReportLines, ACounterBoxWithoutAnIntegerStopsIt)
{
    Sheet sheet = ExampleSheet();
    sheet.EIloscU.Text = "%1 100%";
    const ReportLines report = CharacterReportLines(sheet, ExampleInfo(), "d", "t");
    // The error is the invalid-integer message, with the box text quoted unchanged.
    EXPECT_EQ(report.Error, "'%1 100%' is not a valid integer value");
    // On error no partial lines are kept.
    EXPECT_TRUE(report.Lines.empty());
}

TEST(ReportLines, FileBytesInTheCodePageWithCrLf)
{
    // Every line, the last and any empty one included, is followed by CR LF. A non-ASCII letter
    // becomes a single byte of the code page.
    EXPECT_EQ(ReportFileBytes({"Siła: 3", "", "100% %1"}), "Si\xB3"
                                                           "a: 3\r\n\r\n100% %1\r\n");
    // No lines give no bytes, not even a line end.
    EXPECT_EQ(ReportFileBytes({}), "");
}

TEST(ReportLines, OrderNameAndMessage)
{
    // The order holds 83 skill spinners, and SJelf comes first.
    EXPECT_EQ(ReportSkillOrder().size(), 83u);
    EXPECT_EQ(ReportSkillOrder().front()->Member, &Sheet::SJelf);
    // The file name is built from the sheet's name and race boxes, e.g. "Anonim" and "Człowiek"
    // for the example sheet.
    EXPECT_EQ(ReportProposedFileName(ExampleSheet()), "Anonim-Człowiek.txt");
    EXPECT_EQ(kReportAppended, "Zapis został dodany do pliku.");
}

} // namespace
} // namespace zelmor
