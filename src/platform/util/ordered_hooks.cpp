/*
 * Keeps a sorted list of callbacks that can be edited while it is being run. Outside a run, edits
 * act on hooks_ at once; during one, additions wait in added_ and removals set a flag. Settle
 * applies both once the run count is back at zero.
 */
#include "platform/util/ordered_hooks.hpp"

#include <algorithm>
#include <utility>

namespace Engine {

void OrderedHooks::Add(int id, int order, std::function<void()> callback) {
    Entry entry{id, order, std::move(callback)};
    if (runs_ > 0)
        added_.push_back(std::move(entry));
    else
        Insert(std::move(entry));
}

void OrderedHooks::Remove(int id) {
    if (runs_ == 0) {
        std::erase_if(hooks_, [id](const Entry& e) { return e.id == id; });
        return;
    }
    for (Entry& e : hooks_)
        if (e.id == id) e.removed = true;
    std::erase_if(added_, [id](const Entry& e) { return e.id == id; });
}

void OrderedHooks::Clear() {
    added_.clear();
    if (runs_ == 0) {
        hooks_.clear();
        return;
    }
    for (Entry& e : hooks_) e.removed = true;
}

void OrderedHooks::Insert(Entry entry) {
    // Stops at the first strictly greater order: a second 5 put into 1, 5, 9 lands before the 9.
    auto at = std::find_if(hooks_.begin(), hooks_.end(), [&](const Entry& e) { return e.order > entry.order; });
    hooks_.insert(at, std::move(entry));
}

void OrderedHooks::Settle() {
    std::erase_if(hooks_, [](const Entry& e) { return e.removed; });
    std::vector<Entry> added = std::move(added_);
    added_.clear();
    for (Entry& e : added) Insert(std::move(e));
}

}  // namespace Engine
