/*
 * Checks that undo and redo in the main window work in whole user actions, with each action a
 * single step. The Undo fixture drives the window through the focused widget and compares
 * snapshots of the sheet and notes with FirstDifference and the visible controls. UndoAction
 * exposes the fixture's helpers to the parameterised Action lambdas. Each action is bracketed by
 * snapshots and checked with Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z. Further tests cover dropped redo
 * steps, the history cap, actions that change nothing, and a press whose release never arrives.
 */
#include "program_test.h"
#include "checks/sheet_difference.h"
#include "io/character_file.h"
#include "model/race.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>

namespace zelmor::test {
namespace {

using namespace Qt::StringLiterals;

// The main window shown and active, the focus in the name box, so that the
// keys go where a user's would: through a text box that has an undo of its own.
class Undo : public ProgramTest {
protected:
    Undo()
    {
        w.mainWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.mainWindow.get()));
        Find<QLineEdit>("Eimie")->setFocus();
    }

    // Sends the keys to whichever widget has focus, not to the window. Ctrl+Z therefore passes
    // first through a text box that has its own undo, as it would for a user.
    void Keys(QKeyCombination keys) const
    {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
    }

    // A snapshot of everything undo must restore: the model sheet and the additional notes.
    struct Character {
        Sheet sheet;
        AdditionalInfo info;
    };
    Character Now() const { return {w.mainWindow->sheet(), w.mainWindow->info()}; }

    // The sheet, the notes and what the controls and the notes window show.
    void ExpectShown(const Character& c) const
    {
        // An empty string from FirstDifference means no member differs, counters and stale derived
        // values included. Whole-sheet equality alone would not name the member that differs.
        EXPECT_EQ(FirstDifference(w.mainWindow->sheet(), c.sheet), "");
        EXPECT_EQ(w.mainWindow->info(), c.info);
        // The notes window is checked apart from the main window's copy, so a restore that updates
        // only one of them fails.
        EXPECT_EQ(w.mainWindow->notesDialog().Info(), c.info);
        // Spot checks that the controls were refreshed from the restored sheet: the name, a value
        // box showing a field's Position, a text field and a check box.
        EXPECT_EQ(Text("Eimie"), QString::fromStdString(c.sheet.Eimie));
        EXPECT_EQ(Text("TSila"), QString::number(c.sheet.SSila.Position));
        EXPECT_EQ(Text("EPozostalo"), QString::fromStdString(c.sheet.EPozostalo.Text));
        EXPECT_EQ(Find<QCheckBox>("CProfesja")->isChecked(), c.sheet.CProfesja);
    }

    // Holds the character files that the Load and save actions write and read; it is removed with
    // the fixture.
    QTemporaryDir dir;
};

// Declared early because Action's callback takes an UndoAction before the class is defined.
class UndoAction;

struct Action {
    const char* name;
    std::function<void(UndoAction&)> act;
};

// Lets gtest print a parameter by its name, not as raw bytes, in failure messages.
void PrintTo(const Action& action, std::ostream* os) { *os << action.name; }

// The using-declarations make the fixture's protected helpers public, so the Action lambdas, which
// live outside the class, can call them.
class UndoAction : public Undo, public ::testing::WithParamInterface<Action> {
public:
    using Undo::Answer;
    using Undo::Click;
    using Undo::ClickButton;
    using Undo::dir;
    using Undo::Find;
    using Undo::Press;
    using Undo::Release;
};

constexpr QKeyCombination kUndo = Qt::CTRL | Qt::Key_Z;
constexpr QKeyCombination kRedo = Qt::CTRL | Qt::Key_Y;
constexpr QKeyCombination kRedo2 = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;

// Each action is one step: undone, the sheet and the notes are as they were
// before it (every member, counters and stale derived values too); redone, as
// they were after it, by either redo key.
TEST_P(UndoAction, IsOneStepUndoneAndRedone)
{
    // An earlier step makes an overreaching undo visible: undoing two steps would also reset
    // SSila, and ExpectShown(before) would fail.
    Click("SSila", Direction::Up); // a step before, where undo must stop
    const Character before = Now();
    const size_t steps = w.mainWindow->history().UndoSteps();
    GetParam().act(*this);
    const Character after = Now();
    // Without a change, the undo and redo checks below would pass even if nothing were recorded.
    ASSERT_FALSE(after.sheet == before.sheet && after.info == before.info);

    Keys(kUndo);
    ExpectShown(before);
    EXPECT_EQ(w.mainWindow->history().UndoSteps(), steps);
    Keys(kRedo);
    ExpectShown(after);
    Keys(kUndo);
    ExpectShown(before);
    Keys(kRedo2);
    ExpectShown(after);
    // Redo twice and undo once more leave exactly one step more than before the action, so the
    // action counted as a single step.
    EXPECT_EQ(w.mainWindow->history().UndoSteps(), steps + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, UndoAction,
    ::testing::Values(
        Action{"ArrowPressWithRelease",
               [](UndoAction& t) {
                   // Held down: the press's step, repeats, then the release rule.
                   t.Press("SWalkabronia", Direction::Up);
                   // The wait covers the repeat delay and two intervals, so repeats fire between
                   // the press and the release.
                   QTest::qWait(UpDown::kRepeatDelayMs + 2 * UpDown::kRepeatIntervalMs);
                   t.Release("SWalkabronia", Direction::Up);
                   EXPECT_GE(t.Find<ValueBox>("TWalkabronia")->text().toInt(), 3);
               }},
        Action{"KeyStep", [](UndoAction& t) { QTest::keyClick(t.Find<ValueBox>("TKondycja"), Qt::Key_Up); }},
        Action{"TypedName",
               [](UndoAction& t) {
                   auto* name = t.Find<QLineEdit>("Eimie");
                   name->selectAll();
                   Type(name, u"Zbójnik"_s);
                   // Several edits, a deletion included, must still undo as one step together with
                   // the typing.
                   QTest::keyClick(name, Qt::Key_Backspace);
                   Type(name, u"k"_s);
                   EXPECT_EQ(name->text(), u"Zbójnik");
               }},
        Action{"ResetToElf",
               [](UndoAction& t) {
                   t.Answer = [](QDialog& dialog) {
                       // Answer takes the place of running the dialog. It picks the Elf row by its
                       // position in RaceRows and accepts.
                       qobject_cast<RaceDialog*>(&dialog)->races()->setCurrentIndex(
                           static_cast<int>(std::ranges::find(RaceRows(), "Elf") - RaceRows().begin()));
                       return static_cast<int>(QDialog::Accepted);
                   };
                   t.ClickButton("BitBtn1");
               }},
        Action{"Load",
               [](UndoAction& t) {
                   Sheet saved;
                   saved.Eimie = "Wczytany";
                   saved.UserStep(&Sheet::SZmysly, Direction::Up);
                   const QString path = t.dir.filePath(u"postac.tmr"_s);
                   // Save's result must be false before the test goes on; the load step below
                   // depends on this file.
                   ASSERT_FALSE(CharacterFile::Save(path, saved, AdditionalInfo{{"z pliku"}, true}));
                   t.Answer = [path](QDialog& dialog) {
                       qobject_cast<QFileDialog*>(&dialog)->selectFile(path);
                       return static_cast<int>(QDialog::Accepted);
                   };
                   t.ClickButton("BLoad");
                   EXPECT_EQ(t.Find<QLineEdit>("Eimie")->text(), u"Wczytany");
               }},
        Action{"NotesEdit",
               [](UndoAction& t) {
                   // Both the memo text and the include tick change inside the notes window, and
                   // accepting it must record them as one step.
                   t.Answer = [](QDialog& dialog) {
                       auto& info = *qobject_cast<NotesDialog*>(&dialog);
                       QTest::keyClicks(info.memo(), u"notatka"_s);
                       info.includeInReport()->setChecked(true);
                       return static_cast<int>(QDialog::Accepted);
                   };
                   t.ClickButton("Binfo");
               }},
        Action{"ProfessionTick", [](UndoAction& t) { t.ClickButton("CProfesja"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undo, ANewActionAfterUndoDropsTheRedoSteps)
{
    Click("SSila", Direction::Up);
    Click("SKondycja", Direction::Up);
    const Character one = Now();
    Keys(kUndo);
    // A new action after an undo; the Kondycja step that could have been redone must be gone.
    Click("SZmysly", Direction::Up);
    const Character other = Now();
    EXPECT_EQ(w.mainWindow->history().RedoSteps(), 0u);
    Keys(kRedo);
    ExpectShown(other);
    Keys(kUndo);
    Keys(kUndo);
    // Two undos reach a default Sheet and empty notes, so the fixture starts from those. The
    // dropped step must not come back in between.
    ExpectShown(Character{Sheet(), AdditionalInfo()});
    EXPECT_NE(one.sheet, other.sheet);
}

TEST_F(Undo, TheThousandAndFirstStepForgetsTheOldest)
{
    auto* pool = Find<ValueBox>("EPunkty");
    // Alternating Up and Down changes the pool on every key, so each of the 1001 presses is a
    // step. The history keeps only the last 1000.
    for (int i = 0; i < 1001; ++i)
        QTest::keyClick(pool, i % 2 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(w.mainWindow->history().UndoSteps(), 1000u);
    for (int i = 0; i < 1000; ++i)
        Keys(kUndo);
    // Back at the sheet after the first step, which can no longer be undone.
    EXPECT_EQ(Text("EPunkty"), u"36");
    Keys(kUndo);
    // The extra undo has nothing left to take back, so the value stays and the redo count stays at
    // 1000.
    EXPECT_EQ(Text("EPunkty"), u"36");
    EXPECT_EQ(w.mainWindow->history().RedoSteps(), 1000u);
}

TEST_F(Undo, SavingAndClicksThatChangeNothingAreNoSteps)
{
    // The file dialog gets a path without extension. Any other dialog is simply accepted, which
    // leaves the notes window unchanged.
    Answer = [this](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(dir.filePath(u"zapis"_s));
            return static_cast<int>(QDialog::Accepted);
        }
        return static_cast<int>(QDialog::Accepted);
    };
    ClickButton("BSave");
    ClickButton("Gzapisz");
    Click("SKondycja", Direction::Down); // at its minimum: nothing moves
    ClickButton("Binfo");                // closed without a change
    EXPECT_EQ(w.mainWindow->history().UndoSteps(), 0u);
    // The save appended the .tmr extension to the name chosen in the dialog.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"zapis.tmr"_s)));
}

// A held arrow whose release never arrives (the control hidden mid-press):
// stepping stops, the release rule runs once, and one undo takes it all back.
TEST_F(Undo, AnArrowHeldUntilItsControlHidesIsOneStep)
{
    const Character before = Now();
    Press("SSila", Direction::Up);
    // Half an interval past the delay gives the press step and at least one repeat before the
    // control hides.
    QTest::qWait(UpDown::kRepeatDelayMs + UpDown::kRepeatIntervalMs / 2);
    Find<UpDown>("SSila")->hide();
    const Character held = Now();
    QTest::qWait(UpDown::kRepeatDelayMs + 3 * UpDown::kRepeatIntervalMs);
    // After the hide, further waiting changes nothing, so the repeat timer stopped.
    EXPECT_EQ(FirstDifference(Now().sheet, held.sheet), "");

    Sheet expected = before.sheet;
    // The expected sheet replays one user step for each level the held press gained, then the
    // release rule once. A second release would make the sheets differ.
    for (int level = before.sheet.SSila.Position; level < held.sheet.SSila.Position; ++level)
        expected.UserStep(&Sheet::SSila, Direction::Up);
    expected.Release(&Sheet::SSila);
    EXPECT_GE(held.sheet.SSila.Position, before.sheet.SSila.Position + 2);
    EXPECT_EQ(FirstDifference(held.sheet, expected), "");
    EXPECT_EQ(w.mainWindow->history().UndoSteps(), 1u);
    Keys(kUndo);
    ExpectShown(before);
}

} // namespace
} // namespace zelmor::test
