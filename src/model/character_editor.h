#pragma once

#include "model/additional_info.h"
#include "model/history.h"
#include "model/race.h"
#include "model/sheet.h"
#include "model/step_outcome.h"

#include <functional>
#include <string>
#include <variant>

namespace zelmor {

// One character being edited: the sheet, its notes and their undo history,
// and what one undo step is. A step is one change (a tick, a reset, a load,
// the notes window closed), or one gesture: an arrow or an arrow key held
// from its press to its release, or a box typed into until it loses the focus.
// The window wires its controls to these calls and shows the character after
// each; the rules themselves are the sheet's.
class CharacterEditor {
public:
    using Change = std::function<void(Sheet&, AdditionalInfo&)>;

    const Sheet& sheet() const { return sheet_; }
    const AdditionalInfo& info() const { return info_; }
    const History& history() const { return history_; }

    // --- gestures ---
    // An arrow or an arrow key pressed: its steps and its release are one
    // undo step.
    void Press(Spinner Sheet::*spinner);
    // One step of a spinner: within its press, part of that gesture; else a
    // step of its own. Returns what it did, for a screen reader to tell.
    StepOutcome Step(Spinner Sheet::*spinner, Direction direction);
    // The press ends: the release rule runs once and the gesture closes.
    void Release(Spinner Sheet::*spinner);
    // A box's text typed: one undo step with the rest of the typing run.
    void Type(std::string Sheet::*box, std::string text);
    // The typing run or any other gesture in progress ends.
    void EndGesture();

    // --- single steps ---
    void TickProfession(bool ticked);
    // The race reset with the race chooser's choice, which it may change.
    void ResetRace(RaceChoice& choice);
    // The notes as the notes window left them.
    void SetNotes(const AdditionalInfo& info);
    // Any other change of the character, as one step when it changed anything.
    void Apply(const Change& change);
    // The character to start from: no step to undo back before it.
    void StartFrom(const Change& change);

    // The character before the last step, and that step again; false when
    // there is none.
    bool Undo();
    bool Redo();

private:
    using Gesture = std::variant<std::monostate, Spinner Sheet::*, std::string Sheet::*>;

    // Applies the change: inside the gesture in progress as part of it,
    // otherwise (ending that gesture first) as a step of its own.
    void Edit(const Change& change, Gesture gesture = {});
    void Begin(Gesture gesture);

    Sheet sheet_;
    AdditionalInfo info_;
    History history_;
    Gesture gesture_;
    // The character as the gesture in progress found it.
    Sheet gestureSheet_;
    AdditionalInfo gestureInfo_;
};

} // namespace zelmor
