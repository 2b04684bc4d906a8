/*
 * Tests Engine, which drives a CharacterEditor through commands that name controls by string and
 * answer in JSON. The commands cover steps, typing, race resets, notes, undo and redo, and the
 * full state. The step test drives its own copy of the editor through press, step and release.
 * After each step the engine's sheet must match that copy. Other tests check exact JSON answers,
 * which boxes accept typing and how typing and resets are grouped into undo steps.
 */
#include "engine/engine.h"

#include "json_quoted.h"
#include "checks/sheet_difference.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor {
namespace {

// Whether part occurs anywhere in text.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A step as the window runs a click on an arrow: press, step, release.
struct StepCase {
    const char* spinner;
    bool up;
};

// Runs the step test once for each StepCase below.
class EngineStep : public testing::TestWithParam<StepCase> {};

TEST_P(EngineStep, IsAClickOnTheArrowAndOneUndoStep)
{
    const StepCase& c = GetParam();
    Engine engine;
    engine.ResetRace(2, true); // a template with raised traits and innate skills
    // A copy of the editor, stepped by hand as the window does, to compare with the engine's own
    // editor after each named step.
    CharacterEditor window = engine.editor();
    // The sheet after the reset and before any step, which the two undos must bring back.
    const Sheet start = window.sheet();
    Spinner Sheet::*member = Sheet::Find(c.spinner)->Member;
    for (int i = 0; i < 2; ++i) {
        window.Press(member);
        window.Step(member, c.up ? Direction::Up : Direction::Down);
        window.Release(member);
        const std::string said = engine.Step(c.spinner, c.up);
        // The answer's "level" must be the spinner's Position after the hand-driven click.
        EXPECT_TRUE(Holds(said, "\"level\":" + std::to_string((window.sheet().*member).Position))) << said;
        // FirstDifference gives "" when the two sheets are equal, and otherwise names the first
        // difference.
        EXPECT_EQ(FirstDifference(engine.editor().sheet(), window.sheet()), "");
    }
    EXPECT_NE(engine.editor().sheet(), start);
    EXPECT_TRUE(engine.Undo());
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(FirstDifference(engine.editor().sheet(), start), "");
    // Each named step is one undo step of its own. After undoing both, only the reset is left to
    // undo.
    EXPECT_EQ(engine.editor().history().UndoSteps(), 1u) << "the reset is the only step before them";
    EXPECT_TRUE(engine.Redo());
    EXPECT_TRUE(engine.Redo());
    EXPECT_EQ(FirstDifference(engine.editor().sheet(), window.sheet()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Spinners, EngineStep,
    testing::Values(StepCase{"SKondycja", true}, StepCase{"SWola", true}, StepCase{"SZwinnosc", true},
                    StepCase{"SPlywanie", true}, StepCase{"SWalkabronia", true}, StepCase{"SMagia", true},
                    StepCase{"SWiedza1", true}, StepCase{"SPunkty", false}, StepCase{"SManewry", true}),
    [](const testing::TestParamInfo<StepCase>& info) {
        // Names like "SPunktyDown"; each spinner appears once, so the names are unique.
        return std::string(info.param.spinner) + (info.param.up ? "Up" : "Down");
    });

TEST(Engine, TellsARefusedStepAndTheCountersItChanged)
{
    Engine engine;
    // A refused step still answers, with the unchanged level, the bound that refused it and the
    // words said.
    EXPECT_EQ(engine.Step("SKondycja", false), R"({"level":1,"refused":"min","spoken":"Nie mniej: 1 to minimum"})");
    EXPECT_FALSE(engine.Undo()) << "a refused step changes nothing";
    EXPECT_EQ(engine.Step("SKondycja", true), R"({"level":2,"refused":"","spoken":"2. Pozosta\u0142o: 24"})");
}

TEST(Engine, RefusesNamesOfNoControlAndBoxesNotTypedInto)
{
    Engine engine;
    const std::string before = engine.State();
    // An unknown spinner gives an error object, not a level.
    EXPECT_EQ(engine.Step("SNikt", true), R"({"error":"no spinner: SNikt"})");
    // Type refuses EPM, the counter EPozostalo, an empty name and a locked box by returning false.
    // It changes nothing, as the unchanged State shows.
    EXPECT_FALSE(engine.Type("EPM", "9"));
    EXPECT_FALSE(engine.Type("EPozostalo", "9"));
    EXPECT_FALSE(engine.Type("", "9"));
    EXPECT_FALSE(engine.Type("EProfesja", "Złodziej")) << "locked until CProfesja is ticked";
    EXPECT_EQ(engine.State(), before);
    engine.TickProfession(true);
    // Ticking the profession unlocks its box for typing.
    EXPECT_TRUE(engine.Type("EProfesja", "Złodziej"));
    EXPECT_TRUE(engine.Type("EWlasna4", "Łowiectwo"));
    EXPECT_TRUE(engine.Type("ERasa", "Pół-elf"));
    EXPECT_EQ(engine.editor().sheet().EProfesja, "Złodziej");
    EXPECT_EQ(engine.editor().sheet().EWlasna4, "Łowiectwo");
}

TEST(Engine, TypingIntoOneBoxIsOneUndoStepUntilItEnds)
{
    Engine engine;
    // Typing into one box again and again merges into a single undo step until EndTyping.
    EXPECT_TRUE(engine.Type("Eimie", "A"));
    EXPECT_TRUE(engine.Type("Eimie", "Al"));
    EXPECT_TRUE(engine.Type("Eimie", "Ala"));
    engine.EndTyping();
    EXPECT_TRUE(engine.Type("Eimie", "Alan"));
    // Undoes only "Alan", the step typed after EndTyping.
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(engine.editor().sheet().Eimie, "Ala");
    EXPECT_TRUE(engine.Undo());
    // The second undo removes the whole merged "A", "Al", "Ala" step, back to the default name.
    EXPECT_EQ(engine.editor().sheet().Eimie, "Anonim");
}

TEST(Engine, ResetKeepsTheChoosersRowAndAboveFour)
{
    Engine engine;
    // Row 0 with above4 set raises SKondycja's maximum to 9.
    engine.ResetRace(0, true);
    EXPECT_TRUE(Holds(engine.State(), R"("race":{"row":0,"text":)" + JsonQuoted(RaceRows()[0]) + R"(,"above4":true})"));
    EXPECT_EQ(engine.editor().sheet().SKondycja.Max, 9);
    // Row 99 is out of range, so the state shows row -1 and the box reads "Czysta postać", with
    // maximum 4.
    engine.ResetRace(99, false);
    EXPECT_TRUE(Holds(engine.State(), R"("race":{"row":-1,"text":"Czysta posta\u0107","above4":false})"));
    EXPECT_EQ(engine.editor().sheet().ERasa, "Czysta postać");
    EXPECT_EQ(engine.editor().sheet().SKondycja.Max, 4);
}

TEST(Engine, ForgetHistoryKeepsTheCharacterWithNothingToUndo)
{
    Engine engine;
    engine.ResetRace(0, false);
    (void)engine.Step("SSila", true);
    const std::string state = engine.State();
    // Forgets undo and redo alike, but leaves the character and everything in State before
    // "history" as it was.
    engine.ForgetHistory();
    EXPECT_FALSE(engine.Undo());
    EXPECT_FALSE(engine.Redo());
    EXPECT_TRUE(Holds(engine.State(), R"("history":{"canUndo":false,"canRedo":false})"));
    EXPECT_EQ(engine.State().substr(0, state.find("\"history\"")), state.substr(0, state.find("\"history\"")));
    (void)engine.Step("SSila", true);
    EXPECT_TRUE(engine.Undo()) << "steps after it are undone as before";
}

TEST(Engine, SpokenBudgetsAreTheWindowsWords)
{
    Engine engine;
    // A fresh character's budgets, in this order and joined by "; ".
    EXPECT_EQ(engine.SpokenBudgets(), "Pozostało: 26; Umiejętności, Punkty: 21; Umiejętności, Ilość: 3");
}

TEST(Engine, StateShowsEveryControl)
{
    Engine engine;
    engine.SetNotes("pierwsza\n\"druga\"", true);
    const std::string state = engine.State();
    for (const Sheet::SpinnerInfo& spinner : Sheet::Spinners())
        EXPECT_TRUE(Holds(state, "\"" + std::string(spinner.Name) + "\":{\"value\":")) << spinner.Name;
    for (const Sheet::TextInfo& text : Sheet::Texts())
        EXPECT_TRUE(Holds(state, "\"" + std::string(text.Name) + "\":\"")) << text.Name;
    // A fresh SPunkty stands at 35 within 9..99.
    EXPECT_TRUE(Holds(state, R"("SPunkty":{"value":35,"min":9,"max":99})"));
    EXPECT_TRUE(Holds(state, R"("EWiedza1":"","EWiedza2":"")"));
    EXPECT_TRUE(Holds(state, R"("counters":{"EPozostalo":{"text":"26","overspent":false},)"));
    EXPECT_TRUE(Holds(state, R"("flags":{"Lplus":{"caption":"+","visible":false},"LPunc":)"));
    EXPECT_TRUE(Holds(state, R"("profession":{"ticked":false,"enabled":false})"));
    EXPECT_TRUE(Holds(state, R"("notes":{"text":"pierwsza\u000a\"druga\"\u000a","inReport":true})"));
    // Setting the notes is itself an undo step, so there is something to undo.
    EXPECT_TRUE(Holds(state, R"("history":{"canUndo":true,"canRedo":false})"));
}

} // namespace
} // namespace zelmor
