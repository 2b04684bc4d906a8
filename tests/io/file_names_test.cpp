/*
 * Tests the names proposed by the save dialogs. They are built from the sheet's Eimie and ERasa
 * with a hyphen between, made safe and given an extension. SafeFileName replaces separators,
 * Windows' marks, controls and lone surrogates. It marks device names with "_", drops trailing
 * dots and blanks, and cuts overlong names before the extension. Fixed cases pin exact results,
 * and loaded fixtures show that the sheet's texts survive unchanged. A property test feeds 3189
 * generated names through SafeFileName and ProposedFileName and checks each result with
 * WhyInvalid, a checker kept apart from the code under test.
 */
#include "io/file_names.h"

#include "io/atomic_write.h"
#include "io/character_file.h"
#include "io/report_file.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zelmor {
namespace {

// The folder of the test fixtures, given by the build as the ZELMOR_TEST_DATA macro.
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
    // A copy taken before proposing, to prove that none of the three proposals changes the sheet.
    const Sheet before = sheet;
    // Three ways to propose, each expected to give the same base with its own extension.
    EXPECT_EQ(CharacterFile::ProposedName(sheet), GetParam().proposed + QStringLiteral(".tmr"));
    EXPECT_EQ(ReportProposedName(sheet), GetParam().proposed + QStringLiteral(".txt"));
    EXPECT_EQ(ProposedFileName(sheet, u"pdf"), GetParam().proposed + QStringLiteral(".pdf"));
    EXPECT_EQ(sheet, before);
}

// Slashes become "_" but dots stay, so "../../poza" gives ".._.._poza", which no longer climbs any
// folder. The device mark goes straight after the device, before any blanks, as in "Com1_ .x".
// "CON" alone is no device, since the whole base is "CON-Elf". "Jan. -. ." keeps its dots because
// ".tmr" follows them. 300 "x" with "-Elf" is 304 characters and is cut to 250 before the
// extension.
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
        NameCase{"LineBreaksAndDelete",
                 "a\r\nb\x1F"
                 "c\x7F",
                 "Elf", QStringLiteral("a__b_c_-Elf")},
        // What Windows forbids goes on every system too: the file travels.
        NameCase{"OtherMarks", "Zbój?*:", "Pół<elf>", QStringLiteral(u"Zbój___-Pół_elf_")},
        NameCase{"QuoteAndBar", "\"Kruk\"", "a|b", QStringLiteral("_Kruk_-a_b")},
        NameCase{"DeviceBeforeADot", "nul.x", "Elf", QStringLiteral("nul_.x-Elf")},
        NameCase{"DeviceWithBlanks", "Com1 .x", "Elf", QStringLiteral("Com1_ .x-Elf")},
        NameCase{"DeviceLookAlike", "CON", "Elf", QStringLiteral("CON-Elf")},
        // 300 letters and "-Elf" lose their end; the extension stays.
        NameCase{"Overlong", std::string(300, 'x'), "Elf", QString(250, u'x')},
        NameCase{"TrailingDotsBeforeTheExtension", "Jan. ", ". .", QStringLiteral("Jan. -. .")}),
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
    // Load returns no error text on success. The fixture's file holds the raw texts.
    ASSERT_EQ(CharacterFile::Load(kData + u'/' + QString::fromUtf8(GetParam().file), sheet, info), std::nullopt);
    EXPECT_EQ(sheet.Eimie, GetParam().eimie);
    EXPECT_EQ(sheet.ERasa, GetParam().rasa);
    EXPECT_EQ(CharacterFile::ProposedName(sheet), GetParam().proposed + QStringLiteral(".tmr"));
    EXPECT_EQ(ReportProposedName(sheet), GetParam().proposed + QStringLiteral(".txt"));
    // The written file still carries the name exactly, between CRLF line ends, so only the
    // proposal was made safe.
    EXPECT_TRUE(
        CharacterFile::Write(sheet, info).contains("\r\n" + QByteArray::fromStdString(GetParam().eimie) + "\r\n"));
}

// One fixture climbs two folders and puts a backslash in the race; the other has a name of nine
// bytes ending in a NUL. Cases are named by index.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadedNames,
    ::testing::Values(FixtureCase{"outside-name.tmr", "../../poza", "x\\y", QStringLiteral(".._.._poza-x_y")},
                      FixtureCase{"nul-name.tmr", std::string(".profile\0", 9), "Elf",
                                  QStringLiteral(".profile_-Elf")}),
    [](const auto& info) { return info.index == 0 ? std::string("Outside") : std::string("Nul"); });

struct SafeCase {
    const char* name;
    QString typed, safe;
};

void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.name; }

class Safe : public ::testing::TestWithParam<SafeCase> {};

TEST_P(Safe, IsAValidNameOnEverySystem) { EXPECT_EQ(SafeFileName(GetParam().typed), GetParam().safe); }

const QString kEmoji = QStringLiteral(u"😀"); // two UTF-16 units, four bytes of UTF-8

// Superscript digits and 0 count as device digits. "NUL. ." loses its trailing dots and blanks
// first and then gets its mark. A leading blank makes the base " con", which is no device. The
// cuts are counted in UTF-8 bytes to 254: 125 "ł" is 250 bytes and 62 emoji are 248, both plus
// ".tmr". For "con", 300 blanks and "x", the cut leaves "con" and blanks; the blanks drop, and
// "con" gets its mark.
INSTANTIATE_TEST_SUITE_P(
    Names, Safe,
    ::testing::Values(
        SafeCase{"Plain", QStringLiteral(u"Anonim-Czysta postać.tmr"), QStringLiteral(u"Anonim-Czysta postać.tmr")},
        SafeCase{"WindowsMarks", QStringLiteral("a:b*c?d\"e<f>g|h.txt"), QStringLiteral("a_b_c_d_e_f_g_h.txt")},
        SafeCase{"Separators", QStringLiteral("a/b\\c"), QStringLiteral("a_b_c")},
        SafeCase{"LoneSurrogates", QString(QChar(0xD800)) + u'x' + QChar(0xDC00), QStringLiteral("_x_")},
        SafeCase{"SurrogatePair", kEmoji + QStringLiteral(".tmr"), kEmoji + QStringLiteral(".tmr")},
        // Devices, in any letter case, with or without an extension.
        SafeCase{"Con", QStringLiteral("CON"), QStringLiteral("CON_")},
        SafeCase{"ConTmr", QStringLiteral("con.tmr"), QStringLiteral("con_.tmr")},
        SafeCase{"NulTxt", QStringLiteral("nul.txt"), QStringLiteral("nul_.txt")},
        SafeCase{"PrnTwoDots", QStringLiteral("Prn.a.b"), QStringLiteral("Prn_.a.b")},
        SafeCase{"AuxBlankBeforeTheDot", QStringLiteral("aUx  .tmr"), QStringLiteral("aUx_  .tmr")},
        SafeCase{"Com1", QStringLiteral("com1.tmr"), QStringLiteral("com1_.tmr")},
        SafeCase{"Com9", QStringLiteral("COM9"), QStringLiteral("COM9_")},
        SafeCase{"Com0", QStringLiteral("Com0.pdf"), QStringLiteral("Com0_.pdf")},
        SafeCase{"ComSuperscript", QStringLiteral(u"COM².txt"), QStringLiteral(u"COM²_.txt")},
        SafeCase{"Lpt1", QStringLiteral("lpt1"), QStringLiteral("lpt1_")},
        SafeCase{"Lpt9", QStringLiteral("LpT9.tmr"), QStringLiteral("LpT9_.tmr")},
        SafeCase{"ConOut", QStringLiteral("conout$.txt"), QStringLiteral("conout$_.txt")},
        SafeCase{"DeviceAfterTrailingDots", QStringLiteral("NUL. ."), QStringLiteral("NUL_")},
        // Names that only resemble a device stay.
        SafeCase{"Com10", QStringLiteral("COM10.tmr"), QStringLiteral("COM10.tmr")},
        SafeCase{"Console", QStringLiteral("console.tmr"), QStringLiteral("console.tmr")},
        SafeCase{"Lpt", QStringLiteral("LPT.tmr"), QStringLiteral("LPT.tmr")},
        SafeCase{"DeviceAfterTheDot", QStringLiteral("x.con"), QStringLiteral("x.con")},
        SafeCase{"BlankBeforeTheDevice", QStringLiteral(" con.tmr"), QStringLiteral(" con.tmr")},
        // Trailing dots and blanks go; blanks and dots elsewhere stay.
        SafeCase{"TrailingDot", QStringLiteral("Jan."), QStringLiteral("Jan")},
        SafeCase{"TrailingDotsAndBlanks", QStringLiteral("Jan . . "), QStringLiteral("Jan")},
        SafeCase{"InnerDotsAndBlanks", QStringLiteral(" Jan . x"), QStringLiteral(" Jan . x")},
        SafeCase{"OnlyDots", QStringLiteral(".."), QStringLiteral("_")},
        SafeCase{"OnlyBlanks", QStringLiteral("   "), QStringLiteral("_")},
        SafeCase{"Empty", QString(), QStringLiteral("_")},
        // Overlong: the end before the extension goes, never half a character.
        SafeCase{"Exactly254", QString(250, u'x') + QStringLiteral(".tmr"),
                 QString(250, u'x') + QStringLiteral(".tmr")},
        SafeCase{"Of255", QString(251, u'x') + QStringLiteral(".tmr"), QString(250, u'x') + QStringLiteral(".tmr")},
        SafeCase{"PolishLetters", QString(200, QChar(u'ł')) + QStringLiteral(".tmr"),
                 QString(125, QChar(u'ł')) + QStringLiteral(".tmr")},
        SafeCase{"Pairs", kEmoji.repeated(100) + QStringLiteral(".tmr"), kEmoji.repeated(62) + QStringLiteral(".tmr")},
        SafeCase{"LongExtension", QStringLiteral("a.") + QString(300, u'x'), QStringLiteral("a.") + QString(252, u'x')},
        SafeCase{"DotsAtTheCut", QString(250, u'x') + QString(20, u'.'), QString(250, u'x')},
        SafeCase{"DeviceAtTheCut", QStringLiteral("con") + QString(300, u' ') + u'x', QStringLiteral("con_")},
        SafeCase{"DeviceBeforeALongExtension", QStringLiteral("CON.") + QString(300, u'y'),
                 QStringLiteral("CON_.") + QString(250, u'y')}),
    [](const auto& info) { return std::string(info.param.name); });

// Why Windows (or Linux) would refuse the name, or nothing when both take it:
// Microsoft's file naming rules and Linux's 255 bytes, written out again here
// rather than taken from the code under test.
std::string WhyInvalid(const QString& name)
{
    if (name.isEmpty())
        return "empty";
    // Both the UTF-8 bytes and the UTF-16 units are checked against 255, so a long run of two-byte
    // letters fails as well.
    if (name.toUtf8().size() > 255 || name.size() > 255)
        return "longer than 255";
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // Controls below 32, DEL and the nine marks Windows refuses.
        if (c.unicode() < 32 || c.unicode() == 127 || QStringView(u"<>:\"/\\|?*").contains(c))
            return "character " + std::to_string(c.unicode()) + " at " + std::to_string(i);
        // A high surrogate needs a low one right after it, and a low one needs a high one right
        // before it; anything else is lone.
        if (c.isSurrogate() && !(c.isHighSurrogate() ? i + 1 < name.size() && name[i + 1].isLowSurrogate()
                                                     : i > 0 && name[i - 1].isHighSurrogate()))
            return "lone surrogate at " + std::to_string(i);
    }
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return "ends with a dot or blank";
    // The device test looks at the text before the first dot, with the blanks before that dot
    // trimmed and letters upper-cased. "Nul .txt" becomes "NUL".
    QString base = name.section(u'.', 0, 0);
    while (base.endsWith(u' '))
        base.chop(1);
    base = base.toUpper();
    static const QStringList kDevices = [] {
        QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
                            QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        // Digits 0 to 9 and the superscripts ¹²³, thirteen each for COM and LPT, so COM10 is not
        // on the list.
        for (const QChar digit : QStringView(u"0123456789¹²³"))
            devices << QStringLiteral("COM") + digit << QStringLiteral("LPT") + digit;
        return devices;
    }();
    if (kDevices.contains(base))
        return "the device " + base.toStdString();
    // An empty string means both systems take the name, and the tests compare against "".
    return {};
}

// Hostile names: every device in three letter cases with and without
// extensions and blanks, and random strings of pieces chosen to hurt
// (separators, Windows' marks, controls, dots, blanks, halves of surrogate
// pairs, devices), some long enough to be cut.
QStringList HostileNames()
{
    QStringList names;
    // Nine devices times seven tails times three letter cases gives 189 names, some of them equal,
    // since a device may already be upper or lower case.
    const QStringList devices{QStringLiteral("con"),  QStringLiteral("PRN"),   QStringLiteral("Aux"),
                              QStringLiteral("nUl"),  QStringLiteral("com1"),  QStringLiteral("COM9"),
                              QStringLiteral("Lpt5"), QStringLiteral(u"lpt³"), QStringLiteral("CONIN$")};
    const QStringList tails{QString(),
                            QStringLiteral(".tmr"),
                            QStringLiteral(" .txt"),
                            QStringLiteral("."),
                            QStringLiteral("  "),
                            QStringLiteral(". ."),
                            QStringLiteral(".a.b")};
    for (const QString& device : devices)
        for (const QString& tail : tails)
            names << device + tail << device.toUpper() + tail << device.toLower() + tail;

    // Pieces that each break a rule when placed badly. The runs of 40 "z" and 30 "ż" push long
    // names past the cut.
    const QStringList pieces{
        QStringLiteral("con"),      QStringLiteral("NUL"),  QStringLiteral("com2"),  QStringLiteral("."),
        QStringLiteral(" "),        QStringLiteral(".."),   QStringLiteral("/"),     QStringLiteral("\\"),
        QStringLiteral(":"),        QStringLiteral("*"),    QStringLiteral("?"),     QStringLiteral("\""),
        QStringLiteral("<"),        QStringLiteral(">"),    QStringLiteral("|"),     QStringLiteral("\t"),
        QString(QChar(0)),          QString(QChar(0x7F)),   QStringLiteral(u"ł"),    kEmoji,
        QString(QChar(0xD83D)),     QString(QChar(0xDE00)), QStringLiteral("x"),     QStringLiteral("a.b"),
        QStringLiteral(u"Pół-elf"), QString(40, u'z'),      QString(30, QChar(u'ż'))};
    std::minstd_rand random(20); // fixed: the same names on every run
    for (int n = 0; n < 3000; ++n) {
        QString name;
        // Even rounds take up to 8 pieces, which makes short names full of edge cases. Odd rounds
        // take up to 60, many long enough to be cut.
        const int count = std::uniform_int_distribution(0, n % 2 == 0 ? 8 : 60)(random);
        for (int k = 0; k < count; ++k)
            name += pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(random)];
        names << name;
    }
    return names;
}

// No proposal, for any typed name and race, is a name Windows or Linux would
// refuse, and every proposal keeps its extension.
TEST(SafeProperty, NoHostileNameGivesAnInvalidName)
{
    const QStringList names = HostileNames();
    for (const QString& typed : names)
        ASSERT_EQ(WhyInvalid(SafeFileName(typed)), "") << "from " << typed.toStdString();

    for (qsizetype i = 0; i < names.size(); ++i) {
        Sheet sheet;
        sheet.Eimie = names[i].toStdString();
        // Each name is paired with the one from the other end of the list as its race, so every
        // name is tried both as name and as race.
        sheet.ERasa = names[names.size() - 1 - i].toStdString();
        for (const char16_t* extension : {u"tmr", u"txt", u"pdf"}) {
            const QString proposed = ProposedFileName(sheet, extension);
            ASSERT_EQ(WhyInvalid(proposed), "") << proposed.toStdString();
            ASSERT_TRUE(proposed.endsWith(u'.' + QString::fromUtf16(extension))) << proposed.toStdString();
        }
    }
}

// The checker itself refuses what it should, so that the property above
// means something.
TEST(SafeProperty, TheCheckerRefusesInvalidNames)
{
    // Each of these breaks exactly one rule: empty, too long in units or in bytes, a mark, a
    // control, a trailing dot or blank, or a device.
    for (const QString& invalid :
         {QString(), QString(256, u'x'), QString(128, QChar(u'ł')), QStringLiteral("a?b"), QStringLiteral("a\tb"),
          QStringLiteral("a."), QStringLiteral("a "), QStringLiteral("con"), QStringLiteral("Nul .txt"),
          QStringLiteral(u"com¹.tmr"), QStringLiteral("lpt0"), QString(QChar(0xDC00))})
        EXPECT_NE(WhyInvalid(invalid), "") << invalid.toStdString();
    // The limits themselves: 255 units pass, and a marked device passes.
    EXPECT_EQ(WhyInvalid(QString(255, u'x')), "");
    EXPECT_EQ(WhyInvalid(QStringLiteral("con_.tmr")), "");
}

#ifdef _WIN32
// Windows itself takes the proposals as they are: each is made as a file in
// an empty folder and is found there under the very name.
TEST(SafeProperty, WindowsMakesTheProposalsAsTheyAre)
{
    const QStringList names = HostileNames();
    // Every eleventh name, about three hundred files, keeps the run short on a real file system.
    for (qsizetype i = 0; i < names.size(); i += 11) {
        QTemporaryDir dir;
        Sheet sheet;
        sheet.Eimie = names[i].toStdString();
        sheet.ERasa = names[names.size() - 1 - i].toStdString();
        const QString proposed = ProposedFileName(sheet, u"tmr");
        ASSERT_EQ(WriteAtomically(dir.filePath(proposed), "x"), std::nullopt) << proposed.toStdString();
        // Exactly one entry under the proposed name shows that Windows neither altered nor dropped
        // the name, and that no temporary was left.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{proposed})
            << proposed.toStdString();
    }
}
#endif

// Windows opens its devices whatever folder stands before the name.
TEST(NamesWindowsDevice, LastNameOnly)
{
    // Both separators count, and a blank before the dot or a superscript digit still names a
    // device.
    for (const char16_t* device : {u"CON", u"c:\\postacie\\nul.tmr", u"/tmp/Com1 .txt", u"LPT\u00B9", u"a/aux"})
        EXPECT_TRUE(NamesWindowsDevice(QString::fromUtf16(device))) << QString::fromUtf16(device).toStdString();
    // A device as a folder, COM10, a longer name, a marked device, an empty path, and a path
    // ending in a separator name none.
    for (const char16_t* file : {u"con/x.tmr", u"COM10", u"conx.tmr", u"nul_.tmr", u"", u"postacie\\"})
        EXPECT_FALSE(NamesWindowsDevice(QString::fromUtf16(file))) << QString::fromUtf16(file).toStdString();
}

} // namespace
} // namespace zelmor
