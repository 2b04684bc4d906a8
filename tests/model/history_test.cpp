#include "history.h"
#include "sheet_difference.h"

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

} // namespace
} // namespace zelmor
