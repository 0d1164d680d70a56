#pragma once
// RegisterRecord: makes a record class known to saved and remote data under
// its full name ("Namespace.ClassName"), with the bases that polymorphic
// slots may expect it as. Only registered records can be created from a name
// (record_slot.hpp), and only as one of the bases listed here.
//
// Heavy (the JSON templates): include it only in the .cpp that registers
// the types of a folder.
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/serialization/json_serializer.hpp"
#include "platform/serialization/record_type_info.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Engine {

template <class T, class... Bases>
const TypeInfo& RegisterRecord(std::string fullName) {
    static_assert(IsDescribed<T>, "a record type needs its fields described");
    TypeInfo info = detail::RecordTypeInfo<T, Bases...>(std::move(fullName));
    info.readJson = [](void* object, std::string_view text, JsonForm form) {
        FromJson(text, *static_cast<T*>(object), form);
    };
    info.readNode = [](void* object, const JsonNode& node, JsonForm form) {
        json_detail::ReadFields(node, *static_cast<T*>(object), form);
    };
    info.writeJson = [](const void* object, JsonForm form) { return ToJson(*static_cast<const T*>(object), form); };
    return TypeRegistry::Add(std::move(info));
}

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
