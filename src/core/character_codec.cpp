#include "core/character_codec.h"

#include "model/integer_text.h"
#include "model/skills.h"
#include "core/cp1250.h"
#include "core/file_names.h"
#include "core/text_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace zelmor {

namespace {

using S = Sheet;

// Laid out by hand, one line of the file a row.
// clang-format off
// The eighty-three skills in the file's own order (not the sheet's): the
// spinners numbered 10 to 92.
constexpr std::array<SkillRef, 83> kNumberedSkills{
    // the sixty-three named skills
    &S::SPlywanie, &S::SWigor, &S::SGornictwo, &S::SCzytzruchuwarg, &S::SEmpatia,
    &S::SNasluchiwanie, &S::SPolowanie, &S::SPrzeszukiwanie, &S::SRzucanie, &S::SSposzczeg,
    &S::SStrzelanie, &S::STortury, &S::STropienie, &S::SUnik, &S::SWidzwciem,
    &S::SCharaktryzacja, &S::SFalszowanie, &S::SModlitwy, &S::SMagia, &S::SRzezanie,
    &S::SWalkabronia, &S::SWalkawrecz, &S::SWlamywanie, &S::SUnieszkod, &S::SZnaki,
    &S::SAkrobatyka, &S::SGibkosc, &S::SJezdziectwo, &S::SPowozenie, &S::SRyboustwo,
    &S::SSkradanie, &S::SWspinaczka,
    &S::SAlchemia, &S::SAstrologia, &S::SCwsp, &S::SCelf, &S::SCkras, &S::SEkonomia, &S::SHazard,
    &S::SGeografia, &S::SSzacowanie, &S::STaktyka, &S::SUzdrawianie, &S::SZbieranieinf,
    &S::SZeglarstwo,
    &S::SDowodzenie, &S::SDyplomacja, &S::SEtykieta, &S::SPrzemiawianie, &S::SZastraszanie,
    &S::SDociekliwosc, &S::SKoncentracja, &S::SKupiectwo, &S::SPrzenikliwosc, &S::SSzelmostwo,
    &S::SZimna, &S::SPrzekupstwo,
    &S::SCwaniactwo, &S::SJwsp, &S::SJelf, &S::SJkras, &S::SPrzetrwanie, &S::SRozmawianie,
    // the twenty slots, groups as the sheet orders them
    &S::SWiedza1, &S::SWiedza2, &S::SWiedza3, &S::SWiedza4,
    &S::SRzemioslo1, &S::SRzemioslo2, &S::SRzemioslo3, &S::SRzemioslo4,
    &S::SSztuka1, &S::SSztuka2, &S::SSztuka3, &S::SSztuka4,
    &S::SWystepy1, &S::SWystepy2, &S::SWystepy3, &S::SWystepy4,
    &S::SWlasna1, &S::SWlasna2, &S::SWlasna3, &S::SWlasna4,
};
constexpr int kFirstSkill = 10;

// The ninety-two spinners the file numbers: a spinner's number is its place
// here, counted from 1. The nine traits in the sheet's order, then the skills.
constexpr auto kNumbered = [] {
    std::array<Spinner Sheet::*, 9 + kNumberedSkills.size()> numbered{
        &S::SKondycja, &S::SPoruszanie, &S::SSila, &S::SZmysly, &S::SZrecznosc, &S::SZwinnosc,
        &S::SIntelekt, &S::SOglada, &S::SWola};
    for (size_t i = 0; i < kNumberedSkills.size(); ++i)
        numbered[kFirstSkill - 1 + i] = kNumberedSkills[i]->Member;
    return numbered;
}();
constexpr int kLastSpinner = static_cast<int>(kNumbered.size());

// The slot names in the file's group order, which differs from the spinners'.
constexpr std::array<std::string Sheet::*, 20> kSlotNames{
    &S::EWystepy1, &S::EWystepy2, &S::EWystepy3, &S::EWystepy4,
    &S::EWiedza1, &S::EWiedza2, &S::EWiedza3, &S::EWiedza4,
    &S::EWlasna1, &S::EWlasna2, &S::EWlasna3, &S::EWlasna4,
    &S::ESztuka1, &S::ESztuka2, &S::ESztuka3, &S::ESztuka4,
    &S::ERzemioslo1, &S::ERzemioslo2, &S::ERzemioslo3, &S::ERzemioslo4,
};

// --- the kinds of rows; a value's C++ type gives its line kind: int16_t and
// int32_t integer, bool yes/no, std::string text. Of() reaches the value in
// a sheet, const for writing and not for reading and applying ---

// One field of the numbered spinners first..last, a line each.
template <typename T>
struct Numbered {
    T Spinner::*field;
    int first;
    int last;
    template <typename Sh>
    auto& Of(Sh& sheet, int number) const { return sheet.*kNumbered[static_cast<size_t>(number - 1)].*field; }
};
struct SlotNames {};
template <typename T>
struct Member {
    T Sheet::*member;
    template <typename Sh>
    auto& Of(Sh& sheet) const { return sheet.*member; }
};
// The level of a spinner the file does not number.
struct Level {
    Spinner Sheet::*spinner;
    template <typename Sh>
    auto& Of(Sh& sheet) const { return (sheet.*spinner).Position; }
};
struct Shown {
    Label Sheet::*label;
    template <typename Sh>
    auto& Of(Sh& sheet) const { return (sheet.*label).Visible; }
};
struct BoxText {
    CounterBox Sheet::*box;
    template <typename Sh>
    auto& Of(Sh& sheet) const { return (sheet.*box).Text; }
};
// A counter that the loader also writes into the box that shows it.
struct Counter {
    int32_t Sheet::*counter;
    CounterBox Sheet::*box;
    template <typename Sh>
    auto& Of(Sh& sheet) const { return sheet.*counter; }
};
// A fixed text that the reader never compares. A file of an older layout may
// end right after a marker that says so.
struct Marker {
    std::string_view text;
    bool olderLayoutMayEnd;
};
// The memo's line count, its lines and whether CDolacz is ticked.
struct Memo {};

using Row = std::variant<Numbered<int16_t>, Numbered<int32_t>, SlotNames, Member<int32_t>,
                         Member<bool>, Member<std::string>, Level, Shown, BoxText, Counter, Marker,
                         Memo>;

// The whole file, in order.
constexpr std::array<Row, 24> kLines{{
    Numbered<int16_t>{&Spinner::Min, 1, kLastSpinner},          // 1-92
    Numbered<int16_t>{&Spinner::Max, 1, kLastSpinner},          // 93-184
    Numbered<int16_t>{&Spinner::Position, 1, kLastSpinner},     // 185-276
    SlotNames{},                                                // 277-296
    Member<int32_t>{&S::BonusPW},                               // 297
    Level{&S::SPunkty},                                         // 298
    Member<int32_t>{&S::PunktyCech},                            // 299
    Counter{&S::PozostaloCech, &S::EPozostalo},                 // 300
    Member<bool>{&S::BonusWrodzonych},                          // 301
    Member<int32_t>{&S::PunktyWrodzone},                        // 302
    Shown{&S::LPunc},                                           // 303
    Shown{&S::Lplus},                                           // 304
    Member<std::string>{&S::ERasa},                             // 305
    Member<int32_t>{&S::IloscUm},                               // 306
    Member<std::string>{&S::EProfesja},                         // 307
    Member<std::string>{&S::Eimie},                             // 308
    BoxText{&S::EUmiejetnosci},                                 // 309
    BoxText{&S::EIloscU},                                       // 310
    Marker{"Plik wersja 1.4, kopatybilny z 1.3", true},         // 311, layout 1.3 ends before
    Marker{"Jednak tylko 1.4 obsługuje wymuszenie niewrodzoności umiejętności", false}, // 312
    Numbered<int32_t>{&Spinner::Tag, kFirstSkill, kLastSpinner}, // 313-395
    Marker{"Pliki w wersji 1.4+", true},                        // 396, layout 1.4 ends before
    Level{&S::SManewry},                                        // 397
    Memo{},                                                     // 398, 399.., 399 + n
}};
// clang-format on

// --- values as written ---

std::string Format(bool value) { return value ? "-1" : "0"; }
std::string Format(int32_t value) { return std::to_string(value); }
std::string Format(int16_t value) { return std::to_string(value); }
// A value never spans two lines: a line break inside a text (no edit box lets
// one in) is written as a blank.
std::string Format(std::string_view text)
{
    std::string bytes = EncodeCp1250(text);
    std::replace(bytes.begin(), bytes.end(), '\r', ' ');
    std::replace(bytes.begin(), bytes.end(), '\n', ' ');
    return bytes;
}

struct Writer {
    const Sheet& sheet;
    const AdditionalInfo& info;
    std::string& out;

    void Line(const std::string& value)
    {
        out += value;
        out += "\r\n";
    }
    template <typename T>
    void operator()(const Numbered<T>& row)
    {
        for (int k = row.first; k <= row.last; ++k)
            Line(Format(row.Of(sheet, k)));
    }
    void operator()(const SlotNames&)
    {
        for (auto name : kSlotNames)
            Line(Format(sheet.*name));
    }
    void operator()(const Marker& marker) { Line(Format(std::string(marker.text))); }
    void operator()(const Memo&)
    {
        Line(std::to_string(info.MInfo.size()));
        // All lines at once, each as Format writes it (no line holds an LF),
        // with its CR LF: a million lines are one conversion, not a million.
        for (const char b : EncodeCp1250(info.MInfo.Text())) {
            if (b == '\n')
                out += '\r';
            out += b == '\r' ? ' ' : b;
        }
        Line(Format(info.CDolacz));
    }
    template <typename R>
    void operator()(const R& row)
    {
        Line(Format(row.Of(sheet)));
    }
};

// --- values as read ---

// The file's lines: each ends at LF, and every CR is dropped wherever it
// stands. A line asked for after the end is empty.
class Lines {
public:
    explicit Lines(std::string_view bytes) : rest_(bytes) {}

    std::string Next()
    {
        ++number_;
        const size_t lf = rest_.find('\n');
        const std::string_view line = rest_.substr(0, lf);
        rest_ = lf == std::string_view::npos ? std::string_view() : rest_.substr(lf + 1);
        return WithoutCr(line);
    }
    // Passes a line by without reading it.
    void Skip()
    {
        ++number_;
        const size_t lf = rest_.find('\n');
        rest_ = lf == std::string_view::npos ? std::string_view() : rest_.substr(lf + 1);
    }
    // The lines passed since `earlier` stood where it stands, as one text
    // with an LF after each line, its CRs dropped.
    std::string Since(const Lines& earlier) const
    {
        return WithoutCr(earlier.rest_.substr(0, earlier.rest_.size() - rest_.size()));
    }
    // No character is left after the line just read.
    bool Ended() const { return rest_.empty(); }
    // The number of the line just read.
    int Number() const { return number_; }

private:
    static std::string WithoutCr(std::string_view bytes)
    {
        std::string kept(bytes);
        kept.erase(std::remove(kept.begin(), kept.end(), '\r'), kept.end());
        return DecodeCp1250(kept);
    }

    std::string_view rest_;
    int number_ = 0;
};

// Whether text is word (lower case ASCII) in any letter case. No character
// of Windows-1250 but an ASCII letter folds to one, so this is the Unicode
// comparison for every line a file can hold.
bool SameWord(std::string_view text, std::string_view word)
{
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

// A yes/no line: a number of any length (0 is no, any other yes), or True or
// False in any letter case.
std::optional<bool> ParseYesNo(std::string_view text)
{
    if (const auto digits = SplitSign(text).second; AllDigits(digits))
        return digits.find_first_not_of('0') != std::string_view::npos;
    if (SameWord(text, "true"))
        return true;
    if (SameWord(text, "false"))
        return false;
    return std::nullopt;
}

[[nodiscard]] Refusal Parse(const std::string& line, std::string& value)
{
    value = line;
    return std::nullopt;
}
[[nodiscard]] Refusal Parse(const std::string& line, bool& value)
{
    const auto parsed = ParseYesNo(line);
    if (!parsed)
        return InvalidBooleanText(line);
    value = *parsed;
    return std::nullopt;
}
template <std::integral T>
[[nodiscard]] Refusal Parse(const std::string& line, T& value)
{
    const auto parsed = ParseInteger<T>(line);
    if (!parsed)
        return InvalidIntegerText(line);
    value = *parsed;
    return std::nullopt;
}

// The highest level a one-digit value box shows, and the common maximum when
// the race chooser allows levels above 4.
constexpr int kTopLevel = 9;

// Levels a sheet never holds. A file may bring them (the program never writes
// them); the loader turns such a file away with its own error instead of
// moving the levels into range, so that a loaded character is never other than
// the file says, and a broken file is noticed rather than silently mended. Min
// and Max of a numbered spinner lie in 0..9, Min not above Max; every level
// lies within its spinner's Min..Max (the pool's and Manewry's ranges are
// fixed).
std::pair<int, int> Range(const Spinner& spinner, int16_t Spinner::*field)
{
    if (field == &Spinner::Min)
        return {0, kTopLevel};
    if (field == &Spinner::Max)
        return {spinner.Min, kTopLevel};
    return {spinner.Min, spinner.Max};
}

// What the file holds, read into a sheet and notes of its own before any of
// it reaches the character. A fresh sheet: what an older layout leaves out
// stays as it starts (every Tag 0, Manewry 0, no notes).
struct Image {
    Sheet sheet;
    AdditionalInfo info;
};

struct Parser {
    Lines lines;
    Image& file;
    CharacterCodec::Use use;
    bool complete = false;

    template <typename T>
    [[nodiscard]] Refusal Next(T& value)
    {
        return Parse(lines.Next(), value);
    }

    [[nodiscard]] Refusal NextLevel(Spinner& spinner, int16_t Spinner::*field)
    {
        if (Refusal error = Next(spinner.*field))
            return error;
        const auto range = Range(spinner, field);
        if (spinner.*field < range.first || spinner.*field > range.second)
            return OutOfRangeText(lines.Number(), spinner.*field, range.first, range.second);
        return std::nullopt;
    }

    [[nodiscard]] Refusal operator()(const Numbered<int16_t>& row)
    {
        for (int k = row.first; k <= row.last; ++k)
            if (Refusal error = NextLevel(file.sheet.*kNumbered[static_cast<size_t>(k - 1)], row.field))
                return error;
        return std::nullopt;
    }
    template <typename T>
    [[nodiscard]] Refusal operator()(const Numbered<T>& row)
    {
        for (int k = row.first; k <= row.last; ++k)
            if (Refusal error = Next(row.Of(file.sheet, k)))
                return error;
        return std::nullopt;
    }
    [[nodiscard]] Refusal operator()(const SlotNames&)
    {
        for (auto name : kSlotNames)
            file.sheet.*name = lines.Next();
        return std::nullopt;
    }
    [[nodiscard]] Refusal operator()(const Level& row)
    {
        return NextLevel(file.sheet.*row.spinner, &Spinner::Position);
    }
    [[nodiscard]] Refusal operator()(const Marker& marker)
    {
        lines.Next();
        complete = marker.olderLayoutMayEnd && lines.Ended();
        return std::nullopt;
    }
    [[nodiscard]] Refusal operator()(const Memo&)
    {
        int32_t count = 0;
        if (Refusal error = Next(count))
            return error;
        // Memo lines missing from the file would read as empty ones and the
        // check-box line after them as an empty one too, which fails: reading
        // stops at the end instead of making up the missing lines. A negative
        // count means no lines.
        const Lines start = lines;
        for (int32_t i = 0; i < count && !lines.Ended(); ++i)
            lines.Skip();
        const Lines end = lines;
        if (Refusal error = Next(file.info.CDolacz))
            return error;
        // Every line passed ended with its LF, or the check box would have
        // read as empty. Notes to print that the report leaves out are never
        // made: a file's megabyte of them costs nothing.
        if (use == CharacterCodec::Use::Edit || file.info.CDolacz)
            file.info.MInfo = zelmor::Memo::FromText(end.Since(start));
        return std::nullopt;
    }
    template <typename R>
    [[nodiscard]] Refusal operator()(const R& row)
    {
        return Next(row.Of(file.sheet));
    }
};

// --- applying a file that was read without error, row by row in file order,
// as the controls would take the values: levels through the step path, box
// texts through their change rules ---

struct Applier {
    Image& file;
    Sheet& sheet;
    AdditionalInfo& info;

    void Put(Spinner Sheet::*spinner, int16_t Spinner::*field, int16_t value)
    {
        if (field == &Spinner::Position)
            sheet.SetPosition(spinner, value);
        else
            sheet.*spinner.*field = value;
    }
    void operator()(const Numbered<int16_t>& row)
    {
        for (int k = row.first; k <= row.last; ++k)
            Put(kNumbered[static_cast<size_t>(k - 1)], row.field, row.Of(file.sheet, k));
    }
    template <typename T>
    void operator()(const Numbered<T>& row)
    {
        for (int k = row.first; k <= row.last; ++k)
            row.Of(sheet, k) = row.Of(file.sheet, k);
    }
    void operator()(const SlotNames&)
    {
        for (auto name : kSlotNames)
            sheet.SetText(name, file.sheet.*name);
    }
    void operator()(const Member<std::string>& row) { sheet.SetText(row.member, row.Of(file.sheet)); }
    void operator()(const Level& row) { sheet.SetPosition(row.spinner, row.Of(file.sheet)); }
    void operator()(const BoxText& row) { sheet.SetText(row.box, row.Of(file.sheet)); }
    void operator()(const Counter& row)
    {
        row.Of(sheet) = row.Of(file.sheet);
        sheet.SetText(row.box, std::to_string(row.Of(sheet)));
    }
    void operator()(const Marker&) {}
    void operator()(const Memo&) { info = std::move(file.info); }
    template <typename R>
    void operator()(const R& row)
    {
        row.Of(sheet) = row.Of(file.sheet);
    }
};

void Apply(Image& file, Sheet& sheet, AdditionalInfo& info)
{
    // Manewry gives its points back first, and no forced mark stands in the
    // innate pool's way while the file's levels are set.
    sheet.SetPosition(&Sheet::SManewry, 0);
    for (const auto& skill : Sheet::Skills())
        (sheet.*skill.Member).Tag = 0;

    Applier applier{file, sheet, info};
    for (const Row& row : kLines)
        std::visit(applier, row);

    sheet.SettleNewCharacter();
    // The file keeps the skill points left only as their box's text; the step
    // rules run above (Manewry's last) have moved the counter meanwhile.
    if (const auto left = BoxInteger(file.sheet.EUmiejetnosci.Text)) {
        sheet.PunktyUm = *left;
        sheet.SetText(&Sheet::EUmiejetnosci, std::to_string(*left));
    }
}

} // namespace

std::string CharacterCodec::ProposedName(const Sheet& sheet) { return ProposedFileName(sheet, "tmr"); }

std::span<const SkillRef> CharacterCodec::NumberedSkills() { return kNumberedSkills; }

std::string CharacterCodec::Write(const Sheet& sheet, const AdditionalInfo& info)
{
    std::string out;
    Writer writer{sheet, info, out};
    for (const Row& row : kLines)
        std::visit(writer, row);
    return out;
}

std::string CharacterCodec::TooLargeToSave(int64_t size)
{
    return FillIn("Nie zapisano: plik postaci miałby %1 bajtów, a program wczytuje pliki postaci "
                  "do %2 bajtów; skróć dodatkowe informacje",
                  {std::to_string(size), std::to_string(kMaxFileSize)});
}

std::string CharacterCodec::TooLargeToKeep(int64_t size)
{
    return FillIn("Nie wczytano: zapisana przez program, ta postać miałaby plik %1 bajtów (z końcami wierszy "
                  "CR LF), a program zapisuje i wczytuje pliki postaci do %2 bajtów; skróć jej dodatkowe "
                  "informacje w edytorze tekstu",
                  {std::to_string(size), std::to_string(kMaxFileSize)});
}

std::string CharacterCodec::NotesTooLong(int64_t size)
{
    return FillIn("Dodatkowe informacje nie mieszczą się w pliku postaci: miałby on %1 bajtów, a program "
                  "wczytuje pliki postaci do %2 bajtów. Postaci nie da się zapisać, dopóki ich nie skrócisz.",
                  {std::to_string(size), std::to_string(kMaxFileSize)});
}

Refusal CharacterCodec::Read(std::string_view bytes, Sheet& sheet, AdditionalInfo& info, Use use)
{
    Image file;
    Parser parser{Lines(bytes), file, use};
    for (const Row& row : kLines) {
        if (Refusal error = std::visit(parser, row))
            return error;
        if (parser.complete)
            break;
    }
    // Saved, a line grows by its CR at most (a value is never written longer
    // than it may be read), so a file that ends well under the cap cannot
    // pass it when saved.
    const auto size = static_cast<int64_t>(bytes.size());
    if (use == Use::Edit && !FitsTheCap(size + std::count(bytes.begin(), bytes.end(), '\n') + kMostGrowth)) {
        // The character as the load leaves it, and as a save right after
        // would write it, before it takes the place of the one there.
        Sheet loaded = sheet;
        AdditionalInfo loadedInfo;
        Apply(file, loaded, loadedInfo);
        if (const auto saved = static_cast<int64_t>(Write(loaded, loadedInfo).size()); !FitsTheCap(saved))
            return TooLargeToKeep(saved);
        sheet = std::move(loaded);
        info = std::move(loadedInfo);
        return std::nullopt;
    }
    Apply(file, sheet, info);
    return std::nullopt;
}

Refusal CharacterCodec::ReadFile(std::string_view name, std::string_view bytes, Sheet& sheet, AdditionalInfo& info,
                                 Use use)
{
    if (!FitsTheCap(static_cast<int64_t>(bytes.size())))
        return TooLargeToLoadText(name);
    return Read(bytes, sheet, info, use);
}

} // namespace zelmor
