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
// Registration appends; removal only clears the object's entry and place,
// leaving a hole; both take constant time. Removal keeps no count of the
// holes: a store of the list's own that each removal reads back would tie
// every removal to the cache miss of the one before it (the object's place
// is read from memory the list does not own), so a run of removals would go
// one at a time. The holes are found by the code that reads the entries
// anyway, never during a walk:
// - an append drops the holes at the end of the vector first, and when the
//   vector is full it counts the holes and closes them if they make up half
//   of it (instead of growing it);
// - the end of the outermost walk drops the holes at the end and closes the
//   others if the holes it met make up half of the vector.
// Closing is one pass that moves the objects down and tells each moved one
// its new place, and it runs only after as many removals as it moves
// entries, so its cost is spread over them. The vector grows only when
// more than half of it are objects, so its capacity stays below four times
// the most objects it held at once. Count() reads the whole vector (it
// serves tests and tools).
//
// A walk goes by index up to the current end, so:
// - an object added during the walk is appended and called in it;
// - an object removed during the walk, itself or any other, whoever removes
//   it, is not called again in it (its place is a hole until the walk ends);
// - the list may be destroyed by one of the calls (its owner dies): the walk
//   stops there and touches nothing of the list again.
// An error thrown by a call ends the walk and leaves the list consistent.
// The walk allocates nothing. Main thread only.
//
// The walk keeps the vector's start and end at hand and reads them again
// only after a call that changed them: each open walk is linked into the
// list, an append tells every open walk, and so does the list's destructor
// (the walk then stops). Nothing else moves the vector or its end during a
// walk (a removal only writes its entry), so after a call that neither
// appended nor destroyed the list the walk tests one flag of its own. A walk
// of a list that holds marked objects also asks for each object's memory a
// few entries before it calls it.
//
// A list made with kDirect holds beside each object the function that makes
// its call (Add's third argument, Direct: the object's final type's step or
// the virtual one, update_manager.hpp): the walk hands it to its call with
// the object, so that such an object's call needs neither the object's virtual
// table nor an adjusting stub. Its entries are three words; the other
// lists' one word. Its walk asks for each object's T part a few entries
// before it calls it, and for the memory of the object's hint (SetHint:
// another line its call reads, such as that of an object it steps with;
// none, or a pointer that went stale, costs nothing: asking for memory
// never fails).
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/update/update_interfaces.hpp"

namespace Core {

template <class T, bool kDirect>
class UpdateList {
    static_assert(alignof(T) > 1, "the lowest bit of an entry holds its mark");

public:
    // The call of an object of a kDirect list.
    using Direct = void (*)(T*, float);

    UpdateList() : number_(NextNumber()) {}
    ~UpdateList() {
        for (WalkScope* walk = walks_; walk != nullptr; walk = walk->outer) {
            walk->list = nullptr;
            walk->changed = true;
        }
    }
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    // Appends the object, marked or not; false (and nothing) when it is
    // registered already (its mark stays as it was).
    bool Add(T* object, bool marked = false) requires(!kDirect) { return Append(object, marked, nullptr); }
    // A kDirect list keeps each object's call with it: there is always one.
    bool Add(T* object, bool marked, Direct direct) requires kDirect { return Append(object, marked, direct); }

    // Takes the object out; false (and nothing) when it is not registered.
    // It only clears the object's entry and place (see above).
    bool Remove(T* object) {
        if (!Contains(object)) return false;
        objects_[object->updatePlace.index] = Entry{};
        object->updatePlace.list = 0;
        return true;
    }

    bool Contains(const T* object) const { return object->updatePlace.list == number_; }
    // A kDirect list: the line the walk asks for ahead of the object's call
    // besides the object's own; nothing when the object is not registered.
    void SetHint(const T* object, const void* hint) {
        static_assert(kDirect, "only a kDirect list holds hints");
        if (Contains(object)) objects_[object->updatePlace.index].hint = hint;
    }
    // Counts the entries (for tests and tools: it reads the whole vector).
    int Count() const {
        std::size_t count = 0;
        for (const Entry& entry : objects_) count += Word(entry) != 0 ? 1 : 0;
        return static_cast<int>(count);
    }

    // Calls `call(object, marked)` on every registered object, in order
    // (see above); on a kDirect list `call(object, marked, direct)`.
    template <class Call>
    void Walk(Call&& call) {
        if (holdsMarks_)
            WalkEntries<true>(call);
        else
            WalkEntries<false>(call);
    }

private:
    bool Append(T* object, bool marked, Direct direct) {
        if (Contains(object)) return false;
        // Holes at the end, or a full vector: see MakeRoom.
        if (!objects_.empty() && (Word(objects_.back()) == 0 || objects_.size() == objects_.capacity())) MakeRoom();
        const auto at = static_cast<std::uint32_t>(objects_.size());
        const std::uintptr_t word = reinterpret_cast<std::uintptr_t>(object) | (marked ? kMark : 0);
        if constexpr (kDirect)
            objects_.push_back(Entry{word, direct, nullptr});
        else
            objects_.push_back(word);
        object->updatePlace.list = number_;
        object->updatePlace.index = at;
        holdsMarks_ = holdsMarks_ || marked;
        for (WalkScope* walk = walks_; walk != nullptr; walk = walk->outer) walk->changed = true;
        return true;
    }

    // An open walk, linked into its list (innermost first).
    struct WalkScope {
#if defined(__GNUC__) && !defined(__clang__)
// The list holds the scope's address only while the scope lives: the
// destructor takes it out again, or the list is gone by then. GCC cannot
// see the second case and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit WalkScope(UpdateList& l) : list(&l), outer(l.walks_) { l.walks_ = this; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        ~WalkScope() {
            if (list == nullptr) return;  // the list is gone
            list->walks_ = outer;
            if (outer == nullptr) list->AfterWalk(holesSeen);
        }
        UpdateList* list;  // null once the list is destroyed
        WalkScope* outer;
        bool changed = false;       // the list grew or was destroyed since the walk last looked
        std::size_t holesSeen = 0;  // left 0 when a call throws: nothing is closed then
    };

    template <bool kReadMarks, class Call>
    void WalkEntries(Call& call) {
        WalkScope scope(*this);
        // By pointer (the place becomes an index again only when the vector
        // changed), with an end for each read ahead: the first entry that
        // may not read that far.
        const Entry* base = objects_.data();
        const Entry* at = base;
        const Entry* end = base + objects_.size();
        const Entry* marksEnd = AheadEnd(base, end, kAhead);
        const Entry* directEnd = AheadEnd(base, end, kDirectAhead);
        std::size_t holes = 0;
        for (; at < end; ++at) {
            const Entry entry = *at;
            const std::uintptr_t word = Word(entry);
            if (word == 0) {
                ++holes;
                continue;
            }
            if (kReadMarks && at < marksEnd) Prefetch(Word(at[kAhead]));
            if constexpr (kDirect) {
                if (at < directEnd) {
                    Prefetch(Word(at[kDirectAhead]));
                    __builtin_prefetch(at[kDirectAhead].hint);
                }
            }
            if constexpr (kDirect)
                call(ObjectOf(word), kReadMarks && (word & kMark) != 0, entry.direct);
            else
                call(ObjectOf(word), kReadMarks && (word & kMark) != 0);
            if (scope.changed) [[unlikely]] {
                if (scope.list == nullptr) return;
                scope.changed = false;
                const std::ptrdiff_t place = at - base;
                base = objects_.data();
                at = base + place;
                end = base + objects_.size();
                marksEnd = AheadEnd(base, end, kAhead);
                directEnd = AheadEnd(base, end, kDirectAhead);
            }
        }
        scope.holesSeen = holes;
    }

    static constexpr std::uintptr_t kMark = 1;
    // How many entries ahead a walk over marked objects asks for the
    // object's first cache line: the objects lie wherever they were
    // allocated, and a marked object's call is short (a timer's step, made
    // by the owner), so without it each call would wait for its object's
    // memory. A hole asks for address 0, which costs nothing.
    static constexpr std::size_t kAhead = 16;
    // How many entries ahead a walk of a kDirect list asks for the line of
    // the object's T part: such an object keeps what its step reads there
    // (its call reads no virtual table, which would have fetched it).
    static constexpr std::size_t kDirectAhead = 6;
    // The mark needs no clearing: it moves the address by one byte, within
    // the object's first line.
    static void Prefetch(std::uintptr_t entry) { __builtin_prefetch(reinterpret_cast<const void*>(entry)); }
    static T* ObjectOf(std::uintptr_t entry) { return reinterpret_cast<T*>(entry & ~kMark); }

    // An entry of a kDirect list: the object's word, its call and its hint.
    struct DirectEntry {
        std::uintptr_t word = 0;
        Direct direct = nullptr;
        const void* hint = nullptr;
    };
    using Entry = std::conditional_t<kDirect, DirectEntry, std::uintptr_t>;
    // The first entry of [base, end) that has no entry `ahead` places
    // after it in the vector (base when none has).
    static const Entry* AheadEnd(const Entry* base, const Entry* end, std::size_t ahead) {
        return end - base > static_cast<std::ptrdiff_t>(ahead) ? end - ahead : base;
    }
    static std::uintptr_t Word(const Entry& entry) {
        if constexpr (kDirect)
            return entry.word;
        else
            return entry;
    }

    static std::uint32_t NextNumber() {
        static std::uint32_t next = 0;
        return ++next;
    }

    // Before an append outside a walk: drops the holes at the end and, when
    // the vector is full, closes the holes if they make up half of it (so
    // that it grows only for objects).
    [[gnu::noinline]] void MakeRoom() {
        if (walks_ != nullptr) return;
        DropEndHoles();
        if (objects_.size() == objects_.capacity()) CloseHoles(objects_.size() - static_cast<std::size_t>(Count()));
    }
    // At the end of the outermost walk, which counted the holes it met.
    [[gnu::noinline]] void AfterWalk(std::size_t holesSeen) {
        DropEndHoles();
        CloseHoles(holesSeen);
    }
    void DropEndHoles() {
        const Entry* data = objects_.data();
        std::size_t size = objects_.size();
        while (size >= 4 &&
               (Word(data[size - 1]) | Word(data[size - 2]) | Word(data[size - 3]) | Word(data[size - 4])) == 0)
            size -= 4;
        while (size > 0 && Word(data[size - 1]) == 0) --size;
        objects_.resize(size);
        if (size == 0) holdsMarks_ = false;
    }
    // One pass that moves the objects down over the holes and tells each
    // moved one its new place; only when `holes` make up half of the vector.
    void CloseHoles(std::size_t holes) {
        if (holes == 0 || holes * 2 < objects_.size()) return;
        std::size_t to = 0;
        while (to < objects_.size() && Word(objects_[to]) != 0) ++to;
        for (std::size_t from = to; from < objects_.size(); ++from) {
            const Entry entry = objects_[from];
            if (Word(entry) == 0) continue;
            ObjectOf(Word(entry))->updatePlace.index = static_cast<std::uint32_t>(to);
            objects_[to++] = entry;
        }
        objects_.resize(to);
    }

    const std::uint32_t number_;
    // Registration order: each object's address with its mark (and, in a
    // kDirect list, its call); 0 where one was removed.
    std::vector<Entry> objects_;
    bool holdsMarks_ = false;     // a marked object was added since the list was last empty
    WalkScope* walks_ = nullptr;  // the innermost open walk
};

}  // namespace Core
