/*
 * Keeps undo and redo snapshots of a character and counts the bytes they hold. Take charges a
 * snapshot's sheet and shares its notes with any equal notes already on either stack. Drop removes
 * a snapshot's charge before that snapshot goes. Record pushes onto the undo deque and trims the
 * oldest snapshots. Step moves the current state onto one stack and restores the top of the other.
 */
#include "model/history.h"

#include <functional>
#include <set>
#include <string_view>
#include <utility>

namespace zelmor {

namespace {

// The cost is the struct plus each text member and slot name, counted by size only.
size_t SheetBytes(const Sheet& sheet)
{
    size_t bytes = sizeof(Sheet);
    for (const Sheet::TextInfo& text : Sheet::Texts())
        bytes += (sheet.*text.Member).size();
    for (const Sheet::SlotInfo& slot : Sheet::Slots())
        bytes += (sheet.*slot.Name).size();
    return bytes;
}

size_t NotesBytes(const AdditionalInfo& info) { return sizeof(AdditionalInfo) + info.MInfo.Text().size(); }

size_t NotesHash(const AdditionalInfo& info)
{
    // The hash only narrows Take's search; equal notes are still compared in full before they are
    // shared.
    return std::hash<std::string_view>()(info.MInfo.Text()) ^ static_cast<size_t>(info.CDolacz);
}

} // namespace

History::Snapshot History::Take(Sheet sheet, const AdditionalInfo& info)
{
    const size_t hash = NotesHash(info);
    const size_t sheetBytes = SheetBytes(sheet);
    bytes_ += sheetBytes;
    // Notes that match are reused and cost nothing more; only a new copy is charged.
    const auto find = [&](const auto& snapshots) -> std::shared_ptr<const AdditionalInfo> {
        for (const Snapshot& s : snapshots)
            if (s.NotesHash == hash && *s.Info == info)
                return s.Info;
        return nullptr;
    };
    std::shared_ptr<const AdditionalInfo> shared = find(undo_);
    if (!shared)
        shared = find(redo_);
    if (!shared) {
        shared = std::make_shared<const AdditionalInfo>(info);
        bytes_ += NotesBytes(info);
    }
    return {std::move(sheet), std::move(shared), hash, sheetBytes};
}

void History::Drop(const Snapshot& snapshot)
{
    bytes_ -= snapshot.SheetBytes;
    // The last snapshot that holds these notes takes their bytes with it.
    if (snapshot.Info.use_count() == 1)
        bytes_ -= NotesBytes(*snapshot.Info);
}

template <typename From, typename To>
bool History::Step(From& from, To& to, Sheet& sheet, AdditionalInfo& info)
{
    if (from.empty())
        return false;
    // The character on `from` takes the place of the one kept on `to`:
    // both move, neither is copied.
    to.push_back(Take(std::move(sheet), info));
    Drop(from.back());
    sheet = std::move(from.back().Sheet);
    // The notes are copied out, since other snapshots may still share the block.
    info = *from.back().Info;
    from.pop_back();
    return true;
}

void History::Record(Sheet sheet, const AdditionalInfo& info)
{
    // A new step leaves every redo step unreachable.
    for (; !redo_.empty(); redo_.pop_back())
        Drop(redo_.back());
    // A depth of zero keeps no undo steps.
    if (depth_ == 0)
        return;
    undo_.push_back(Take(std::move(sheet), info));
    // The size check keeps the newest snapshot even when it alone is over budget. With depth 1000,
    // the 1001st record drops the oldest snapshot.
    while (undo_.size() > depth_ || (bytes_ > budget_ && undo_.size() > 1)) {
        Drop(undo_.front());
        undo_.pop_front();
    }
}

bool History::Undo(Sheet& sheet, AdditionalInfo& info) { return Step(undo_, redo_, sheet, info); }

bool History::Redo(Sheet& sheet, AdditionalInfo& info) { return Step(redo_, undo_, sheet, info); }

size_t History::NotesCopies() const
{
    // Notes are counted by pointer, so a block shared by many snapshots counts once.
    std::set<const AdditionalInfo*> copies;
    for (const Snapshot& s : undo_)
        copies.insert(s.Info.get());
    for (const Snapshot& s : redo_)
        copies.insert(s.Info.get());
    return copies.size();
}

} // namespace zelmor
