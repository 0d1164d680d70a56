#pragma once
// UpdateList<T>: one registration list of the update loop (the objects that
// get one of its calls), in registration order.
//
// Storage, chosen for the walk: the registered objects sit in one contiguous
// vector in registration order, and the walk reads nothing else. Each object
// also has a slot (a small integer, reused after its removal) that records
// its place in that vector; the map from object to slot is the registration
// test. Registration appends (constant time); removal clears the object's
// place, leaving a hole (constant time). Holes are closed outside any walk,
// once they make up a quarter of the vector, by one pass that moves the
// objects down and updates their slots, so the cost of closing them is
// spread over the removals that made them.
//
// A walk goes by index up to the current end, so:
// - an object added during the walk is appended and called in it;
// - an object removed during the walk, itself or any other, whoever removes
//   it, is not called again in it (its place is a hole until the walk ends);
// - the list may be destroyed by one of the calls (its owner dies): the walk
//   stops there and touches nothing of the list again.
// An error thrown by a call ends the walk and leaves the list consistent.
// The walk allocates nothing. Main thread only.
#include <boost/unordered/unordered_flat_map.hpp>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/util/destruction_watch.hpp"

namespace Core {

template <class T>
class UpdateList {
public:
    UpdateList() = default;
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    // Appends the object; false (and nothing) when it is registered already.
    bool Add(T* object) {
        auto [it, inserted] = slots_.try_emplace(object, 0u);
        if (!inserted) return false;
        std::uint32_t slot;
        if (freeSlots_.empty()) {
            slot = static_cast<std::uint32_t>(places_.size());
            places_.push_back(0);
        } else {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        }
        it->second = slot;
        places_[slot] = static_cast<std::uint32_t>(objects_.size());
        objects_.push_back(object);
        slotOf_.push_back(slot);
        return true;
    }

    // Takes the object out; false (and nothing) when it is not registered.
    bool Remove(T* object) {
        auto it = slots_.find(object);
        if (it == slots_.end()) return false;
        std::uint32_t slot = it->second;
        slots_.erase(it);
        freeSlots_.push_back(slot);
        std::uint32_t place = places_[slot];
        if (walks_ == 0 && place + 1 == objects_.size()) {
            objects_.pop_back();
            slotOf_.pop_back();
        } else {
            objects_[place] = nullptr;
            ++holes_;
            if (walks_ == 0) CompactIfWorthIt();
        }
        return true;
    }

    bool Contains(T* object) const { return slots_.contains(object); }
    int Count() const { return static_cast<int>(slots_.size()); }

    // Calls `call(object)` on every registered object, in order (see above).
    template <class Call>
    void Walk(Call&& call) {
        WalkScope scope(*this);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            T* object = objects_[i];
            if (object == nullptr) continue;
            call(object);
            if (scope.watch.Destroyed()) return;
        }
    }

private:
    struct WalkScope {
        explicit WalkScope(UpdateList& l) : list(l), watch(l.watch_) { ++list.walks_; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        ~WalkScope() {
            if (watch.Destroyed()) return;
            if (--list.walks_ == 0) list.CompactIfWorthIt();
        }
        UpdateList& list;
        Engine::DestructionWatch::Scope watch;
    };

    void CompactIfWorthIt() {
        if (holes_ == 0 || holes_ * 4 < objects_.size()) return;
        std::size_t to = 0;
        for (std::size_t from = 0; from < objects_.size(); ++from) {
            if (objects_[from] == nullptr) continue;
            objects_[to] = objects_[from];
            slotOf_[to] = slotOf_[from];
            places_[slotOf_[to]] = static_cast<std::uint32_t>(to);
            ++to;
        }
        objects_.resize(to);
        slotOf_.resize(to);
        holes_ = 0;
    }

    std::vector<T*> objects_;               // registration order; null where one was removed
    std::vector<std::uint32_t> slotOf_;     // the slot of each place of objects_
    std::vector<std::uint32_t> places_;     // by slot: the place in objects_
    std::vector<std::uint32_t> freeSlots_;  // slots of removed objects, for reuse
    boost::unordered_flat_map<T*, std::uint32_t> slots_;
    std::size_t holes_ = 0;
    int walks_ = 0;
    Engine::DestructionWatch watch_;
};

}  // namespace Core
