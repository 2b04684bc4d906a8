#include "core/accessible_names.h"

#include "core/layout_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace zelmor::layout {
namespace {

// The names the window gave before the table moved into the core
// (data/control_names.tsv says how the list was made).
std::map<std::string, std::string> Golden()
{
    std::map<std::string, std::string> golden;
    std::ifstream file(ZELMOR_CORE_TEST_DATA "/control_names.tsv");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        golden[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return golden;
}

TEST(AccessibleNames, EveryNameIsAsTheWindowGaveIt)
{
    const std::map<std::string, std::string> golden = Golden();
    ASSERT_EQ(golden.size(), 352u);
    for (const auto& [control, name] : golden)
        EXPECT_EQ(AccessibleName(control), name) << control;
    // Every control of the table is in the list but the three nothing names.
    for (const NamedControl& named : AccessibleNames()) {
        const auto found = golden.find(named.Control);
        if (found == golden.end())
            EXPECT_EQ(named.Name, "") << named.Control;
        else
            EXPECT_EQ(named.Name, found->second) << named.Control;
    }
    EXPECT_EQ(AccessibleNames().size(), 94u * 2 + 20 + 37);
}

struct NameCase {
    const char* control;
    const char* name;
};

class SomeNames : public ::testing::TestWithParam<NameCase> {};

// A few names and why they read so.
TEST_P(SomeNames, ReadAsTheirCaptionsSay) { EXPECT_EQ(AccessibleName(GetParam().control), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(
    Names, SomeNames,
    ::testing::Values(
        NameCase{"TCzytzruchuwarg", "Czytanie z ruchu warg"},  // two lines of a caption
        NameCase{"SJelf", "Języki, star."},                    // a heading before the caption
        NameCase{"TCwsp", "Czytanie i pisanie, wsp."},         // a heading of two lines
        NameCase{"MM", "Obrona Magiczna, M"},                  // two headings, a part of C/M/Z
        NameCase{"EUmierajacy", "Stadia żyw., Umier"},         // parts in the opposite order
        NameCase{"Eszm", "Szyb. marszu [km]"},                 // two captions
        NameCase{"ERzemioslo3", "Rzemiosło 3"},                // a slot's name
        NameCase{"TWlasna2", "Własne umiejętności 2, poziom"}, // its level
        NameCase{"EIloscU", "Umiejętności, Ilość"},            // drawn "Umiejętnośći"
        NameCase{"TZbieranieinf", "Zbieranie informacji"},     // drawn with "jii"
        NameCase{"Eimie", "Imię"},                             // without the colon
        NameCase{"GPdf", "Zapisz kartę postaci jako PDF"},     // a glyph by its tooltip
        NameCase{"BitBtn1", "Ustaw rasę / Resetuj Postać"},    // a caption with a slash
        NameCase{"Label55", ""},                               // a caption names others
        NameCase{"Lplus", ""}, NameCase{"Image1", ""}, NameCase{"Nothing", ""}),
    [](const auto& info) { return std::string(info.param.control); });

} // namespace
} // namespace zelmor::layout
