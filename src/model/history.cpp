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

template <typename From, typename To>
bool History::Step(From& from, To& to, Sheet& sheet, AdditionalInfo& info)
{
    if (from.empty())
        return false;
    to.push_back({sheet, Share(info)});
    sheet = from.back().sheet;
    info = *from.back().info;
    from.pop_back();
    return true;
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

bool History::Undo(Sheet& sheet, AdditionalInfo& info) { return Step(undo_, redo_, sheet, info); }

bool History::Redo(Sheet& sheet, AdditionalInfo& info) { return Step(redo_, undo_, sheet, info); }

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
