#pragma once
// The run-time class of a polymorphic object as saved and remote data name
// it, and its JSON as that class (for records of record_registration.hpp).
#include <string>
#include <type_traits>

#include "platform/serialization/json_serializer.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Engine {

// The full name of an object's run-time class: its registered name, else its
// C++ name with "::" written as ".".
template <class T>
std::string RuntimeTypeName(const T& object) {
    return TypeRegistry::FullNameOf(typeid(object));
}

// The JSON of an object as its run-time class when that class is a
// registered record, else as T ("{}" in the engine form for a T with no
// described fields).
template <class T>
std::string RuntimeTypeJson(const T& object, JsonForm form) {
    if constexpr (std::is_polymorphic_v<T>) {
        const TypeInfo* info = TypeRegistry::Find(typeid(object));
        if (info != nullptr && info->writeJson != nullptr)
            return info->writeJson(dynamic_cast<const void*>(&object), form);
    }
    if constexpr (IsDescribed<T>)
        return ToJson(object, form);
    else
        return "{}";
}

}  // namespace Engine
