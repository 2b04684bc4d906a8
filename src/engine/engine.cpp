/*
 * Carries out the Engine's calls on the CharacterEditor and answers each one with JSON or plain
 * text. State walks fixed key tables, built once from the sheet's spinner list and the layout's
 * rows, and writes every spinner, counter, text box and flag, then the profession, the notes, the
 * race choice and the history. Step presses, steps and releases a spinner. Type and SetNotes first
 * fit their text to Windows-1250. Save and Report keep their bytes in saved_ and report_, where
 * SavedBytes and ReportBytes hand them out afterwards.
 */
#include "engine/engine.h"

#include "core/character_codec.h"
#include "core/cp1250.h"
#include "core/layout_table.h"
#include "core/report_lines.h"
#include "core/spoken_words.h"
#include "engine/json_writer.h"
#include "model/step_outcome.h"

#include <utility>
#include <variant>
#include <vector>

namespace zelmor {

namespace {

// The box the user types into under this name, or none: the layout's edits
// (the identity) and the slots' name edits.
std::string Sheet::*TypedBox(std::string_view name)
{
    // The row counts only when name is its edit's own name or its slot's name edit, not some other
    // name the row is found under.
    const layout::SheetRow* row = layout::FindRow(name);
    if (const auto* edit = row ? std::get_if<layout::TextEdit>(row) : nullptr; edit && name == edit->Name)
        return edit->Member;
    if (const auto* slot = row ? std::get_if<layout::SlotRow>(row) : nullptr; slot && name == slot->NameEdit)
        return slot->NameMember;
    return nullptr;
}

// The text as the window's boxes keep it: what Windows-1250 cannot hold
// becomes "?", one for a character outside the basic plane too.
std::string FitToCp1250(std::string_view text) { return DecodeCp1250(EncodeCp1250(text)); }

// A refusal as the window shows it in its error box.
std::string Shown(const Refusal& refusal) { return refusal ? *refusal + "." : std::string(); }

// Names a refusal in the step's JSON answer: "max", "min", or empty when the step went through.
const char* RefusalName(StepOutcome::Refusal refusal)
{
    switch (refusal) {
    case StepOutcome::Refusal::AtMax:
        return "max";
    case StepOutcome::Refusal::AtMin:
        return "min";
    case StepOutcome::Refusal::None:
        break;
    }
    return "";
}

} // namespace

namespace {

using Key = JsonWriter::WrittenKey;

// The state's keys, written once: a state is read after every gesture.
struct StateKeys {
    template <typename Member>
    using Keyed = std::vector<std::pair<Key, Member>>;
    // Each list pairs an already quoted key with the member pointer it reads, so State escapes no
    // key on any call.
    Keyed<Spinner Sheet::*> Spinners;
    Keyed<CounterBox Sheet::*> Counters;
    Keyed<std::string Sheet::*> Texts;
    Keyed<Label Sheet::*> Flags;
    // The keys used inside each entry, shared by all spinners, counters and flags.
    Key Value{"value"}, Min{"min"}, Max{"max"}, Text{"text"}, Overspent{"overspent"}, Caption{"caption"},
        Visible{"visible"};

    StateKeys()
    {
        for (const Sheet::SpinnerInfo& spinner : Sheet::Spinners())
            Spinners.emplace_back(Key(spinner.Name), spinner.Member);
        // The boxes in the layout's order: the page finds each under its control's name.
        for (const layout::SheetRow& row : layout::Rows()) {
            if (const auto* counter = std::get_if<layout::CounterRow>(&row))
                Counters.emplace_back(Key(counter->Name), counter->Member);
            else if (const auto* edit = std::get_if<layout::TextEdit>(&row))
                Texts.emplace_back(Key(edit->Name), edit->Member);
            else if (const auto* box = std::get_if<layout::DerivedBox>(&row))
                Texts.emplace_back(Key(box->Name), box->Member);
            else if (const auto* slot = std::get_if<layout::SlotRow>(&row))
                Texts.emplace_back(Key(slot->NameEdit), slot->NameMember);
            else if (const auto* flag = std::get_if<layout::FlagLabel>(&row))
                Flags.emplace_back(Key(flag->Name), flag->Member);
        }
    }
};

} // namespace

std::string Engine::State() const
{
    // Built on the first call and shared by every Engine after that.
    static const StateKeys keys;
    const Sheet& sheet = editor_.sheet();
    const AdditionalInfo& info = editor_.info();
    // The state of a fresh character is some 5 kB; notes add theirs.
    JsonWriter json(6144 + info.MInfo.Text().size());
    json.BeginObject();
    json.Key("spinners").BeginObject();
    for (const auto& [key, member] : keys.Spinners) {
        const Spinner& s = sheet.*member;
        json.Key(key).BeginObject();
        // Each spinner is written as {value, min, max}: its position and its range.
        json.Key(keys.Value).Integer(s.Position).Key(keys.Min).Integer(s.Min).Key(keys.Max).Integer(s.Max);
        json.EndObject();
    }
    json.EndObject();
    json.Key("counters").BeginObject();
    for (const auto& [key, member] : keys.Counters) {
        const CounterBox& box = sheet.*member;
        json.Key(key).BeginObject().Key(keys.Text).String(box.Text).Key(keys.Overspent).Boolean(box.Red);
        json.EndObject();
    }
    json.EndObject();
    json.Key("texts").BeginObject();
    for (const auto& [key, member] : keys.Texts)
        json.Key(key).String(sheet.*member);
    json.EndObject();
    json.Key("flags").BeginObject();
    for (const auto& [key, member] : keys.Flags) {
        const Label& label = sheet.*member;
        json.Key(key).BeginObject().Key(keys.Caption).String(label.Caption);
        json.Key(keys.Visible).Boolean(label.Visible).EndObject();
    }
    json.EndObject();
    json.Key("profession").BeginObject();
    json.Key("ticked").Boolean(sheet.CProfesja).Key("enabled").Boolean(sheet.EProfesjaEnabled);
    json.EndObject();
    json.Key("notes").BeginObject();
    json.Key("text").String(info.MInfo.Text()).Key("inReport").Boolean(info.CDolacz);
    json.EndObject();
    json.Key("race").BeginObject();
    // The row, text and above-4 box of the race chooser, as ResetRace last set them.
    json.Key("row")
        .Integer(choice_.ItemIndex)
        .Key("text")
        .String(choice_.Text)
        .Key("above4")
        .Boolean(choice_.CZezwalaj);
    json.EndObject();
    json.Key("history").BeginObject();
    // A count above zero lets the front end enable its undo and redo.
    json.Key("canUndo").Boolean(editor_.history().UndoSteps() > 0);
    json.Key("canRedo").Boolean(editor_.history().RedoSteps() > 0);
    json.EndObject();
    json.EndObject();
    return json.Take();
}

std::string Engine::Step(std::string_view name, bool up)
{
    JsonWriter json;
    json.BeginObject();
    // An unknown name answers with {error} alone and touches neither the sheet nor the history.
    const Sheet::SpinnerInfo* spinner = Sheet::Find(name);
    if (!spinner) {
        json.Key("error").String("no spinner: " + std::string(name)).EndObject();
        return json.Take();
    }
    const Direction direction = up ? Direction::Up : Direction::Down;
    editor_.Press(spinner->Member);
    // The answer comes from this outcome, which is taken before Release runs.
    const StepOutcome outcome = editor_.Step(spinner->Member, direction);
    editor_.Release(spinner->Member);
    json.Key("level").Integer(outcome.Level).Key("refused").String(RefusalName(outcome.Refused));
    json.Key("spoken").String(layout::SpokenStep(outcome));
    json.EndObject();
    return json.Take();
}

bool Engine::Type(std::string_view name, std::string_view text)
{
    std::string Sheet::*box = TypedBox(name);
    // The profession box is refused while EProfesjaEnabled is false, so nothing changes.
    if (!box || (box == &Sheet::EProfesja && !editor_.sheet().EProfesjaEnabled))
        return false;
    // Fitted before Type, so the sheet holds what the box would show: "ą" stays, and an emoji
    // becomes a single "?".
    editor_.Type(box, FitToCp1250(text));
    return true;
}

void Engine::EndTyping() { editor_.EndGesture(); }

void Engine::TickProfession(bool ticked) { editor_.TickProfession(ticked); }

void Engine::ResetRace(int row, bool above4)
{
    // Any row outside 0..kRaceRows-1 becomes -1, meaning no row, and the text lookup is skipped.
    choice_.ItemIndex = row >= 0 && row < kRaceRows ? row : -1;
    if (choice_.ItemIndex >= 0)
        choice_.Text = RaceRows()[static_cast<size_t>(row)];
    choice_.CZezwalaj = above4;
    // The whole choice goes to ResetRace, so State reports the same row and text that the reset
    // used.
    editor_.ResetRace(choice_);
}

std::string Engine::SetNotes(std::string_view text, bool inReport)
{
    // The notes are stored before the size check, so notes too long to save still stay as typed.
    editor_.SetNotes({Memo::FromText(FitToCp1250(text)), inReport});
    // The user learns now, not at the next save, that the character no
    // longer fits in a file the program can read.
    const auto size = static_cast<int64_t>(CharacterCodec::Write(editor_.sheet(), editor_.info()).size());
    // The size is that of the whole file Write produces, not of the notes alone; the answer is
    // empty when it fits the cap.
    return CharacterCodec::FitsTheCap(size) ? std::string() : CharacterCodec::NotesTooLong(size);
}

std::string Engine::SpokenBudgets() const { return layout::SpokenBudgets(editor_.sheet()); }

void Engine::ForgetHistory()
{
    // The change passed is empty, so the sheet and the notes stand as they are.
    editor_.StartFrom([](Sheet&, AdditionalInfo&) {});
}

std::string Engine::Load(std::string_view bytes, std::string_view name)
{
    Refusal refusal;
    // Reading through Apply makes the load one editor step; refusal takes ReadFile's answer from
    // inside the lambda.
    editor_.Apply([&](Sheet& sheet, AdditionalInfo& info) {
        refusal = CharacterCodec::ReadFile(name, bytes, sheet, info);
    });
    return Shown(refusal);
}

std::string Engine::Save()
{
    // The file is written before the cap check and cleared on refusal, so SavedBytes is empty
    // whenever the error is set.
    saved_ = CharacterCodec::Write(editor_.sheet(), editor_.info());
    const auto size = static_cast<int64_t>(saved_.size());
    Refusal refusal;
    if (!CharacterCodec::FitsTheCap(size)) {
        refusal = CharacterCodec::TooLargeToSave(size);
        saved_.clear();
    }
    JsonWriter json;
    json.BeginObject().Key("error").String(Shown(refusal));
    // The proposed name comes from the sheet even when the save is refused.
    json.Key("name").String(CharacterCodec::ProposedName(editor_.sheet())).EndObject();
    return json.Take();
}

std::string Engine::Report(std::string_view date, std::string_view time)
{
    const ReportLines report = CharacterReportLines(editor_.sheet(), editor_.info(), date, time);
    // report_ is emptied first, so a refused report leaves ReportBytes empty rather than holding
    // the previous report.
    report_.clear();
    JsonWriter json;
    json.BeginObject().Key("error").String(Shown(report.Error));
    json.Key("name").String(ReportProposedFileName(editor_.sheet())).Key("lines").BeginArray();
    if (!report.Error)
        for (const std::string& line : report.Lines) {
            json.String(line);
            // The JSON gets the UTF-8 line, and the bytes get its Windows-1250 form with CR LF,
            // line for line in the same order.
            report_ += EncodeCp1250(line) + "\r\n";
        }
    json.EndArray().EndObject();
    return json.Take();
}

bool Engine::Undo() { return editor_.Undo(); }

bool Engine::Redo() { return editor_.Redo(); }

} // namespace zelmor
