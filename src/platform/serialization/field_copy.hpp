#pragma once
// Copies the serialized fields of a record, recursing into lists, optional
// values and nested described records, and remapping references through an
// ObjectRemap. Fields that are not described are not serialized state and
// are not copied (a copy starts with their defaults).
#include <cstddef>

#include "platform/object/object_remap.hpp"
#include "platform/serialization/field_walk.hpp"

namespace Engine {

template <class T>
void CopySerializedValue(const T& from, T& to, const ObjectRemap& remap);

template <class T>
void CopySerializedFields(const T& from, T& to, const ObjectRemap& remap) {
    ForEachFieldPair(from, to,
                     [&](const char*, const auto& a, auto& b, FieldAccess) { CopySerializedValue(a, b, remap); });
}

template <class T>
void CopySerializedValue(const T& from, T& to, const ObjectRemap& remap) {
    if constexpr (IsRef<T>::value) {
        to = remap.Map(from);
    } else if constexpr (IsVector<T>::value) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopySerializedValue(from[i], to[i], remap);
    } else if constexpr (IsStdArray<T>::value) {
        for (std::size_t i = 0; i < from.size(); ++i) CopySerializedValue(from[i], to[i], remap);
    } else if constexpr (IsOptional<T>::value) {
        if (from) {
            to.emplace();
            CopySerializedValue(*from, *to, remap);
        } else {
            to.reset();
        }
    } else if constexpr (IsDescribed<T>) {
        CopySerializedFields(from, to, remap);
    } else {
        to = from;
    }
}

}  // namespace Engine
