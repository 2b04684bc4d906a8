#include "engine/engine.h"

#include "engine/json_writer.h"
#include "model/step_outcome.h"

namespace zelmor {

namespace {

// The budget counters, in sheet order.
struct CounterRow {
    const char* Name;
    CounterBox Sheet::*Box;
};
constexpr CounterRow kCounters[] = {
    {"EPozostalo", &Sheet::EPozostalo},
    {"EUmiejetnosci", &Sheet::EUmiejetnosci},
    {"EIloscU", &Sheet::EIloscU},
};

const char* CounterName(CounterBox Sheet::*box)
{
    for (const CounterRow& counter : kCounters)
        if (counter.Box == box)
            return counter.Name;
    return "";
}

struct FlagRow {
    const char* Name;
    Label Sheet::*Flag;
};
constexpr FlagRow kFlags[] = {{"Lplus", &Sheet::Lplus}, {"LPunc", &Sheet::LPunc}};

// A slot's name box is its spinner's name with "E" for "S" (SWiedza1, EWiedza1).
std::string SlotBoxName(const Sheet::SlotInfo& slot)
{
    std::string name = Sheet::Info(slot.Level).Name;
    name.front() = 'E';
    return name;
}

// The box the user types into under this name, or none: the identity's three
// boxes and the twenty slot names.
std::string Sheet::*TypedBox(std::string_view name)
{
    for (const Sheet::TextInfo& text : Sheet::Texts()) {
        const std::string_view box = text.Name;
        if (box == name && (box == "Eimie" || box == "ERasa" || box == "EProfesja"))
            return text.Member;
    }
    for (const Sheet::SlotInfo& slot : Sheet::Slots())
        if (SlotBoxName(slot) == name)
            return slot.Name;
    return nullptr;
}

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

std::string Engine::State() const
{
    const Sheet& sheet = editor_.sheet();
    const AdditionalInfo& info = editor_.info();
    JsonWriter json;
    json.BeginObject();
    json.Key("spinners").BeginObject();
    for (const Sheet::SpinnerInfo& spinner : Sheet::Spinners()) {
        const Spinner& s = sheet.*spinner.Member;
        json.Key(spinner.Name).BeginObject();
        json.Key("value").Integer(s.Position).Key("min").Integer(s.Min).Key("max").Integer(s.Max);
        json.EndObject();
    }
    json.EndObject();
    json.Key("counters").BeginObject();
    for (const CounterRow& counter : kCounters) {
        const CounterBox& box = sheet.*counter.Box;
        json.Key(counter.Name).BeginObject().Key("text").String(box.Text).Key("overspent").Boolean(box.Red);
        json.EndObject();
    }
    json.EndObject();
    json.Key("texts").BeginObject();
    for (const Sheet::TextInfo& text : Sheet::Texts())
        json.Key(text.Name).String(sheet.*text.Member);
    for (const Sheet::SlotInfo& slot : Sheet::Slots())
        json.Key(SlotBoxName(slot)).String(sheet.*slot.Name);
    json.EndObject();
    json.Key("flags").BeginObject();
    for (const FlagRow& flag : kFlags) {
        const Label& label = sheet.*flag.Flag;
        json.Key(flag.Name).BeginObject().Key("caption").String(label.Caption).Key("visible").Boolean(label.Visible);
        json.EndObject();
    }
    json.EndObject();
    json.Key("profession").BeginObject();
    json.Key("ticked").Boolean(sheet.CProfesja).Key("enabled").Boolean(sheet.EProfesjaEnabled);
    json.EndObject();
    json.Key("notes").BeginObject();
    json.Key("text").String(info.MInfo.Text()).Key("inReport").Boolean(info.CDolacz);
    json.EndObject();
    json.Key("race").BeginObject();
    json.Key("row")
        .Integer(choice_.ItemIndex)
        .Key("text")
        .String(choice_.Text)
        .Key("above4")
        .Boolean(choice_.CZezwalaj);
    json.EndObject();
    json.Key("history").BeginObject();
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
    const Sheet::SpinnerInfo* spinner = Sheet::Find(name);
    if (!spinner) {
        json.Key("error").String("no spinner: " + std::string(name)).EndObject();
        return json.Take();
    }
    const Direction direction = up ? Direction::Up : Direction::Down;
    editor_.Press(spinner->Member);
    const Sheet before = editor_.sheet();
    editor_.Step(spinner->Member, direction);
    const StepOutcome outcome = DescribeStep(before, editor_.sheet(), spinner->Member, direction);
    editor_.Release(spinner->Member);
    json.Key("level").Integer(outcome.Level).Key("refused").String(RefusalName(outcome.Refused));
    json.Key("changed").BeginArray();
    for (const StepOutcome::Counter& counter : outcome.Changed) {
        json.BeginObject().Key("name").String(CounterName(counter.Box));
        json.Key("text").String(counter.Now.Text).Key("overspent").Boolean(counter.Now.Red);
        json.Key("picks").Boolean(counter.Picks).EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Take();
}

bool Engine::Type(std::string_view name, std::string_view text)
{
    std::string Sheet::*box = TypedBox(name);
    if (!box || (box == &Sheet::EProfesja && !editor_.sheet().EProfesjaEnabled))
        return false;
    editor_.Type(box, std::string(text));
    return true;
}

void Engine::EndTyping() { editor_.EndGesture(); }

void Engine::TickProfession(bool ticked) { editor_.TickProfession(ticked); }

void Engine::ResetRace(int row, bool above4)
{
    choice_.ItemIndex = row >= 0 && row < kRaceRows ? row : -1;
    if (choice_.ItemIndex >= 0)
        choice_.Text = RaceRows()[static_cast<size_t>(row)];
    choice_.CZezwalaj = above4;
    editor_.ResetRace(choice_);
}

void Engine::SetNotes(std::string_view text, bool inReport)
{
    editor_.SetNotes({Memo::FromText(std::string(text)), inReport});
}

bool Engine::Undo() { return editor_.Undo(); }

bool Engine::Redo() { return editor_.Redo(); }

} // namespace zelmor
