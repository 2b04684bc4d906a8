#include "core/file_names.h"

#include "core/utf8.h"

#include <algorithm>
#include <array>

namespace zelmor {

namespace {

// Besides the control characters: what Windows refuses in a name, and the
// folder separators of both systems.
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

// The longest name Linux takes, in bytes; Windows' 255 UTF-16 units are never
// more.
constexpr size_t kNameMaxBytes = 255;

// An extension up to this many UTF-16 units survives the cut of an overlong
// name.
constexpr size_t kKeptExtension = 16;

constexpr char32_t kReplacement = 0xFFFD;

bool Forbidden(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c < 0x80 && kForbidden.find(static_cast<char>(c)) != std::string_view::npos);
}

// Equal in any ASCII letter case. No other character folds to one of the
// letters the devices' names use, so this is the Unicode comparison too.
bool SameLetters(std::string_view text, std::string_view word)
{
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return upper(a) == upper(b);
    });
}

bool IsDevice(std::string_view base)
{
    constexpr std::array<std::string_view, 6> kWords = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const std::string_view word : kWords)
        if (SameLetters(base, word))
            return true;
    // COM and LPT with one digit, the superscripts 1 to 3 counted.
    if (base.size() < 4 || !(SameLetters(base.substr(0, 3), "COM") || SameLetters(base.substr(0, 3), "LPT")))
        return false;
    const std::string_view digit = base.substr(3);
    constexpr std::array<std::string_view, 3> kSuperscripts = {"¹", "²", "³"};
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') ||
           std::find(kSuperscripts.begin(), kSuperscripts.end(), digit) != kSuperscripts.end();
}

// Where the part of a name that Windows compares with its devices ends: at
// the first dot, blanks before it aside.
size_t DeviceWordEnd(std::string_view name)
{
    size_t end = std::min(name.find('.'), name.size());
    while (end > 0 && name[end - 1] == ' ')
        --end;
    return end;
}

// The longest leading part of UTF-8 text that takes at most bytes, never
// half a character.
std::string_view LeadingBytes(std::string_view text, size_t bytes)
{
    size_t i = 0;
    while (i < text.size()) {
        size_t next = i;
        NextCodePoint(text, next);
        if (next > bytes)
            break;
        i = next;
    }
    return text.substr(0, i);
}

void Shorten(std::string& name, size_t bytes)
{
    if (name.size() <= bytes)
        return;
    const size_t dot = name.rfind('.');
    const bool keepExtension = dot != std::string::npos && dot > 0 &&
                               Utf16Length(std::string_view(name).substr(dot)) <= kKeptExtension;
    const std::string extension = keepExtension ? name.substr(dot) : std::string();
    const std::string_view stem = std::string_view(name).substr(0, keepExtension ? dot : name.size());
    name = std::string(LeadingBytes(stem, bytes - extension.size())) + extension;
}

void DropTrailingDotsAndBlanks(std::string& name)
{
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    if (name.empty())
        name = "_";
}

} // namespace

std::string SafeFileName(std::string_view name)
{
    std::string safe;
    safe.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        const char32_t c = NextCodePoint(name, i);
        AppendUtf8(safe, c == kNotUtf8 ? kReplacement : Forbidden(c) ? U'_' : c);
    }
    // One byte kept free for the mark a device name gets.
    Shorten(safe, kNameMaxBytes - 1);
    DropTrailingDotsAndBlanks(safe);
    const size_t end = DeviceWordEnd(safe);
    if (IsDevice(std::string_view(safe).substr(0, end)))
        safe.insert(end, "_");
    return safe;
}

bool NamesWindowsDevice(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return IsDevice(name.substr(0, DeviceWordEnd(name)));
}

std::string ProposedFileName(const Sheet& sheet, std::string_view extension)
{
    return SafeFileName(sheet.Eimie + "-" + sheet.ERasa + "." + std::string(extension));
}

} // namespace zelmor
