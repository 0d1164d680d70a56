#pragma once
// TypeRegistry: the types that data may name, by full name
// ("Namespace.ClassName", nested namespaces joined by points). Content files
// name component and settings-asset types; saved and remote records name
// polymorphic record types. Only registered types can be created from data,
// and each creation checks the kind (and, for records, the base type) that
// the caller expects before anything is constructed.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/serialization/json_form.hpp"

namespace Engine {

class Object;
class ObjectRemap;
class ContentContext;
class ContentReader;
class JsonNode;
struct ComponentType;

enum class TypeKind { Component, SettingsAsset, Record };

struct TypeInfo {
    std::string fullName;
    std::string shortName;  // the class name without its namespace
    std::type_index type = typeid(void);
    TypeKind kind = TypeKind::Record;
    const ComponentType* component = nullptr;            // components
    std::unique_ptr<Object> (*createAsset)() = nullptr;  // settings assets
    // Reads the "fields" object of a content entry into an object of this type.
    void (*readContent)(Object* object, const JsonNode& fields, ContentReader& reader) = nullptr;
    // Components with a `std::string CheckContent() const`: run once every
    // field of the file is read; a text other than "" is a content error of
    // the component's entry.
    std::string (*checkContent)(const Object* object) = nullptr;
    // Records (filled by RegisterRecord, record_registration.hpp): whether
    // the type is the given base (or is registered as deriving from it), the
    // object seen as that base (null when it is not one), a factory, and the
    // JSON forms of an object of the type (readJson throws JsonError).
    bool (*isA)(std::type_index base) = nullptr;
    void* (*upcast)(void* object, std::type_index base) = nullptr;
    void* (*createRecord)() = nullptr;
    void (*deleteRecord)(void*) = nullptr;
    void (*readJson)(void* object, std::string_view text, JsonForm form) = nullptr;
    // Reads the members of a parsed JSON object into an object of the type.
    void (*readNode)(void* object, const JsonNode& node, JsonForm form) = nullptr;
    std::string (*writeJson)(const void* object, JsonForm form) = nullptr;
    // Records that content may name (RegisterContentRecord): reads the
    // "fields" object of a content entry into an object of the type.
    void (*readContentRecord)(void* object, const JsonNode& fields, ContentContext& reader) = nullptr;
    // Content records with a `std::string CheckContent() const`: run once
    // the record is read; a text other than "" is a content error of the
    // record's entry.
    std::string (*checkContentRecord)(const void* object) = nullptr;
    // Content records: a new record with the fields of `object` copied, its
    // references remapped (field_copy.hpp); deleted through deleteRecord.
    void* (*copyRecord)(const void* object, const ObjectRemap& remap) = nullptr;
};

class TypeRegistry {
public:
    static const TypeInfo& Add(TypeInfo info);
    static const TypeInfo* Find(std::string_view fullName);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<const TypeInfo*> FindByShortName(std::string_view shortName);
    // The registered full name of a type, else its C++ name with "::"
    // written as ".".
    static std::string FullNameOf(std::type_index type);
    static std::string ShortNameOf(std::type_index type);
    static std::size_t Count();

    template <class T>
    static std::string FullNameOf() {
        return FullNameOf(typeid(T));
    }
};

namespace detail {
// The non-template part of the registration helpers (RegisterRecord,
// RegisterComponent, RegisterSettingsAsset, RegisterContentRecord): each
// makes the TypeInfo of one kind from its functions and adds it.
struct RecordFunctions {
    bool (*isA)(std::type_index base);
    void* (*upcast)(void* object, std::type_index base);
    void* (*createRecord)();
    void (*deleteRecord)(void*);
    void (*readJson)(void* object, std::string_view text, JsonForm form) = nullptr;
    void (*readNode)(void* object, const JsonNode& node, JsonForm form) = nullptr;
    std::string (*writeJson)(const void* object, JsonForm form) = nullptr;
    void (*readContentRecord)(void* object, const JsonNode& fields, ContentContext& reader) = nullptr;
    std::string (*checkContentRecord)(const void* object) = nullptr;
    void* (*copyRecord)(const void* object, const ObjectRemap& remap) = nullptr;
};
const TypeInfo& AddRecordType(std::string_view fullName, std::type_index type, const RecordFunctions& functions);
const TypeInfo& AddComponentType(std::string_view fullName, std::type_index type, const ComponentType& component,
                                 void (*readContent)(Object*, const JsonNode&, ContentReader&),
                                 std::string (*checkContent)(const Object*));
const TypeInfo& AddSettingsAssetType(std::string_view fullName, std::type_index type,
                                     std::unique_ptr<Object> (*createAsset)(),
                                     void (*readContent)(Object*, const JsonNode&, ContentReader&));
}  // namespace detail

}  // namespace Engine
