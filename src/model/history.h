#pragma once

#include "additional_info.h"
#include "sheet.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace zelmor {

// Undo and redo for one character: a bounded stack of whole snapshots of the
// sheet and its notes, each the character as it stood before one step. The
// sheet is a plain value, so a snapshot is a copy; notes equal to the
// neighbouring snapshot's are shared, not copied. The caller decides what one
// step is and records it only when it changed something.
class History {
public:
    static constexpr size_t kDefaultDepth = 1000;

    explicit History(size_t depth = kDefaultDepth) : depth_(depth) {}

    // One step was taken from this character. Forgets the steps that could be
    // redone and, past the depth, the oldest step.
    void Record(const Sheet& sheet, const AdditionalInfo& info);

    // Puts the character before the last step into sheet and info and keeps
    // the current one for Redo; false, and nothing changed, when there is no
    // step to undo.
    bool Undo(Sheet& sheet, AdditionalInfo& info);
    // Takes the last undone step again; false when there is none.
    bool Redo(Sheet& sheet, AdditionalInfo& info);

    size_t UndoSteps() const { return undo_.size(); }
    size_t RedoSteps() const { return redo_.size(); }
    size_t Depth() const { return depth_; }
    // How many copies of notes the snapshots hold between them.
    size_t NotesCopies() const;

private:
    struct Snapshot {
        Sheet sheet;
        std::shared_ptr<const AdditionalInfo> info;
    };

    // The notes as a shared value: the neighbour's when equal.
    std::shared_ptr<const AdditionalInfo> Share(const AdditionalInfo& info) const;
    // Keeps the character as it stands on `to` and puts the last snapshot of
    // `from` in its place; false, and nothing changed, when `from` is empty.
    template <typename From, typename To>
    bool Step(From& from, To& to, Sheet& sheet, AdditionalInfo& info);

    size_t depth_;
    std::deque<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};

} // namespace zelmor
