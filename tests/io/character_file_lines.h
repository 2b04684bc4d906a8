#pragma once
// What the character file's tests share: the file as lines, the fresh file,
// the file's order of the numbered spinners and slot names, two characters
// to save and load, and a scratch folder. Portable: the tests that take
// rights, limits and devices away include file_faults.h themselves.
#include "file_bytes.h"
#include "qt_printers.h"
#include "checks/sheet_difference.h"
#include "io/character_file.h"
#include "model/race.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zelmor::test {

using S = Sheet;
inline constexpr auto Up = Direction::Up;

using FileLines = std::vector<QByteArray>;

// A file written by the program: every line ends with CR LF.
inline FileLines Split(const QByteArray& bytes)
{
    FileLines lines;
    qsizetype start = 0;
    for (qsizetype end; (end = bytes.indexOf("\r\n", start)) >= 0; start = end + 2)
        lines.push_back(bytes.mid(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
    return lines;
}

inline QByteArray Join(const FileLines& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Line n, counted from 1.
inline QByteArray& LineOf(FileLines& lines, int n) { return lines.at(static_cast<size_t>(n - 1)); }

// The three marker lines, as Windows-1250 bytes.
// clang-format off
inline const QByteArray kMarker311("Plik wersja 1.4, kopatybilny z 1.3");
inline const QByteArray kMarker312("Jednak tylko 1.4 obs\xB3" "uguje wymuszenie niewrodzono\x9C" "ci umiej\xEA"
                            "tno\x9C" "ci");
inline const QByteArray kMarker396("Pliki w wersji 1.4+");
// clang-format on

// The file of the fresh sheet, line by line.
inline FileLines FreshLines()
{
    FileLines lines;
    // clang-format off
    const auto add = [&](int count, const QByteArray& value) { lines.insert(lines.end(), count, value); };
    add(9, "1");   // Min of the traits
    add(83, "0");  // Min of the skills
    add(92, "4");  // Max
    add(9, "1");   // levels of the traits
    add(83, "0");  // levels of the skills
    add(20, "");   // slot names
    add(1, "0");   // BonusPW
    add(2, "35");  // SPunkty, PunktyCech
    add(1, "26");  // PozostaloCech
    add(4, "0");   // BonusWrodzonych, PunktyWrodzone, LPunc, Lplus
    add(1, "Czysta posta\xE6");
    add(1, "3");   // IloscUm
    add(1, "");    // EProfesja
    add(1, "Anonim");
    add(1, "21");  // EUmiejetnosci
    add(1, "3");   // EIloscU
    add(1, kMarker311);
    add(1, kMarker312);
    add(83, "0");  // Tag
    add(1, kMarker396);
    add(3, "0");   // Manewry, memo count, CDolacz
    // clang-format on
    return lines;
}

// The ninety-two numbered spinners in the file's order, by name; written out
// here again so that the program's own table is checked against it.
// clang-format off
inline constexpr std::array<const char*, 92> kFileOrder{
    "SKondycja", "SPoruszanie", "SSila", "SZmysly", "SZrecznosc", "SZwinnosc", "SIntelekt",
    "SOglada", "SWola", "SPlywanie", "SWigor", "SGornictwo", "SCzytzruchuwarg", "SEmpatia",
    "SNasluchiwanie", "SPolowanie", "SPrzeszukiwanie", "SRzucanie", "SSposzczeg", "SStrzelanie",
    "STortury", "STropienie", "SUnik", "SWidzwciem", "SCharaktryzacja", "SFalszowanie",
    "SModlitwy", "SMagia", "SRzezanie", "SWalkabronia", "SWalkawrecz", "SWlamywanie",
    "SUnieszkod", "SZnaki", "SAkrobatyka", "SGibkosc", "SJezdziectwo", "SPowozenie",
    "SRyboustwo", "SSkradanie", "SWspinaczka", "SAlchemia", "SAstrologia", "SCwsp", "SCelf",
    "SCkras", "SEkonomia", "SHazard", "SGeografia", "SSzacowanie", "STaktyka", "SUzdrawianie",
    "SZbieranieinf", "SZeglarstwo", "SDowodzenie", "SDyplomacja", "SEtykieta", "SPrzemiawianie",
    "SZastraszanie", "SDociekliwosc", "SKoncentracja", "SKupiectwo", "SPrzenikliwosc",
    "SSzelmostwo", "SZimna", "SPrzekupstwo", "SCwaniactwo", "SJwsp", "SJelf", "SJkras",
    "SPrzetrwanie", "SRozmawianie", "SWiedza1", "SWiedza2", "SWiedza3", "SWiedza4",
    "SRzemioslo1", "SRzemioslo2", "SRzemioslo3", "SRzemioslo4", "SSztuka1", "SSztuka2",
    "SSztuka3", "SSztuka4", "SWystepy1", "SWystepy2", "SWystepy3", "SWystepy4", "SWlasna1",
    "SWlasna2", "SWlasna3", "SWlasna4"};
// clang-format on

inline Spinner& Numbered(Sheet& sheet, int number)
{
    return sheet.*Sheet::Find(kFileOrder.at(static_cast<size_t>(number - 1)))->Member;
}

// The slot-name lines 277 to 296, in the file's group order.
// clang-format off
inline const std::array<std::pair<const char*, std::string Sheet::*>, 20> kSlotNameLines{{
    {"EWystepy1", &S::EWystepy1}, {"EWystepy2", &S::EWystepy2}, {"EWystepy3", &S::EWystepy3},
    {"EWystepy4", &S::EWystepy4}, {"EWiedza1", &S::EWiedza1}, {"EWiedza2", &S::EWiedza2},
    {"EWiedza3", &S::EWiedza3}, {"EWiedza4", &S::EWiedza4}, {"EWlasna1", &S::EWlasna1},
    {"EWlasna2", &S::EWlasna2}, {"EWlasna3", &S::EWlasna3}, {"EWlasna4", &S::EWlasna4},
    {"ESztuka1", &S::ESztuka1}, {"ESztuka2", &S::ESztuka2}, {"ESztuka3", &S::ESztuka3},
    {"ESztuka4", &S::ESztuka4}, {"ERzemioslo1", &S::ERzemioslo1},
    {"ERzemioslo2", &S::ERzemioslo2}, {"ERzemioslo3", &S::ERzemioslo3},
    {"ERzemioslo4", &S::ERzemioslo4},
}};
// clang-format on

// Every member of the sheet; a failure names the first that differs.
inline void ExpectSameSheet(const Sheet& actual, const Sheet& expected)
{
    EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected);
}

// What a loaded character must show: the saved one with its derived boxes
// fully recomputed and the profession box locked.
inline Sheet AsLoaded(Sheet saved)
{
    saved.FullRecomputation();
    saved.LockProfession();
    return saved;
}

// --- characters ---

inline void Steps(Sheet& sheet, Spinner Sheet::*spinner, int times)
{
    for (int i = 0; i < times; ++i)
        sheet.UserStep(spinner, Up);
}

// A human with the innate pool spent and more, Polish names and notes, a
// forced-non-innate mark and Manewry above 0.
inline std::pair<Sheet, AdditionalInfo> Human()
{
    Sheet sheet;
    AdditionalInfo info;
    RaceChoice human{.ItemIndex = 0, .Text = "Człowiek"};
    ResetCharacter(sheet, info, human);
    Steps(sheet, &S::SJwsp, 1);        // 3 from the pool
    Steps(sheet, &S::SWalkabronia, 1); // the pool's last 2
    Steps(sheet, &S::SUnik, 2);        // 2 + 3 skill points
    Steps(sheet, &S::SSila, 2);
    Steps(sheet, &S::SIntelekt, 1);
    Steps(sheet, &S::SMagia, 2);
    Steps(sheet, &S::SWiedza2, 1);
    Steps(sheet, &S::SManewry, 3);
    sheet.Release(&S::SMagia);
    sheet.SNasluchiwanie.Tag = 1;
    sheet.EWiedza2 = "Dzieje Żmudzi";
    sheet.ESztuka3 = "Śpiew żałobny";
    sheet.EWystepy4 = "Żonglerka";
    sheet.EWlasna1 = "Łucznictwo konne";
    sheet.ERzemioslo2 = "Garncarstwo";
    sheet.Eimie = "Zdzisław";
    sheet.EProfesja = "Łowca";
    sheet.CProfesja = true;
    sheet.ProfessionTicked();
    info.MInfo = {"Urodzony w Gnieźnie", "Zażółć gęślą jaźń", "ŻÓŁW ŚPI"};
    info.CDolacz = true;
    return {sheet, info};
}

// Another character, as a load finds the sheet: an elf with levels above 4,
// a mark, Manewry and notes of its own.
inline std::pair<Sheet, AdditionalInfo> Elf()
{
    Sheet sheet;
    AdditionalInfo info;
    RaceChoice elf{.ItemIndex = 2, .Text = "Elf", .CZezwalaj = true};
    ResetCharacter(sheet, info, elf);
    Steps(sheet, &S::SZwinnosc, 4);
    Steps(sheet, &S::SStrzelanie, 5);
    Steps(sheet, &S::SManewry, 7);
    sheet.SAlchemia.Tag = 5;
    sheet.Eimie = "Jan";
    info.MInfo = {"stara notatka", "druga"};
    info.CDolacz = true;
    return {sheet, info};
}

// Reads bytes into a copy of a character; the copy, the notes and the result.
struct Loaded {
    Sheet sheet;
    AdditionalInfo info;
    Failure failure;
};

inline Loaded ReadInto(const QByteArray& bytes, std::pair<Sheet, AdditionalInfo> character)
{
    Loaded loaded{std::move(character.first), std::move(character.second), std::nullopt};
    loaded.failure = CharacterFile::Read(bytes, loaded.sheet, loaded.info);
    return loaded;
}

// A load that fails with the error leaves the character it was loaded into
// as it was.
inline void ExpectFailedLoadKeepsTheCharacter(const QString& path, const QString& error)
{
    auto [sheet, info] = Elf();
    const auto before = std::pair(sheet, info);
    EXPECT_EQ(CharacterFile::Load(path, sheet, info), error);
    ExpectSameSheet(sheet, before.first);
    EXPECT_EQ(info, before.second);
}

class Folder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

} // namespace zelmor::test
