/*
 * Tests for ParseCommandLine and ExitStatus, with each argument list prefixed by a program name.
 * Three parameterised suites check the window run (mode, file and message), the report and PDF
 * runs (file order, output and exit status) and the --skala zoom step. Two plain tests check the
 * Polish help text and the exit status of each mode. Each suite tables its cases and runs one body
 * over all of them, so a new rule usually needs only a new row.
 */
#include "app/command_line.h"

#include "version.h"

#include <gtest/gtest.h>

namespace zelmor {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Case {
    const char* name;
    // The program name is not included here: the test body prepends "zelmor" itself, so these are
    // exactly the user's words.
    QStringList arguments; // after the program's own
    Mode mode;
    QString file;
    // Checked with contains rather than equality, so a case pins one line of a longer message and
    // survives changes to the rest.
    QString inMessage; // a part the message must hold
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, DecidesModeFileAndMessage)
{
    const Case& c = GetParam();
    // The parser is given a full argv, so it must skip its first entry; "zelmor" here is never
    // taken as a file.
    const CommandLine line = ParseCommandLine(QStringList{u"zelmor"_s} + c.arguments);
    EXPECT_EQ(line.Mode, c.mode);
    EXPECT_EQ(line.File, c.file);
    EXPECT_TRUE(line.Message.contains(c.inMessage)) << line.Message.toStdString();
    // A window run carries no message, and each Help, Version or Error case must produce one,
    // which is what the program prints before exiting.
    EXPECT_EQ(line.Mode == Mode::Window, line.Message.isEmpty());
}

// Version output is the program name, the build's version string and a line end, so this follows
// the version constant without edits.
const QString kVersionLine = u"Zelmor "_s + QLatin1StringView(kVersion) + u'\n';

// The lambda names each generated test after Case::name, so every name must be unique and made
// only of letters, digits or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        Case{"None", {}, Mode::Window, {}, {}}, Case{"OneFile", {u"postać.tmr"_s}, Mode::Window, u"postać.tmr"_s, {}},
        Case{"FileAfterDoubleDash", {u"--"_s, u"--help"_s}, Mode::Window, u"--help"_s, {}},
        Case{"HelpLong", {u"--help"_s}, Mode::Help, {}, u"Użycie: zelmor [opcje] [PLIK]\n"_s},
        Case{"HelpShort",
             {u"-h"_s, u"postac.tmr"_s},
             Mode::Help,
             {},
             u"  PLIK               Plik postaci (.tmr) do wczytania po uruchomieniu; "
             u"z --raport i --pdf jeden lub więcej.\n"_s},
        Case{"VersionLong", {u"--version"_s}, Mode::Version, {}, kVersionLine},
        Case{"VersionShort", {u"-v"_s}, Mode::Version, {}, kVersionLine},
        Case{"HelpBeforeVersion", {u"--version"_s, u"--help"_s}, Mode::Help, {}, u"Opcje:\n"_s},
        Case{"UnknownOption", {u"--druk"_s, u"a.tmr"_s}, Mode::Error, {}, u"Nieznana opcja: druk\n"_s},
        Case{"ValueOnAFlag",
             {u"--help=tak"_s},
             Mode::Error,
             {},
             u"Opcja --help nie przyjmuje wartości.\nPomoc: zelmor --help\n"_s},
        Case{"NoValueAtTheEnd", {u"a.tmr"_s, u"--pdf"_s}, Mode::Error, {}, u"Po opcji --pdf podaj WYJSCIE.pdf.\n"_s},
        Case{"TwoFiles",
             {u"a.tmr"_s, u"b.tmr"_s},
             Mode::Error,
             {},
             u"Program otwiera jeden plik postaci, podano: 2.\n"_s}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The runs without the window: which one, its files in order and its output.
struct BatchCase {
    const char* name;
    QStringList arguments;
    Mode mode;
    QStringList files;
    QString output;
    QString inMessage;
};

class BatchCommandLineTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchCommandLineTest, DecidesModeFilesAndOutput)
{
    const BatchCase& c = GetParam();
    const CommandLine line = ParseCommandLine(QStringList{u"zelmor"_s} + c.arguments);
    EXPECT_EQ(line.Mode, c.mode);
    EXPECT_EQ(line.Files, c.files);
    EXPECT_EQ(line.Output, c.output);
    EXPECT_TRUE(line.Message.contains(c.inMessage)) << line.Message.toStdString();
    // Only Error maps to 2; the Report, Pdf and Help rows here all expect 0, whatever the files
    // turn out to hold later.
    EXPECT_EQ(ExitStatus(line.Mode), c.mode == Mode::Error ? 2 : 0);
}

// The rows fix the PDF output rules: the value follows --pdf as the next argument or after "=", it
// must end in ".pdf" in any letter case (KARTA.PDF and karta.Pdf pass, kartapdf fails), "--" is
// not taken as its value, and a second --pdf is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BatchCommandLineTest,
    ::testing::Values(
        BatchCase{"Raport", {u"--raport"_s, u"a.tmr"_s, u"b.tmr"_s}, Mode::Report, {u"a.tmr"_s, u"b.tmr"_s}, {}, {}},
        BatchCase{"RaportAfterFiles", {u"a.tmr"_s, u"--raport"_s}, Mode::Report, {u"a.tmr"_s}, {}, {}},
        BatchCase{"Pdf",
                  {u"--pdf"_s, u"karty.pdf"_s, u"a.tmr"_s, u"b.tmr"_s},
                  Mode::Pdf,
                  {u"a.tmr"_s, u"b.tmr"_s},
                  u"karty.pdf"_s,
                  {}},
        BatchCase{"PdfWithEquals", {u"--pdf=karty.pdf"_s, u"a.tmr"_s}, Mode::Pdf, {u"a.tmr"_s}, u"karty.pdf"_s, {}},
        BatchCase{"RaportWithoutFiles",
                  {u"--raport"_s},
                  Mode::Error,
                  {},
                  {},
                  u"Podaj co najmniej jeden plik postaci (.tmr).\n"_s},
        BatchCase{"PdfWithoutFiles",
                  {u"--pdf"_s, u"karty.pdf"_s},
                  Mode::Error,
                  {},
                  {},
                  u"Podaj co najmniej jeden plik postaci (.tmr).\n"_s},
        BatchCase{"PdfWithoutOutput", {u"--pdf"_s}, Mode::Error, {}, {}, u"Pomoc: zelmor --help\n"_s},
        BatchCase{
            "PdfEmptyOutput", {u"--pdf="_s, u"a.tmr"_s}, Mode::Error, {}, {}, u"Podaj nazwę pliku PDF po --pdf.\n"_s},
        BatchCase{"BothModes",
                  {u"--raport"_s, u"--pdf"_s, u"k.pdf"_s, u"a.tmr"_s},
                  Mode::Error,
                  {},
                  {},
                  u"Opcji --raport i --pdf nie można podać razem.\n"_s},
        BatchCase{"HelpWins", {u"--raport"_s, u"--help"_s}, Mode::Help, {}, {}, u"Użycie: zelmor"_s},
        // The output must be a PDF by its name: a character file given there
        // (its name forgotten) would be overwritten.
        BatchCase{
            "PdfOutputForgotten",
            {u"--pdf"_s, u"postac.tmr"_s, u"inna.tmr"_s},
            Mode::Error,
            {},
            {},
            u"Plik po --pdf musi mieć rozszerzenie .pdf, a podano „postac.tmr” (czy pominięto nazwę pliku PDF?).\n"_s},
        BatchCase{"PdfDoubleDash", {u"--pdf"_s, u"--"_s, u"a.tmr"_s}, Mode::Error, {}, {}, u"a podano „--”"_s},
        BatchCase{"PdfTwice",
                  {u"--pdf"_s, u"x.pdf"_s, u"--pdf"_s, u"y.pdf"_s, u"a.tmr"_s},
                  Mode::Error,
                  {},
                  {},
                  u"Opcję --pdf można podać tylko raz.\nPomoc: zelmor --help\n"_s},
        BatchCase{
            "PdfUpperCase", {u"--pdf"_s, u"KARTA.PDF"_s, u"a.tmr"_s}, Mode::Pdf, {u"a.tmr"_s}, u"KARTA.PDF"_s, {}},
        BatchCase{"PdfMixedCase", {u"--pdf=karta.Pdf"_s, u"a.tmr"_s}, Mode::Pdf, {u"a.tmr"_s}, u"karta.Pdf"_s, {}},
        BatchCase{"PdfNoDot", {u"--pdf"_s, u"kartapdf"_s, u"a.tmr"_s}, Mode::Error, {}, {}, u"a podano „kartapdf”"_s}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

struct ZoomCase {
    const char* name;
    QStringList arguments;
    // A zoom of 0 means the case expects a refusal, since 0 is never a valid step.
    int zoom; // 0: refused
};

class CommandLineZoom : public ::testing::TestWithParam<ZoomCase> {};

// --skala starts the window at a zoom step; anything else is refused with a
// message that names the steps, before any window exists.
TEST_P(CommandLineZoom, TakesAZoomStepAndRefusesTheRest)
{
    const ZoomCase& c = GetParam();
    const CommandLine line = ParseCommandLine(QStringList{u"zelmor"_s} + c.arguments);
    // In a refusal the Zoom field is not checked, so the parser may leave any value there.
    if (c.zoom == 0) {
        EXPECT_EQ(line.Mode, Mode::Error);
        EXPECT_TRUE(line.Message.startsWith(u"Nieprawidłowa skala „"_s)) << line.Message.toStdString();
        // This list has to match the steps the parser accepts; adding a step means changing this
        // text and the rows below.
        EXPECT_TRUE(line.Message.contains(u"podaj jedną z wartości 100, 125, 150, 175, 200, 250, 300.\n"_s))
            << line.Message.toStdString();
        EXPECT_EQ(ExitStatus(line.Mode), 2);
        // Returns before the Window checks, since an Error run has no zoom to compare.
        return;
    }
    EXPECT_EQ(line.Mode, Mode::Window);
    EXPECT_EQ(line.Zoom, c.zoom);
}

// With no --skala the zoom is 100. A trailing "%" is removed ("125%" gives 125), but "150.0", 140,
// 50, a word and an empty value after "=" are all refused.
INSTANTIATE_TEST_SUITE_P(
    Zoom, CommandLineZoom,
    ::testing::Values(
        ZoomCase{"NoneIs100", {}, 100}, ZoomCase{"Step150", {u"--skala"_s, u"150"_s}, 150},
        ZoomCase{"WithEquals", {u"--skala=300"_s}, 300}, ZoomCase{"WithPercent", {u"--skala"_s, u"125%"_s}, 125},
        ZoomCase{"WithAFile", {u"--skala"_s, u"200"_s, u"a.tmr"_s}, 200},
        ZoomCase{"NoStep", {u"--skala"_s, u"140"_s}, 0}, ZoomCase{"BelowTheSteps", {u"--skala"_s, u"50"_s}, 0},
        ZoomCase{"NotANumber", {u"--skala"_s, u"duża"_s}, 0}, ZoomCase{"Empty", {u"--skala="_s}, 0},
        ZoomCase{"Fraction", {u"--skala"_s, u"150.0"_s}, 0}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

// Each expected line contains the exact column padding of the help text, so realigning the options
// breaks these checks.
TEST(CommandLineHelp, ListsEveryOptionInPolish)
{
    const QString help = ParseCommandLine({u"zelmor"_s, u"--help"_s}).Message;
    EXPECT_TRUE(help.contains(u"  -h, --help         Pokazuje tę pomoc i kończy.\n"_s)) << help.toStdString();
    EXPECT_TRUE(help.contains(u"  -v, --version      Pokazuje wersję programu i kończy.\n"_s)) << help.toStdString();
    EXPECT_TRUE(help.contains(u"       zelmor --raport PLIK...\n       zelmor --pdf WYJSCIE.pdf PLIK...\n"_s))
        << help.toStdString();
    EXPECT_TRUE(help.contains(u"  --pdf WYJSCIE.pdf  Zapisuje kartę i raport każdego PLIKU w jednym pliku PDF"_s))
        << help.toStdString();
    // Guards against the parser's built-in English usage text appearing in place of the program's
    // own Polish text.
    EXPECT_FALSE(help.contains(u"Usage"_s));
}

// Error gives 2, so a script can tell a bad command line apart from a run that reads files and
// fails, and Help and Version end with 0.
TEST(CommandLineExit, ErrorsEndWithTwoTextsWithZero)
{
    EXPECT_EQ(ExitStatus(Mode::Error), 2);
    EXPECT_EQ(ExitStatus(Mode::Help), 0);
    EXPECT_EQ(ExitStatus(Mode::Version), 0);
}

} // namespace
} // namespace zelmor
