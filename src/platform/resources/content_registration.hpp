#pragma once
// The registration of the types that content names (RegisterComponent,
// RegisterSettingsAsset, RegisterContentRecord, RegisterContentAndJsonRecord),
// and the reading of content values into reflected objects. Values are read
// by the one value reader (platform/serialization/value_reader.hpp, which
// states the rules kind by kind) with a ContentReader as its content
// context: the file and entry path that every ContentError names, the ids
// of the file's objects, and the forms only content has (references).
//
// It makes each registered type's readers (and, for the records that JSON
// holds too, the JSON readers and writer of record_registration.hpp):
// include it only in the .cpp that registers the types of a folder
// (content_reader.hpp adds the JSON library's values for the code that
// parses content). A settings asset with `std::string CheckContent() const` is
// checked once its fields are read; a fault is a ContentError naming the
// asset's file.
#include <concepts>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/log/log.hpp"
#include "platform/object/component_type.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/resources/resources.hpp"
#include "platform/resources/settings_asset.hpp"
#include "platform/serialization/json_node.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/serialization/record_slot.hpp"
#include "platform/serialization/record_type_info.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/serialization/value_reader.hpp"

namespace Engine {

class ContentReader final : public ContentContext {
public:
    explicit ContentReader(std::string file) : ContentContext(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& message) const override;

    void RegisterId(const std::string& id, Object* object);
    Object* FindId(const std::string& id) const;
    const std::unordered_map<std::string, Object*>& Ids() const { return ids_; }

    // The object a reference value names (null for a JSON null).
    Object* ResolveReference(const JsonNode& value) override;
    void ReadLayerMask(LayerMask& out, const JsonNode& value) override;

private:
    std::unordered_map<std::string, Object*> ids_;
};

// Reads a content value into a field of type T.
template <class T>
void ReadContentValue(T& out, const JsonNode& value, ContentReader& reader) {
    ReadContext context(reader);
    ValueReaderOf<ValueSource::Content, T>()(&out, value, context);
}

// Reads the members of a described record from a JSON object; unknown
// members are errors.
template <class T>
void ReadContentFields(T& out, const JsonNode& value, ContentContext& reader) {
    value_reading::ReadFieldsContent(FieldTableOf<ValueSource::Content, T>(), &out, value, reader);
}

template <class U>
void* value_reading::ReferencedAs(Object* object) {
    if (auto* direct = dynamic_cast<U*>(object)) return direct;
    if constexpr (std::is_base_of_v<Component, U>) {
        if (auto* go = dynamic_cast<GameObject*>(object))
            if (U* c = go->GetComponent<U>()) return c;
        if (auto* comp = dynamic_cast<Component*>(object))
            if (U* c = comp->gameObject()->template GetComponent<U>()) return c;
    } else if constexpr (std::is_same_v<U, GameObject>) {
        if (auto* comp = dynamic_cast<Component*>(object)) return comp->gameObject();
    }
    return nullptr;
}

namespace detail {
template <class T>
void ReadObjectContent(Object* object, const JsonNode& fields, ContentReader& reader) {
    auto* typed = dynamic_cast<T*>(object);
    if (typed == nullptr) reader.Fail("internal: object of the wrong type");
    if constexpr (IsDescribed<T>) {
        ReadContentFields(*typed, fields, reader);
    } else {
        if (fields.kind != JsonNode::Kind::Object || !fields.members.empty())
            reader.Fail("this type has no serialized fields");
    }
    if constexpr (std::is_base_of_v<Component, T> && HasAfterReadHook<T>) typed->OnAfterDeserialize();
    // A settings asset's own check runs once its fields are read.
    if constexpr (std::is_base_of_v<SettingsAsset, T> && requires(const T& t) {
                      { t.CheckContent() } -> std::convertible_to<std::string>;
                  })
        if (std::string fault = typed->CheckContent(); !fault.empty()) reader.Fail(fault);
}
}  // namespace detail

namespace detail {
template <class T>
std::string CheckContentOf(const Object* object) {
    const auto* typed = dynamic_cast<const T*>(object);
    return typed != nullptr ? std::string(typed->CheckContent()) : std::string();
}
template <class T>
std::unique_ptr<Object> CreateAsset() {
    return std::make_unique<T>();
}
template <class T>
void ReadContentRecordFields(void* object, const JsonNode& fields, ContentContext& reader) {
    ReadContentFields(*static_cast<T*>(object), fields, reader);
}
template <class T>
std::string CheckContentRecordOf(const void* object) {
    return std::string(static_cast<const T*>(object)->CheckContent());
}
template <class T>
void* CopyContentRecord(const void* object, const ObjectRemap& remap) {
    T* copy = new T();
    CopySerializedFields(*static_cast<const T*>(object), *copy, remap);
    return copy;
}
}  // namespace detail

// Makes a component class known to content under its full name.
template <class T>
const TypeInfo& RegisterComponent(std::string_view fullName) {
    static_assert(std::is_base_of_v<Component, T>);
    std::string (*check)(const Object*) = nullptr;
    if constexpr (requires(const T& t) {
                      { t.CheckContent() } -> std::convertible_to<std::string>;
                  })
        check = &detail::CheckContentOf<T>;
    return detail::AddComponentType(fullName, typeid(T), ComponentTypeOf<T>(), &detail::ReadObjectContent<T>, check);
}

// Makes a record class known to content under its full name, as each of
// the listed bases: a content field that holds a std::shared_ptr to one of
// them may name it (as {"type": name, "fields": {...}}, value_reader.hpp).
// A record with a `std::string CheckContent() const` is checked once it is
// read: a text other than "" is a content error of the record's entry. A
// copied object gets its own copy of such a record (field_copy.hpp).
namespace detail {
template <class T, class... Bases>
RecordFunctions ContentRecordFunctionsOf() {
    static_assert(IsDescribed<T>, "a record type needs its fields described");
    RecordFunctions functions = RecordFunctionsOf<T, Bases...>();
    functions.readContentRecord = &ReadContentRecordFields<T>;
    functions.copyRecord = &CopyContentRecord<T>;
    if constexpr (requires(const T& t) {
                      { t.CheckContent() } -> std::convertible_to<std::string>;
                  })
        functions.checkContentRecord = &CheckContentRecordOf<T>;
    return functions;
}
}  // namespace detail

template <class T, class... Bases>
const TypeInfo& RegisterContentRecord(std::string_view fullName) {
    return detail::AddRecordType(fullName, typeid(T), detail::ContentRecordFunctionsOf<T, Bases...>());
}

// Makes a record class known under one name both to content (as
// RegisterContentRecord) and to saved and remote JSON (as RegisterRecord,
// record_registration.hpp): a class has one registration, so a record that
// both kinds of data hold is registered once for both.
template <class T, class... Bases>
const TypeInfo& RegisterContentAndJsonRecord(std::string_view fullName) {
    detail::RecordFunctions functions = detail::ContentRecordFunctionsOf<T, Bases...>();
    functions.readJson = &detail::RecordJson<T>::Read;
    functions.readNode = &detail::RecordJson<T>::ReadNode;
    functions.writeJson = &detail::RecordJson<T>::Write;
    return detail::AddRecordType(fullName, typeid(T), functions);
}

// Makes a settings-asset class known to content under its full name.
template <class T>
const TypeInfo& RegisterSettingsAsset(std::string_view fullName) {
    static_assert(std::is_base_of_v<SettingsAsset, T>);
    return detail::AddSettingsAssetType(fullName, typeid(T), &detail::CreateAsset<T>, &detail::ReadObjectContent<T>);
}

}  // namespace Engine
