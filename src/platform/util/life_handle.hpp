#pragma once
// LifeHandle: a handle to an object that reads as none once the object is
// gone, made of two numbers, so that a callback holding it is trivially
// copyable and small (a std::function keeps such a callback inline,
// without a heap block of its own). A Ref does the same through a shared
// life record, which a std::function always keeps on the heap.
//
// The object holds a LifeSlot member; LifeSlot::Handle(object) gives the
// handle (the slot is taken from a global table on first use), and the
// slot's destructor frees it, so every handle to it reads as none from
// then on. A slot freed and taken again gets a new stamp: old handles
// never see the new owner, across platform resets too. A handle made
// before the slot was taken, or from a copied slot, is none. Copying or
// moving an object gives the new object a slot of its own (no handle yet).
// Main thread only, like the objects themselves.
//
//     Engine::LifeHandle<Unit> handle = slot_.Handle(this);
//     auto callback = [handle] { if (Unit* unit = handle.Get()) unit->Done(); };
#include <cstdint>

namespace Engine {

namespace detail {

// The global table of slots: an object's address by slot, and the stamp of
// the slot's present owner (0 while free).
struct LifeSlots {
    static std::uint32_t Take(void* object, std::uint32_t& stamp);
    static void Free(std::uint32_t index) noexcept;
    static void* Find(std::uint32_t index, std::uint32_t stamp) noexcept;
};

}  // namespace detail

template <class T>
class LifeHandle {
public:
    LifeHandle() = default;

    // The object, or null when it is gone or the handle is none.
    T* Get() const noexcept { return stamp_ == 0 ? nullptr : static_cast<T*>(detail::LifeSlots::Find(index_, stamp_)); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

private:
    template <class>
    friend class LifeSlot;
    LifeHandle(std::uint32_t index, std::uint32_t stamp) : index_(index), stamp_(stamp) {}

    std::uint32_t index_ = 0;
    std::uint32_t stamp_ = 0;
};

template <class T>
class LifeSlot {
public:
    LifeSlot() = default;
    LifeSlot(const LifeSlot&) noexcept {}
    LifeSlot& operator=(const LifeSlot&) noexcept { return *this; }
    ~LifeSlot() {
        if (stamp_ != 0) detail::LifeSlots::Free(index_);
    }

    // A handle to `object`, the slot's owner (the same object every call).
    LifeHandle<T> Handle(T* object) {
        if (stamp_ == 0) index_ = detail::LifeSlots::Take(static_cast<void*>(object), stamp_);
        return LifeHandle<T>(index_, stamp_);
    }

private:
    std::uint32_t index_ = 0;
    std::uint32_t stamp_ = 0;
};

}  // namespace Engine
