#pragma once
// UpdateList<T>: one registration list of the update loop (the objects that
// get one of its calls), in registration order.
//
// Storage, chosen for the walk: the registered objects sit in one contiguous
// vector in registration order, and the walk reads nothing else. An object
// may be registered marked (Add's second argument): the walk hands the mark
// to its call beside the object, so that the list's owner can make the call
// of such an object (a timer's step, update_manager.hpp) without asking the
// object anything. The mark is the lowest bit of the object's entry (T is
// aligned to more than a byte), so it costs the walk no read; and a list
// that has held no marked object since it was last empty is walked without
// looking at marks at all (an object marked during such a walk is handed
// over unmarked, so a marked object's plain call must do what the owner's
// call of it does). Each
// object holds its own place in that vector (T's UpdatePlace,
// update_interfaces.hpp): an object is registered exactly when the vector
// holds it at its place (T's place names this list, by a number no other
// list of the run has), so the registration test needs no look-up.
// Registration appends; removal clears the object's place, leaving a hole;
// both take constant time. Outside any walk, holes at the end are dropped at
// once and the others closed once they make up half of the vector, by one
// pass that moves the objects down and tells each its new place, so the
// cost of closing them is spread over the removals that made them.
//
// A walk goes by index up to the current end, so:
// - an object added during the walk is appended and called in it;
// - an object removed during the walk, itself or any other, whoever removes
//   it, is not called again in it (its place is a hole until the walk ends);
// - the list may be destroyed by one of the calls (its owner dies): the walk
//   stops there and touches nothing of the list again.
// An error thrown by a call ends the walk and leaves the list consistent.
// The walk allocates nothing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/update/update_interfaces.hpp"
#include "platform/util/destruction_watch.hpp"

namespace Core {

template <class T>
class UpdateList {
    static_assert(alignof(T) > 1, "the lowest bit of an entry holds its mark");

public:
    UpdateList() : number_(NextNumber()) {}
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    // Appends the object, marked or not; false (and nothing) when it is
    // registered already (its mark stays as it was).
    bool Add(T* object, bool marked = false) {
        if (Contains(object)) return false;
        object->updatePlace.list = number_;
        object->updatePlace.index = static_cast<std::uint32_t>(objects_.size());
        objects_.push_back(reinterpret_cast<std::uintptr_t>(object) | (marked ? kMark : 0));
        holdsMarks_ = holdsMarks_ || marked;
        return true;
    }

    // Takes the object out; false (and nothing) when it is not registered.
    bool Remove(T* object) {
        if (!Contains(object)) return false;
        const std::size_t at = object->updatePlace.index;
        objects_[at] = 0;
        object->updatePlace.list = 0;
        ++holes_;
        // Only a hole at the end or the half of the vector in holes asks for
        // a pass (CloseHoles).
        if (walks_ == 0 && (at + 1 == objects_.size() || holes_ * 2 >= objects_.size())) CloseHoles();
        return true;
    }

    bool Contains(const T* object) const { return object->updatePlace.list == number_; }
    int Count() const { return static_cast<int>(objects_.size() - holes_); }

    // Calls `call(object, marked)` on every registered object, in order
    // (see above).
    template <class Call>
    void Walk(Call&& call) {
        if (holdsMarks_)
            WalkEntries<true>(call);
        else
            WalkEntries<false>(call);
    }

private:
    struct WalkScope {
        explicit WalkScope(UpdateList& l) : list(l), watch(l.watch_) { ++list.walks_; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        ~WalkScope() {
            if (watch.Destroyed()) return;
            if (--list.walks_ == 0) list.CloseHoles();
        }
        UpdateList& list;
        Engine::DestructionWatch::Scope watch;
    };

    template <bool kReadMarks, class Call>
    void WalkEntries(Call& call) {
        WalkScope scope(*this);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            const std::uintptr_t entry = objects_[i];
            if (entry == 0) continue;
            call(ObjectOf(entry), kReadMarks && (entry & kMark) != 0);
            if (scope.watch.Destroyed()) return;
        }
    }

    static constexpr std::uintptr_t kMark = 1;
    static T* ObjectOf(std::uintptr_t entry) { return reinterpret_cast<T*>(entry & ~kMark); }

    static std::uint32_t NextNumber() {
        static std::uint32_t next = 0;
        return ++next;
    }

    void CloseHoles() {
        while (holes_ > 0 && objects_.back() == 0) {
            objects_.pop_back();
            --holes_;
        }
        if (objects_.empty()) holdsMarks_ = false;
        if (holes_ == 0 || holes_ * 2 < objects_.size()) return;
        std::size_t to = 0;
        for (std::size_t from = 0; from < objects_.size(); ++from) {
            const std::uintptr_t entry = objects_[from];
            if (entry == 0) continue;
            ObjectOf(entry)->updatePlace.index = static_cast<std::uint32_t>(to);
            objects_[to++] = entry;
        }
        objects_.resize(to);
        holes_ = 0;
    }

    const std::uint32_t number_;
    // Registration order: each object's address with its mark; 0 where one
    // was removed.
    std::vector<std::uintptr_t> objects_;
    std::size_t holes_ = 0;
    bool holdsMarks_ = false;  // a marked object was added since the list was last empty
    int walks_ = 0;
    Engine::DestructionWatch watch_;
};

}  // namespace Core
