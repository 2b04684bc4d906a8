#include "model/history.h"

#include "checks/sheet_difference.h"

#include <gtest/gtest.h>

namespace zelmor {
namespace {

// A sheet after n steps up the pool: each differs from the one before.
Sheet After(int n)
{
    Sheet sheet;
    for (int i = 0; i < n; ++i)
        sheet.UserStep(&Sheet::SPunkty, i % 2 ? Direction::Down : Direction::Up);
    sheet.Eimie = "Krok " + std::to_string(n);
    return sheet;
}

TEST(History, UndoesAndRedoesEveryStepInOrder)
{
    History history;
    Sheet sheet = After(0);
    AdditionalInfo info;
    for (int n = 1; n <= 5; ++n) {
        history.Record(sheet, info);
        sheet = After(n);
        info.MInfo.push_back("linia " + std::to_string(n));
    }
    const AdditionalInfo last = info;
    for (int n = 4; n >= 0; --n) {
        ASSERT_TRUE(history.Undo(sheet, info));
        EXPECT_EQ(FirstDifference(sheet, After(n)), "") << n;
        EXPECT_EQ(info.MInfo.size(), static_cast<size_t>(n));
    }
    EXPECT_FALSE(history.Undo(sheet, info));
    EXPECT_EQ(sheet, After(0)); // nothing changed by the refused undo
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(history.Redo(sheet, info));
        EXPECT_EQ(sheet, After(n)) << n;
    }
    EXPECT_FALSE(history.Redo(sheet, info));
    EXPECT_EQ(info, last);
}

TEST(History, ANewStepAfterUndoDropsTheRedoSteps)
{
    History history;
    Sheet sheet = After(0);
    AdditionalInfo info;
    for (int n = 1; n <= 3; ++n) {
        history.Record(sheet, info);
        sheet = After(n);
    }
    history.Undo(sheet, info);
    history.Undo(sheet, info);
    EXPECT_EQ(history.RedoSteps(), 2u);
    history.Record(sheet, info);
    sheet = After(7);
    EXPECT_EQ(history.RedoSteps(), 0u);
    EXPECT_FALSE(history.Redo(sheet, info));
    EXPECT_EQ(sheet, After(7));
    ASSERT_TRUE(history.Undo(sheet, info));
    EXPECT_EQ(sheet, After(1));
}

TEST(History, PastItsDepthForgetsTheOldestStep)
{
    History history;
    ASSERT_EQ(history.Depth(), 1000u);
    Sheet sheet = After(0);
    AdditionalInfo info;
    for (int n = 1; n <= 1001; ++n) {
        history.Record(sheet, info);
        sheet = After(n);
    }
    EXPECT_EQ(history.UndoSteps(), 1000u);
    while (history.Undo(sheet, info)) {
    }
    // The first step (from After(0)) is gone: the oldest kept is After(1).
    EXPECT_EQ(sheet, After(1));
    EXPECT_EQ(history.RedoSteps(), 1000u);
}

TEST(History, UnchangedNotesAreShared)
{
    History history;
    Sheet sheet = After(0);
    AdditionalInfo info{{std::string(100000, 'x')}, true};
    for (int n = 1; n <= 10; ++n) {
        history.Record(sheet, info);
        sheet = After(n);
    }
    EXPECT_EQ(history.NotesCopies(), 1u);
    history.Undo(sheet, info);
    history.Undo(sheet, info);
    EXPECT_EQ(history.NotesCopies(), 1u);

    // A changed note is a second copy; undo brings the first back.
    history.Record(sheet, info);
    info.MInfo.push_back("nowa");
    history.Record(sheet, info);
    info.CDolacz = false;
    EXPECT_EQ(history.NotesCopies(), 2u);
    ASSERT_TRUE(history.Undo(sheet, info));
    ASSERT_TRUE(history.Undo(sheet, info));
    EXPECT_EQ(info, (AdditionalInfo{{std::string(100000, 'x')}, true}));
}

// Ticking the check box back and forth on a long memo: the two versions of
// the notes are held once each, however far apart their snapshots lie.
TEST(History, NotesEqualToAnySnapshotsAreShared)
{
    History history;
    Sheet sheet;
    AdditionalInfo info{{std::string(100000, 'x')}, false};
    for (int n = 0; n < 50; ++n) {
        history.Record(sheet, info);
        info.CDolacz = !info.CDolacz;
        info.MInfo = n % 3 ? info.MInfo : Memo{std::string(100000, 'x')};
    }
    EXPECT_EQ(history.NotesCopies(), 2u);
    EXPECT_LT(history.Bytes(), 3 * 100000 + 50 * (sizeof(Sheet) + 1000));
}

// Past the byte budget the oldest steps go; every step kept still undoes to
// the very character it recorded, and the newest one always stays.
TEST(History, PastItsByteBudgetForgetsTheOldestSteps)
{
    const size_t budget = 1 << 20;
    History history(1000, budget);
    Sheet sheet;
    AdditionalInfo info;
    for (int n = 0; n < 40; ++n) {
        sheet = After(n);
        info.MInfo = Memo{std::string(100000, static_cast<char>('a' + n % 26)) + std::to_string(n)};
        history.Record(sheet, info);
        EXPECT_LE(history.Bytes(), budget);
    }
    EXPECT_LT(history.UndoSteps(), 11u);
    EXPECT_GT(history.UndoSteps(), 5u);
    Sheet now;
    AdditionalInfo notes;
    int n = 39;
    while (history.Undo(now, notes)) {
        EXPECT_EQ(FirstDifference(now, After(n)), "") << n;
        EXPECT_EQ(notes.MInfo.front().substr(100000), std::to_string(n));
        --n;
    }
    EXPECT_GT(n, 28);

    // One step larger than the whole budget is still kept.
    History tiny(1000, 10);
    tiny.Record(After(1), info);
    EXPECT_EQ(tiny.UndoSteps(), 1u);

    // Undoing and redoing moves the bytes between the stacks without losing
    // count of them: all of them go with the last snapshot.
    History both;
    for (int k = 0; k < 5; ++k)
        both.Record(After(k), AdditionalInfo{{std::string(1000, 'k')}, k % 2 == 0});
    Sheet s;
    AdditionalInfo i;
    while (both.Undo(s, i)) {
    }
    while (both.Redo(s, i)) {
    }
    both.Record(After(9), i);
    EXPECT_GT(both.Bytes(), 0u);
    History drained(1, 1 << 20);
    drained.Record(After(1), i);
    const size_t one = drained.Bytes();
    drained.Record(After(2), i);
    EXPECT_EQ(drained.Bytes(), one);
}

} // namespace
} // namespace zelmor
