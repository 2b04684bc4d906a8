#pragma once

#include "model/additional_info.h"
#include "model/sheet.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace zelmor {

// Undo and redo for one character: a stack of whole snapshots of the sheet
// and its notes, each the character as it stood before one step. The sheet is
// a plain value, so a snapshot is a copy; notes equal to any snapshot's are
// shared, not copied. The stack is bounded twice: in steps, and in the bytes
// its snapshots hold, so that long texts cannot make a thousand steps cost a
// gigabyte. The caller decides what one step is and records it only when it
// changed something.
class History {
public:
    static constexpr size_t kDefaultDepth = 1000;
    static constexpr size_t kDefaultBudget = size_t{64} << 20;

    explicit History(size_t depth = kDefaultDepth, size_t budget = kDefaultBudget) : depth_(depth), budget_(budget) {}

    // One step was taken from this character. Forgets the steps that could be
    // redone and, past the depth or the budget, the oldest steps (the newest
    // one stays). The sheet is taken, not copied, from a caller done with it.
    void Record(Sheet sheet, const AdditionalInfo& info);

    // Puts the character before the last step into sheet and info and keeps
    // the current one for Redo; false, and nothing changed, when there is no
    // step to undo.
    bool Undo(Sheet& sheet, AdditionalInfo& info);
    // Takes the last undone step again; false when there is none.
    bool Redo(Sheet& sheet, AdditionalInfo& info);

    size_t UndoSteps() const { return undo_.size(); }
    size_t RedoSteps() const { return redo_.size(); }
    size_t Depth() const { return depth_; }
    size_t Budget() const { return budget_; }
    // The bytes the snapshots hold between them, shared notes counted once.
    size_t Bytes() const { return bytes_; }
    // How many copies of notes the snapshots hold between them.
    size_t NotesCopies() const;

private:
    struct Snapshot {
        zelmor::Sheet Sheet;
        std::shared_ptr<const AdditionalInfo> Info;
        size_t NotesHash;
        size_t SheetBytes; // counted once, when taken
    };

    // A snapshot of the character, its notes shared with any equal ones.
    Snapshot Take(Sheet sheet, const AdditionalInfo& info);
    // Forgets a snapshot's bytes before it goes.
    void Drop(const Snapshot& snapshot);
    // Keeps the character as it stands on `to` and puts the last snapshot of
    // `from` in its place; false, and nothing changed, when `from` is empty.
    template <typename From, typename To>
    bool Step(From& from, To& to, Sheet& sheet, AdditionalInfo& info);

    size_t depth_;
    size_t budget_;
    size_t bytes_ = 0;
    std::deque<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};

} // namespace zelmor
