#pragma once
// RegisterRecord: makes a record class known to saved and remote data under
// its full name ("Namespace.ClassName"), with the bases that polymorphic
// slots may expect it as. Only registered records can be created from a name
// (record_slot.hpp), and only as one of the bases listed here.
//
// Heavy (the JSON templates): include it only in the .cpp that registers
// the types of a folder.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/serialization/json_serializer.hpp"
#include "platform/serialization/record_type_info.hpp"
#include "platform/serialization/runtime_type.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Engine {

namespace detail {
template <class T>
struct RecordJson {
    static void Read(void* object, std::string_view text, JsonForm form) {
        FromJson(text, *static_cast<T*>(object), form);
    }
    static void ReadNode(void* object, const JsonNode& node, JsonForm form) {
        json_detail::ReadFields(node, *static_cast<T*>(object), form);
    }
    static std::string Write(const void* object, JsonForm form) { return ToJson(*static_cast<const T*>(object), form); }
};
}  // namespace detail

template <class T, class... Bases>
const TypeInfo& RegisterRecord(std::string_view fullName) {
    static_assert(IsDescribed<T>, "a record type needs its fields described");
    detail::RecordFunctions functions = detail::RecordFunctionsOf<T, Bases...>();
    functions.readJson = &detail::RecordJson<T>::Read;
    functions.readNode = &detail::RecordJson<T>::ReadNode;
    functions.writeJson = &detail::RecordJson<T>::Write;
    return detail::AddRecordType(fullName, typeid(T), functions);
}

}  // namespace Engine
