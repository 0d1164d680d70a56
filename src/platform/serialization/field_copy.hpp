#pragma once
// Copies the serialized fields of a record, recursing into lists, arrays,
// optional values and nested described records, and remapping references
// through an ObjectRemap. Fields that are not described are not serialized
// state and are not copied (a copy starts with their defaults).
//
// A record held by a shared pointer to a polymorphic base (a shape, a
// state, a condition named by type in content) is copied too: the copy
// holds a record of the same dynamic type with its fields copied this way,
// so its references point into the copied tree and the copy never shares
// the record with the original. Each original record is copied once per
// copy of a tree, so records the original holds in several places stay one
// record in the copy. A record whose type registered no copy (one not
// registered for content) stays shared with the original.
//
// Like the readers, the copy picks each type's kind once: a record's fields
// are a constant table of (field, copy function) rows walked by one loop,
// and a value that holds neither a reference nor a described record is
// copied by its own assignment.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/object/object_remap.hpp"
#include "platform/serialization/field_walk.hpp"

namespace Engine {

namespace detail {
// A new copy of a registered record of type `type` (object points at it as
// that type) with its fields copied through remap, as its base `base`; null
// when the type registered no copy or is not a `base`.
void* CopyRegisteredRecord(const void* object, std::type_index type, std::type_index base, const ObjectRemap& remap);
}  // namespace detail

namespace field_copy {

template <class T>
struct IsSharedRecord : std::false_type {};
template <class T>
struct IsSharedRecord<std::shared_ptr<T>> : std::bool_constant<std::is_polymorphic_v<T>> {};

using CopyFn = void (*)(const void* from, void* to, const ObjectRemap& remap);

struct CopyRow {
    void* (*locate)(void* record);
    CopyFn copy;
};

// Whether copying a T needs more than its assignment: it holds a reference
// or a described record (whose undescribed fields are not copied).
template <class T>
constexpr bool NeedsFieldCopy() {
    if constexpr (IsRef<T>::value || IsDescribed<T> || IsSharedRecord<T>::value)
        return true;
    else if constexpr (IsVector<T>::value || IsStdArray<T>::value || IsOptional<T>::value)
        return NeedsFieldCopy<typename T::value_type>();
    else
        return false;
}

template <class T>
constexpr CopyFn CopierOf();

template <class T>
void CopyAssign(const void* from, void* to, const ObjectRemap&) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class R>
void CopyRef(const void* from, void* to, const ObjectRemap& remap) {
    *static_cast<R*>(to) = remap.Map(*static_cast<const R*>(from));
}

template <class P>
void CopyShared(const void* from, void* to, const ObjectRemap& remap) {
    using E = typename P::element_type;
    const P& source = *static_cast<const P*>(from);
    P& target = *static_cast<P*>(to);
    if (!source) {
        target.reset();
        return;
    }
    if (std::shared_ptr<void> made = remap.FindRecord(source.get())) {
        target = std::static_pointer_cast<E>(made);
        return;
    }
    void* copy =
        detail::CopyRegisteredRecord(dynamic_cast<const void*>(source.get()), typeid(*source), typeid(E), remap);
    if (copy == nullptr) {
        target = source;
        return;
    }
    target = P(static_cast<E*>(copy));
    remap.AddRecord(source.get(), target);
}

template <class L>
void CopyList(const void* from, void* to, const ObjectRemap& remap) {
    constexpr CopyFn copy = CopierOf<typename L::value_type>();
    const L& source = *static_cast<const L*>(from);
    L& target = *static_cast<L*>(to);
    target.clear();
    target.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) copy(&source[i], &target[i], remap);
}

template <class A>
void CopyArray(const void* from, void* to, const ObjectRemap& remap) {
    constexpr CopyFn copy = CopierOf<typename A::value_type>();
    const A& source = *static_cast<const A*>(from);
    A& target = *static_cast<A*>(to);
    for (std::size_t i = 0; i < source.size(); ++i) copy(&source[i], &target[i], remap);
}

template <class O>
void CopyOptional(const void* from, void* to, const ObjectRemap& remap) {
    const O& source = *static_cast<const O*>(from);
    O& target = *static_cast<O*>(to);
    if (source) {
        target.emplace();
        CopierOf<typename O::value_type>()(&*source, &*target, remap);
    } else {
        target.reset();
    }
}

template <class T, class D>
void* FieldOf(void* record) {
    return &(static_cast<T*>(record)->*D::pointer);
}

template <class T, class D>
constexpr CopyRow CopyRowOf() {
    using F = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;
    return CopyRow{&FieldOf<T, D>, CopierOf<F>()};
}

template <class T, class L>
struct CopyRows;
template <class T, template <class...> class L, class... D>
struct CopyRows<T, L<D...>> {
    static void Copy(const void* from, void* to, const ObjectRemap& remap) {
        if constexpr (sizeof...(D) > 0) {
            static const CopyRow rows[] = {CopyRowOf<T, D>()...};
            void* source = const_cast<void*>(from);  // only read
            for (const CopyRow& row : rows) row.copy(row.locate(source), row.locate(to), remap);
        }
    }
};

template <class T>
constexpr CopyFn CopierOf() {
    if constexpr (IsRef<T>::value)
        return &CopyRef<T>;
    else if constexpr (IsSharedRecord<T>::value)
        return &CopyShared<T>;
    else if constexpr (!NeedsFieldCopy<T>())
        return &CopyAssign<T>;
    else if constexpr (IsVector<T>::value)
        return &CopyList<T>;
    else if constexpr (IsStdArray<T>::value)
        return &CopyArray<T>;
    else if constexpr (IsOptional<T>::value)
        return &CopyOptional<T>;
    else
        return &CopyRows<T, detail::AllMembers<T>>::Copy;
}

}  // namespace field_copy

template <class T>
void CopySerializedFields(const T& from, T& to, const ObjectRemap& remap) {
    field_copy::CopyRows<T, detail::AllMembers<T>>::Copy(&from, &to, remap);
}

template <class T>
void CopySerializedValue(const T& from, T& to, const ObjectRemap& remap) {
    field_copy::CopierOf<T>()(&from, &to, remap);
}

}  // namespace Engine
