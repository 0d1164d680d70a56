#pragma once
// The part of a record class's registration that every kind of data shares:
// whether it is one of its listed bases, the cast to them, and its making
// and deletion (record_registration.hpp for saved and remote data,
// RegisterContentRecord in resources/content_registration.hpp for content). The
// registration adds the readers of its kind of data and hands the whole to
// detail::AddRecordType (type_registry.hpp).
#include <type_traits>
#include <typeindex>

#include "platform/serialization/type_registry.hpp"

namespace Engine::detail {

template <class T, class... Bases>
struct RecordOps {
    static bool IsA(std::type_index base) { return base == typeid(T) || ((base == typeid(Bases)) || ...); }
    static void* Upcast(void* object, std::type_index base) {
        T* self = static_cast<T*>(object);
        if (base == typeid(T)) return self;
        void* result = nullptr;
        (void)((base == typeid(Bases) ? (result = static_cast<Bases*>(self), true) : false) || ...);
        return result;
    }
    static void* Create() { return new T(); }
    static void Delete(void* object) { delete static_cast<T*>(object); }
};

template <class T, class... Bases>
RecordFunctions RecordFunctionsOf() {
    static_assert(std::is_default_constructible_v<T>, "a record type needs a default construction");
    static_assert((std::is_base_of_v<Bases, T> && ...), "every listed base must be a base of the record");
    static_assert((std::has_virtual_destructor_v<Bases> && ...),
                  "a record is owned through its base, which needs a virtual destructor");
    RecordFunctions functions{};
    functions.isA = &RecordOps<T, Bases...>::IsA;
    functions.upcast = &RecordOps<T, Bases...>::Upcast;
    functions.createRecord = &RecordOps<T, Bases...>::Create;
    functions.deleteRecord = &RecordOps<T, Bases...>::Delete;
    return functions;
}

}  // namespace Engine::detail
