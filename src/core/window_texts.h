#pragma once

#include <cstdint>
#include <string_view>

// The fixed texts of the program's small windows (UTF-8), which the desktop's
// dialogs and the page's show alike: the race chooser, the notes window and
// the about window.
namespace zelmor::window_texts {

// The race chooser, opened by "Ustaw rasę / Resetuj Postać".
inline constexpr std::string_view kRaceTitle = "Wybór Rasy";
inline constexpr std::string_view kRacePrompt = "Wybierz rasę swojego bohatera";
inline constexpr std::string_view kRaceAboveFour = "Zezwalaj na wartości powyżej 4";

// The notes window, opened by "Info". The memo has no caption: assistive
// technology names it with kNotesMemoName.
inline constexpr std::string_view kNotesTitle = "Dodatkowe Informacje";
inline constexpr std::string_view kNotesInReport = "Dołącz do pliku/wydruku";
inline constexpr std::string_view kNotesMemoName = "Dodatkowe informacje";

// The about window: its captions in the order of their names, each at its
// place on the desktop's window, and what a click on a link opens.
inline constexpr std::string_view kAboutTitle = "O programie";

enum class AboutLink : uint8_t { None, Mail, ProgramSite, GameSite };

struct AboutCaption {
    const char* Name;
    int X, Y;
    std::string_view Text;
    bool Bold;
    AboutLink Link;
    bool FollowedByVersion; // the program's version goes after the text
};

inline constexpr AboutCaption kAboutCaptions[] = {
    {"Label1", 78, 11, "Program", false, AboutLink::None, false},
    {"Label2", 24, 35, "Tarvin: Mirolta", true, AboutLink::None, false},
    {"Label3", 46, 51, "Zelmor", true, AboutLink::None, false},
    {"Label7", 67, 70, "Wersja: ", false, AboutLink::None, true},
    {"Label4", 83, 104, "Autor:", false, AboutLink::None, false},
    {"Label5", 51, 116, "Zespół Zelmora", true, AboutLink::None, false},
    {"Label6", 69, 131, "autor@example.org", false, AboutLink::Mail, false},
    {"Label8", 79, 168, "WWW", true, AboutLink::None, false},
    {"Label9", 43, 184, "Strona programu", false, AboutLink::ProgramSite, false},
    {"Label10", 65, 204, "Strona gry", false, AboutLink::GameSite, false},
};

// The read-only memo beside the captions, line by line.
inline constexpr std::string_view kAboutMemoLines[] = {
    "Program", "", "Tarvin: Mirolta", "Zelmor", "", "jest programem typu", "freeware.", "",
};

// The address a link opens; empty for AboutLink::None.
constexpr std::string_view AboutLinkTarget(AboutLink link)
{
    switch (link) {
    case AboutLink::Mail:
        return "mailto:autor@example.org";
    case AboutLink::ProgramSite:
        return "https://example.org";
    case AboutLink::GameSite:
        return "https://example.net";
    case AboutLink::None:
        break;
    }
    return {};
}

} // namespace zelmor::window_texts
