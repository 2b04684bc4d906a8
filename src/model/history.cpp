#include "history.h"

#include <set>

namespace zelmor {

std::shared_ptr<const AdditionalInfo> History::Share(const AdditionalInfo& info) const
{
    for (const Snapshot* near : {undo_.empty() ? nullptr : &undo_.back(),
                                 redo_.empty() ? nullptr : &redo_.back()})
        if (near && *near->info == info)
            return near->info;
    return std::make_shared<const AdditionalInfo>(info);
}

void History::Restore(const Snapshot& snapshot, Sheet& sheet, AdditionalInfo& info)
{
    sheet = snapshot.sheet;
    info = *snapshot.info;
}

void History::Record(const Sheet& sheet, const AdditionalInfo& info)
{
    redo_.clear();
    if (depth_ == 0)
        return;
    undo_.push_back({sheet, Share(info)});
    if (undo_.size() > depth_)
        undo_.pop_front();
}

bool History::Undo(Sheet& sheet, AdditionalInfo& info)
{
    if (undo_.empty())
        return false;
    redo_.push_back({sheet, Share(info)});
    Restore(undo_.back(), sheet, info);
    undo_.pop_back();
    return true;
}

bool History::Redo(Sheet& sheet, AdditionalInfo& info)
{
    if (redo_.empty())
        return false;
    undo_.push_back({sheet, Share(info)});
    Restore(redo_.back(), sheet, info);
    redo_.pop_back();
    return true;
}

size_t History::NotesCopies() const
{
    std::set<const AdditionalInfo*> copies;
    for (const Snapshot& s : undo_)
        copies.insert(s.info.get());
    for (const Snapshot& s : redo_)
        copies.insert(s.info.get());
    return copies.size();
}

} // namespace zelmor
