#pragma once
// ComponentCast<T>::Of(object): dynamic_cast<T*>(object), remembered per
// virtual table, for the casts that frame paths make many times a frame;
// FindComponent and FindComponentInParent are GameObject's GetComponent and
// GetComponentInParent through it (the same search, the same answers).
//
// Every object whose cast part (the Component, or whichever polymorphic
// base the caller holds) carries the same virtual table pointer is that
// part of an object of one class (an object under construction or
// destruction carries the table of the class whose constructor or
// destructor runs, and dynamic_cast answers for that class), and
// dynamic_cast gives all of them the same answer: none, or the same
// displacement to the T part. So the first cast of each table is made by
// dynamic_cast and its answer kept; the casts after it read the table
// pointer and add the displacement, without walking the class's bases and
// comparing their type names (which dynamic_cast does, by strcmp, for a
// type the object is not or for a second base). The tables are those of
// the program's classes and live as long as it does.
//
// The answers are kept in a small open-addressed table per T, found by a
// hash of the table pointer; once it is full, the casts of further classes
// are made by dynamic_cast each time. Main thread only, as the objects it
// casts are.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/object/game_object.hpp"

namespace Engine {

template <class T>
class ComponentCast {
public:
    template <class C>
    static T* Of(C* component) {
        static_assert(std::is_polymorphic_v<C>);
        if constexpr (std::is_base_of_v<std::remove_cv_t<T>, C>) {
            return component;
        } else {
            if (component == nullptr) return nullptr;
            const void* table = TableOf(component);
            for (std::size_t i = Slot(table);; i = (i + 1) % kSlots) {
                const Entry& entry = entries_[i];
                if (entry.table == table) [[likely]]
                    return entry.castable ? Displaced(component, entry.offset) : nullptr;
                if (entry.table == nullptr) return Learn(component, table, i);
            }
        }
    }

private:
    struct Entry {
        const void* table = nullptr;
        std::ptrdiff_t offset = 0;
        bool castable = false;
    };
    // Far more than the classes one T is looked for among; the last free
    // slot stays free, so that every probe ends.
    static constexpr std::size_t kSlots = 64;

    template <class C>
    static const void* TableOf(const C* component) {
        // The virtual table pointer opens every polymorphic object.
        const void* table;
        std::memcpy(&table, static_cast<const void*>(component), sizeof(table));
        return table;
    }
    static std::size_t Slot(const void* table) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(table));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 58);  // the top 6 bits: 0..63
    }
    template <class C>
    static T* Displaced(C* component, std::ptrdiff_t offset) {
        using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + offset);
    }
    // The first cast of a table, kept in the free slot `at` while more than
    // one slot is free.
    template <class C>
    [[gnu::noinline]] static T* Learn(C* component, const void* table, std::size_t at) {
        T* cast = dynamic_cast<T*>(component);
        if (used_ + 1 >= kSlots) return cast;
        ++used_;
        Entry& entry = entries_[at];
        entry.table = table;
        entry.castable = cast != nullptr;
        entry.offset =
            cast != nullptr ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : 0;
        return cast;
    }

    static inline Entry entries_[kSlots];
    static inline std::size_t used_ = 0;
};

// The first component of `object` that is a T, as object.GetComponent<T>().
template <class T>
T* FindComponent(const GameObject& object) {
    for (const auto& component : object.Components())
        if (T* cast = ComponentCast<T>::Of(component.get())) return cast;
    return nullptr;
}

// As object.GetComponentInParent<T>(includeInactive): the object, then its
// parents, skipping inactive objects of a scene unless asked.
template <class T>
T* FindComponentInParent(const GameObject& object, bool includeInactive = false) {
    for (const GameObject* go = &object; go != nullptr; go = go->Parent()) {
        if (!includeInactive && !go->activeInHierarchy() && go->SceneHandle() != 0) continue;
        if (T* cast = FindComponent<T>(*go)) return cast;
    }
    return nullptr;
}

}  // namespace Engine
