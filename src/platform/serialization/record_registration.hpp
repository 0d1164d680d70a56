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
#include "platform/serialization/runtime_type.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Engine {

template <class T, class... Bases>
const TypeInfo& RegisterRecord(std::string fullName) {
    static_assert(IsDescribed<T>, "a record type needs its fields described");
    static_assert(std::is_default_constructible_v<T>, "a record type needs a default construction");
    static_assert((std::is_base_of_v<Bases, T> && ...), "every listed base must be a base of the record");
    static_assert((std::has_virtual_destructor_v<Bases> && ...),
                  "a record is owned through its base, which needs a virtual destructor");
    TypeInfo info;
    info.fullName = std::move(fullName);
    info.type = typeid(T);
    info.kind = TypeKind::Record;
    info.isA = [](std::type_index base) { return base == typeid(T) || ((base == typeid(Bases)) || ...); };
    info.upcast = [](void* object, std::type_index base) -> void* {
        T* self = static_cast<T*>(object);
        if (base == typeid(T)) return self;
        void* result = nullptr;
        (void)((base == typeid(Bases) ? (result = static_cast<Bases*>(self), true) : false) || ...);
        return result;
    };
    info.createRecord = []() -> void* { return new T(); };
    info.deleteRecord = [](void* object) { delete static_cast<T*>(object); };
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
