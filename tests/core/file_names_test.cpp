/*
 * Tests SafeFileName, which turns a proposed name into one that stays a single file in the folder.
 * Reserved marks, separators and control bytes become underscores. Bytes that are not UTF-8 become
 * U+FFFD. Windows device names get an underscore after their stem. Trailing dots and blanks are
 * removed, and a name left empty becomes "_". Length is limited to 254 UTF-8 bytes, cut at whole
 * characters. An extension of up to sixteen UTF-16 units, counting its dot, is kept while the stem
 * is cut; otherwise the whole name is cut from its end.
 */
#include "core/file_names.h"

#include "repeated_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor {
namespace {

// Four UTF-8 bytes that the cases below count as one surrogate pair in UTF-16.
const std::string kEmoji = "\xF0\x9F\x98\x80";

struct SafeCase {
    const char* name;
    std::string given;
    std::string safe;
};

class SafeNames : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeNames, StayInTheFolderOnEverySystem) { EXPECT_EQ(SafeFileName(GetParam().given), GetParam().safe); }

// The length cases trace the byte limit. 200 two-byte letters keep 125, since 250 bytes plus
// ".tmr" make 254. 100 emoji keep 62, since 248 plus 4 make 252 and a 63rd would make 256. In
// ExtensionOfPairs, 224 + 1 + 28 + 1 = 254 bytes. Device names are matched up to the first dot and
// without blanks, so COM10, COM½ and x.con stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeNames,
    ::testing::Values(
        SafeCase{"Plain", "Anonim-Czysta postać.tmr", "Anonim-Czysta postać.tmr"},
        SafeCase{"WindowsMarks", "a:b*c?d\"e<f>g|h.txt", "a_b_c_d_e_f_g_h.txt"},
        SafeCase{"Separators", "../a/b\\c", ".._a_b_c"},
        SafeCase{"Controls", std::string("a\0b\x01\x1F\x7F\x80", 7), "a_b___\xEF\xBF\xBD"},
        SafeCase{"NotUtf8", "x\xE4\xB8y", "x\xEF\xBF\xBD\xEF\xBF\xBDy"},
        SafeCase{"C1Control", "a\xC2\x81", "a\xC2\x81"}, SafeCase{"Con", "CON", "CON_"},
        SafeCase{"AuxBlankBeforeTheDot", "aUx  .tmr", "aUx_  .tmr"}, SafeCase{"Com0", "Com0.pdf", "Com0_.pdf"},
        SafeCase{"ComSuperscript", "COM².txt", "COM²_.txt"}, SafeCase{"LptSuperscript", "lpt¹", "lpt¹_"},
        SafeCase{"ConOut", "conout$.txt", "conout$_.txt"}, SafeCase{"DeviceAfterTrailingDots", "NUL. .", "NUL_"},
        SafeCase{"Com10", "COM10.tmr", "COM10.tmr"}, SafeCase{"ComOtherMark", "COM½", "COM½"},
        SafeCase{"DeviceAfterTheDot", "x.con", "x.con"}, SafeCase{"TrailingDotsAndBlanks", "Jan . . ", "Jan"},
        SafeCase{"OnlyDots", "..", "_"}, SafeCase{"Empty", "", "_"},
        SafeCase{"Exactly254", std::string(250, 'x') + ".tmr", std::string(250, 'x') + ".tmr"},
        SafeCase{"Of255", std::string(251, 'x') + ".tmr", std::string(250, 'x') + ".tmr"},
        SafeCase{"PolishLetters", Repeated("ł", 200) + ".tmr", Repeated("ł", 125) + ".tmr"},
        SafeCase{"Pairs", Repeated(kEmoji, 100) + ".tmr", Repeated(kEmoji, 62) + ".tmr"},
        SafeCase{"LongExtension", "a." + std::string(300, 'x'), "a." + std::string(252, 'x')},
        // Sixteen UTF-16 units with the dot: eight pairs would be seventeen.
        SafeCase{"ExtensionOfPairs", std::string(300, 'x') + "." + Repeated(kEmoji, 7) + "a",
                 std::string(224, 'x') + "." + Repeated(kEmoji, 7) + "a"},
        SafeCase{"ExtensionTooLong", std::string(300, 'x') + "." + Repeated(kEmoji, 8), std::string(254, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the last path component counts, after either separator, so a device-named folder does not
// make a device, and "console" is no device.
TEST(FileNames, DevicesWhateverTheFolder)
{
    EXPECT_TRUE(NamesWindowsDevice("C:\\folder\\con.txt"));
    EXPECT_TRUE(NamesWindowsDevice("/tmp/x/LPT3"));
    EXPECT_TRUE(NamesWindowsDevice("nul"));
    EXPECT_FALSE(NamesWindowsDevice("con/x.txt"));
    EXPECT_FALSE(NamesWindowsDevice("/tmp/console"));
}

// The name and race are joined by a hyphen before cleaning, so "con" becomes the stem "con-",
// which is no device.
TEST(FileNames, ProposedFromTheNameAndTheRace)
{
    Sheet sheet;
    sheet.Eimie = "../Łucja";
    sheet.ERasa = "Elf %1";
    EXPECT_EQ(ProposedFileName(sheet, "tmr"), ".._Łucja-Elf %1.tmr");
    sheet.Eimie = "con";
    sheet.ERasa = "";
    EXPECT_EQ(ProposedFileName(sheet, "pdf"), "con-.pdf");
}

} // namespace
} // namespace zelmor
