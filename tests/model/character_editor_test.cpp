/*
 * Checks how CharacterEditor groups user gestures into undo steps in its history. A press, its
 * repeated steps and its release form one step. Lone arrow steps, ticks, race resets, changed
 * notes and Apply calls are one step each. A typing run in one box stays one step until EndGesture
 * or any other kind of change ends it. Changes that alter nothing record nothing, and StartFrom
 * replaces the character without leaving anything to undo.
 */
#include "model/character_editor.h"

#include "checks/sheet_difference.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zelmor {
namespace {

using S = Sheet;

// One scripted gesture sequence and the number of undo steps it must leave.
struct GestureCase {
    const char* name;
    std::function<void(CharacterEditor&)> gestures;
    size_t undoSteps;
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class Gestures : public ::testing::TestWithParam<GestureCase> {};

// However the steps were grouped, undoing all of them gives back the sheet as
// it started and redoing all of them the sheet as it ended.
TEST_P(Gestures, GroupIntoTheExpectedUndoSteps)
{
    CharacterEditor editor;
    const Sheet start = editor.sheet();
    GetParam().gestures(editor);
    // Closes any typing run still open, so it is counted before the steps are read.
    editor.EndGesture();
    const Sheet end = editor.sheet();
    const AdditionalInfo notes = editor.info();
    EXPECT_EQ(editor.history().UndoSteps(), GetParam().undoSteps);
    // Undo returns false once nothing is left, which ends the loop.
    while (editor.Undo()) {
    }
    EXPECT_EQ(FirstDifference(editor.sheet(), start), "");
    // The editor starts with default notes, so a full undo must give those back.
    EXPECT_EQ(editor.info(), AdditionalInfo{});
    while (editor.Redo()) {
    }
    EXPECT_EQ(FirstDifference(editor.sheet(), end), "");
    EXPECT_EQ(editor.info(), notes);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, Gestures,
    ::testing::Values(
        GestureCase{"PressRepeatsRelease",
                    [](CharacterEditor& e) {
                        e.Press(&S::SSila);
                        // Three repeats while held still make one step.
                        for (int i = 0; i < 3; ++i)
                            e.Step(&S::SSila, Direction::Up);
                        e.Release(&S::SSila);
                    },
                    1},
        GestureCase{"ArrowKeysAreStepsOfTheirOwn",
                    [](CharacterEditor& e) {
                        // Without a press each step is recorded on its own, even twice on the same
                        // spinner.
                        e.Step(&S::SPlywanie, Direction::Up);
                        e.Step(&S::SPlywanie, Direction::Up);
                        e.Step(&S::SKondycja, Direction::Up);
                    },
                    3},
        GestureCase{"TwoPressesAreTwoSteps",
                    [](CharacterEditor& e) {
                        for (Spinner S::*spinner : {&S::SMagia, &S::SMagia}) {
                            e.Press(spinner);
                            e.Step(spinner, Direction::Up);
                            e.Release(spinner);
                        }
                    },
                    2},
        GestureCase{"APressThatChangesNothingIsNoStep",
                    [](CharacterEditor& e) {
                        // A press whose steps change nothing leaves no step at its release.
                        e.Press(&S::SOglada);
                        e.Step(&S::SOglada, Direction::Down); // at its minimum already
                        e.Release(&S::SOglada);
                    },
                    0},
        GestureCase{"ATypingRunIsOneStepUntilItEnds",
                    [](CharacterEditor& e) {
                        // Each keystroke extends the same run; EndGesture closes it, so the next
                        // typing starts a second step.
                        for (const char* text : {"B", "Bo", "Bor"})
                            e.Type(&S::Eimie, text);
                        e.EndGesture();
                        e.Type(&S::Eimie, "Bora");
                    },
                    2},
        GestureCase{"TypingInAnotherBoxEndsTheRun",
                    [](CharacterEditor& e) {
                        e.Type(&S::Eimie, "Bor");
                        // Typing in another box closes the open run, and coming back opens a new
                        // one: three steps.
                        e.Type(&S::ERasa, "Elf");
                        e.Type(&S::Eimie, "Bora");
                    },
                    3},
        GestureCase{"AStepDuringTypingEndsTheRun",
                    [](CharacterEditor& e) {
                        e.Type(&S::EWiedza1, "historia");
                        // A spinner step between two edits of the same box splits the run.
                        e.Step(&S::SWiedza1, Direction::Up);
                        e.Type(&S::EWiedza1, "historia!");
                    },
                    3},
        GestureCase{"TicksResetsAndNotesAreStepsOfTheirOwn",
                    [](CharacterEditor& e) {
                        e.TickProfession(true);
                        e.TickProfession(true); // no change, no step
                        // Resetting to the Elf row is one step of its own.
                        RaceChoice elf{5, "Elf", false};
                        e.ResetRace(elf);
                        e.SetNotes(AdditionalInfo{{"notatka"}, true});
                        // The second identical notes call changes nothing and so records nothing.
                        e.SetNotes(AdditionalInfo{{"notatka"}, true});
                    },
                    3},
        GestureCase{"AnyChangeAppliedIsOneStep",
                    [](CharacterEditor& e) {
                        // Several edits in one Apply undo together; an Apply that changes nothing
                        // adds no step.
                        e.Apply([](Sheet& sheet, AdditionalInfo& info) {
                            sheet.Eimie = "Wczytana";
                            info.CDolacz = true;
                        });
                        e.Apply([](Sheet&, AdditionalInfo&) {});
                    },
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

// A press whose release never came is ended by the next change of another
// kind, and still counts as one step.
TEST(CharacterEditor, AnUnreleasedPressEndsWithTheNextStep)
{
    CharacterEditor editor;
    editor.Press(&S::SSila);
    editor.Step(&S::SSila, Direction::Up);
    editor.Step(&S::SSila, Direction::Up);
    // The tick closes the unreleased press, so the two raises are one step and the tick is
    // another.
    editor.TickProfession(true);
    EXPECT_EQ(editor.history().UndoSteps(), 2u);
    ASSERT_TRUE(editor.Undo());
    ASSERT_TRUE(editor.Undo());
    // With both undone, Siła is back at its starting level of 1.
    EXPECT_EQ(editor.sheet().SSila.Position, 1);
}

// The character to start from is no step: there is nothing to undo to.
TEST(CharacterEditor, StartingFromACharacterLeavesNothingToUndo)
{
    CharacterEditor editor;
    editor.TickProfession(true);
    // StartFrom also drops the tick recorded before it.
    editor.StartFrom([](Sheet& sheet, AdditionalInfo&) { sheet.Eimie = "Z pliku"; });
    EXPECT_EQ(editor.history().UndoSteps(), 0u);
    EXPECT_FALSE(editor.Undo());
    EXPECT_EQ(editor.sheet().Eimie, "Z pliku");
}

} // namespace
} // namespace zelmor
