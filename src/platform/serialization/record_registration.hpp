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
#include "platform/serialization/runtime_type.hpp"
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

}  // namespace Engine
