#include "file_names.h"

#include "character_file.h"
#include "report_file.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor {
namespace {

const QString kData = QStringLiteral(ZELMOR_TEST_DATA);

struct NameCase {
    const char* name;
    std::string eimie, rasa;
    QString proposed; // without the extension
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class Proposal : public ::testing::TestWithParam<NameCase> {};

// Every save dialog proposes a name that stays in the folder it shows; the
// sheet keeps its texts.
TEST_P(Proposal, StaysInTheChosenFolder)
{
    Sheet sheet;
    sheet.Eimie = GetParam().eimie;
    sheet.ERasa = GetParam().rasa;
    const Sheet before = sheet;
    EXPECT_EQ(CharacterFile::ProposedName(sheet), GetParam().proposed + QStringLiteral(".tmr"));
    EXPECT_EQ(ReportProposedName(sheet), GetParam().proposed + QStringLiteral(".txt"));
    EXPECT_EQ(ProposedFileName(sheet, u"pdf"), GetParam().proposed + QStringLiteral(".pdf"));
    EXPECT_EQ(sheet, before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Proposal,
    ::testing::Values(
        NameCase{"Fresh", "Anonim", "Czysta postać", QStringLiteral(u"Anonim-Czysta postać")},
        NameCase{"UpTwoFolders", "../../poza", "Elf", QStringLiteral(".._.._poza-Elf")},
        NameCase{"AbsolutePath", "/home/x/y", "Elf", QStringLiteral("_home_x_y-Elf")},
        NameCase{"SlashInTheRace", "Jan", "a/b", QStringLiteral("Jan-a_b")},
        NameCase{"Backslash", "x\\y", "Elf", QStringLiteral("x_y-Elf")},
        NameCase{"Tab", "Jan\tKowalski", "Elf", QStringLiteral("Jan_Kowalski-Elf")},
        NameCase{"Nul", std::string("Jan\0x", 5), "Elf", QStringLiteral("Jan_x-Elf")},
        NameCase{"LineBreaksAndDelete", "a\r\nb\x1F" "c\x7F", "Elf", QStringLiteral("a__b_c_-Elf")},
        // What only another system forbids stays as typed.
        NameCase{"OtherMarks", "Zbój?*:", "Pół<elf>", QStringLiteral(u"Zbój?*:-Pół<elf>")}),
    [](const auto& info) { return std::string(info.param.name); });

struct FixtureCase {
    const char* file;
    std::string eimie, rasa;
    QString proposed;
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class LoadedNames : public ::testing::TestWithParam<FixtureCase> {};

// A loaded file keeps its name and race exactly; only the proposals change.
TEST_P(LoadedNames, KeepTheirTextsAndProposeSafely)
{
    Sheet sheet;
    AdditionalInfo info;
    ASSERT_EQ(CharacterFile::Load(kData + u'/' + QString::fromUtf8(GetParam().file), sheet, info), std::nullopt);
    EXPECT_EQ(sheet.Eimie, GetParam().eimie);
    EXPECT_EQ(sheet.ERasa, GetParam().rasa);
    EXPECT_EQ(CharacterFile::ProposedName(sheet), GetParam().proposed + QStringLiteral(".tmr"));
    EXPECT_EQ(ReportProposedName(sheet), GetParam().proposed + QStringLiteral(".txt"));
    EXPECT_TRUE(CharacterFile::Write(sheet, info).contains("\r\n" + QByteArray::fromStdString(GetParam().eimie) + "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadedNames,
    ::testing::Values(FixtureCase{"outside-name.tmr", "../../poza", "x\\y", QStringLiteral(".._.._poza-x_y")},
                      FixtureCase{"nul-name.tmr", std::string(".profile\0", 9), "Elf",
                                  QStringLiteral(".profile_-Elf")}),
    [](const auto& info) { return info.index == 0 ? std::string("Outside") : std::string("Nul"); });

} // namespace
} // namespace zelmor
