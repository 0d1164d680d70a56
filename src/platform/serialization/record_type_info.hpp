#pragma once
// The part of a record class's registration that every kind of data shares:
// its name, whether it is one of its listed bases, the cast to them, and its
// making and deletion (record_registration.hpp for saved and remote data,
// RegisterContentRecord in resources/content_reader.hpp for content).
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/serialization/type_registry.hpp"

namespace Engine::detail {

template <class T, class... Bases>
TypeInfo RecordTypeInfo(std::string fullName) {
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
    return info;
}

}  // namespace Engine::detail
