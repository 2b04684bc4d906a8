/*
 * Turns the window's edits into undo steps. A change applies directly to sheet_ and info_. Either
 * Edit records the state it found, or an open gesture holds its starting snapshot until EndGesture
 * records it once. Undo, Redo and StartFrom close any open gesture before they touch the history.
 */
#include "model/character_editor.h"

#include <utility>

namespace zelmor {

void CharacterEditor::Edit(const Change& change, Gesture gesture)
{
    // Inside the same gesture nothing is recorded, since Begin's snapshot covers it. A monostate
    // gesture never matches, so a plain change always stands alone.
    if (!std::holds_alternative<std::monostate>(gesture) && gesture == gesture_) {
        change(sheet_, info_);
        return;
    }
    EndGesture();
    // The state is copied before the change, so a change that alters nothing records no step.
    Sheet sheet = sheet_;
    const AdditionalInfo info = info_;
    change(sheet_, info_);
    if (sheet_ != sheet || info_ != info)
        history_.Record(std::move(sheet), info);
}

void CharacterEditor::Begin(Gesture gesture)
{
    // Pressing the same spinner again, or typing on in the same box, keeps the open gesture and
    // its first snapshot.
    if (gesture == gesture_)
        return;
    EndGesture();
    gesture_ = gesture;
    gestureSheet_ = sheet_;
    gestureInfo_ = info_;
}

void CharacterEditor::EndGesture()
{
    if (std::holds_alternative<std::monostate>(gesture_))
        return;
    gesture_ = {};
    // Taken, not copied: the next gesture copies the sheet in afresh.
    if (sheet_ != gestureSheet_ || info_ != gestureInfo_)
        history_.Record(std::move(gestureSheet_), gestureInfo_);
}

void CharacterEditor::Press(Spinner Sheet::*spinner) { Begin(spinner); }

StepOutcome CharacterEditor::Step(Spinner Sheet::*spinner, Direction direction)
{
    const StepStart start = StartOfStep(sheet_, spinner);
    // start is read before the edit, so DescribeStep compares the sheet on either side of this one
    // step.
    Edit([&](Sheet& sheet, AdditionalInfo&) { sheet.UserStep(spinner, direction); }, spinner);
    return DescribeStep(start, sheet_, spinner, direction);
}

void CharacterEditor::Release(Spinner Sheet::*spinner)
{
    Edit([&](Sheet& sheet, AdditionalInfo&) { sheet.Release(spinner); }, spinner);
    // The release rule joins the gesture, and then the press, its steps and the release are
    // recorded as one step.
    EndGesture();
}

void CharacterEditor::Type(std::string Sheet::*box, std::string text)
{
    Begin(box);
    Edit([&](Sheet& sheet, AdditionalInfo&) { sheet.SetText(box, std::move(text)); }, box);
}

void CharacterEditor::TickProfession(bool ticked)
{
    Edit([ticked](Sheet& sheet, AdditionalInfo&) {
        sheet.CProfesja = ticked;
        sheet.ProfessionTicked();
    });
}

void CharacterEditor::ResetRace(RaceChoice& choice)
{
    Edit([&](Sheet& sheet, AdditionalInfo& info) { ResetCharacter(sheet, info, choice); });
}

void CharacterEditor::SetNotes(const AdditionalInfo& info)
{
    Edit([&](Sheet&, AdditionalInfo& notes) { notes = info; });
}

void CharacterEditor::Apply(const Change& change) { Edit(change); }

void CharacterEditor::StartFrom(const Change& change)
{
    EndGesture();
    change(sheet_, info_);
    // An empty history with the same limits replaces the old one, so no undo reaches past this
    // start.
    history_ = History(history_.Depth(), history_.Budget());
}

bool CharacterEditor::Undo()
{
    // Closing the gesture records it first, so an undo takes back the whole gesture.
    EndGesture();
    return history_.Undo(sheet_, info_);
}

bool CharacterEditor::Redo()
{
    EndGesture();
    return history_.Redo(sheet_, info_);
}

} // namespace zelmor
