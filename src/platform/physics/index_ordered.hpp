#pragma once
// Engine-internal: some of the physics world's states (bodies, joints), kept
// in the order of their `index`, their place in the world's list of all of
// them. A walk over these few meets them in the order a walk over all of
// them would, which decides the order in which Bullet gets its objects and
// constraints. No two listed states share an index. Insert and Erase cost a
// search and a move of the entries after the place, and keep the memory; a
// state whose index changes is erased before and inserted after.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine::detail {

template <class State>
class IndexOrdered {
public:
    // Adds the state (a listed one stays once).
    void Insert(State& state) {
        auto at = Find(state.index);
        if (at == items_.end() || *at != &state) items_.insert(at, &state);
    }
    void Erase(State& state) {
        auto at = Find(state.index);
        if (at != items_.end() && *at == &state) items_.erase(at);
    }
    // The first listed state whose index is `index` or above, or null: a
    // walk that lists and unlists states as it goes finds its next one so.
    State* FirstFrom(std::size_t index) const {
        auto at = Find(index);
        return at != items_.end() ? *at : nullptr;
    }
    // Adds every listed state to `out` in order, keeping what it holds.
    void CopyTo(std::vector<State*>& out) const { out.insert(out.end(), items_.begin(), items_.end()); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void clear() { items_.clear(); }

private:
    typename std::vector<State*>::const_iterator Find(std::size_t index) const {
        return std::lower_bound(items_.begin(), items_.end(), index,
                                [](const State* listed, std::size_t i) { return listed->index < i; });
    }

    std::vector<State*> items_;
};

}  // namespace Engine::detail
