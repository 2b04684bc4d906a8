#pragma once

#include "model/character_editor.h"
#include "model/race.h"

#include <string>
#include <string_view>

namespace zelmor {

// One character as a front end other than the window drives it: every
// gesture runs through the CharacterEditor as the window runs it (one undo
// step each), and every answer is a number, a flag, bytes or a JSON text, so
// that the front end computes no rule and needs no C++ type. The WebAssembly
// bindings (engine_bindings.cpp) hand these calls to JavaScript as they are;
// the native build runs the same calls for the tests that compare the two.
// Nothing here throws: a name that is no control gives an answer that says so.
class Engine {
public:
    // The character as the window starts it.
    Engine() = default;

    // The whole character as the sheet shows it (docs/engine-api.md lists
    // the keys): spinners, counters, texts, flags, the profession, the
    // notes, the race chooser and the history.
    std::string State() const;
    // The budget counters as a screen reader says them after a load:
    // "Pozostało: 26; Umiejętności, Punkty: 21; ...", the window's words.
    std::string SpokenBudgets() const;

    // One step of a spinner ended like a click: press, step, release (its
    // release rule runs), one undo step. What a screen reader says of it.
    std::string Step(std::string_view name, bool up);
    // A box's new text, as typed (one undo step; a following typing into the
    // same box joins it until another gesture). Characters Windows-1250 has
    // no room for become "?", as in the window's boxes. False for a name that
    // is no box the user types into, or EProfesja while it is locked.
    bool Type(std::string_view name, std::string_view text);
    // The end of the typing run in progress (the box lost the focus).
    void EndTyping();
    void TickProfession(bool ticked);
    // "Ustaw rasę / Resetuj Postać" with the chooser's row (0..13; any other:
    // none) and its "above 4" box.
    void ResetRace(int row, bool above4);
    // The notes window closed: its text (lines broken at "\n"; characters
    // Windows-1250 has no room for become "?") and CDolacz. The notes stay as
    // given; the answer is empty, or the warning the window shows when they
    // make a file too large to save.
    std::string SetNotes(std::string_view text, bool inReport);
    bool Undo();
    bool Redo();
    // The character as it stands becomes the one to start from: nothing to
    // undo or redo (a page that has brought back its kept character).
    void ForgetHistory();

    // --- files ---
    // A character file's bytes loaded as the window loads the file named name
    // (one undo step): empty on success, else the window's error text with
    // its full stop, the character unchanged.
    std::string Load(std::string_view bytes, std::string_view name);
    // The character saved: JSON {error, name}, the error the window would
    // show (empty when saved) and the proposed file name; SavedBytes() the
    // file's bytes, empty after a refusal.
    std::string Save();
    const std::string& SavedBytes() const { return saved_; }
    // The report with the date and time as the front end formats them: JSON
    // {error, name, lines}, the error the window would show, the proposed
    // report file name and the lines (UTF-8); ReportBytes() what an append
    // adds to the report file (Windows-1250, CR LF), empty after a refusal.
    std::string Report(std::string_view date, std::string_view time);
    const std::string& ReportBytes() const { return report_; }

    const CharacterEditor& editor() const { return editor_; }

private:
    CharacterEditor editor_;
    RaceChoice choice_;
    std::string saved_;
    std::string report_;
};

} // namespace zelmor
