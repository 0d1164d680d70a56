/*
 * Keeps one table of types for the whole process and answers lookups by full name or by C++ type.
 * The Add helpers for records, components and settings assets each fill the TypeInfo members of
 * their kind and leave the rest null, which is why readers test a function pointer before they
 * call it. They all end in TypeRegistry::Add, which stores the entry and indexes it under both
 * keys. Entries are never removed, so a pointer from Find stays valid as long as the registry.
 */
#include "platform/serialization/type_registry.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <unordered_map>

#include "platform/log/log.hpp"
#include "platform/serialization/field_copy.hpp"

namespace Engine {
namespace {

struct Registry {
    // push_back on a deque leaves references to its elements valid, and both maps point at these
    // elements; a vector would move them when it grows.
    std::deque<TypeInfo> types;  // stable addresses
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& Registered() {
    // Built on first use, so a registration that runs during static initialization of another
    // source file finds it ready.
    static Registry r;
    return r;
}

std::string Demangled(std::type_index type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw != nullptr ? raw : type.name();
    // __cxa_demangle allocates its text with malloc, so the text is copied into name first and
    // freed here; free accepts the null of a failed call.
    std::free(raw);
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

// For "Game.Items.Sword" rfind gives 10 and the result is "Sword"; a name without a point is
// returned whole.
std::string ShortOf(const std::string& full) {
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace

const TypeInfo& TypeRegistry::Add(TypeInfo info) {
    Registry& r = Registered();
    // Adding a C++ type again returns its first entry without a message, even under another full
    // name. The clash reported below is therefore between two different types.
    if (auto it = r.byType.find(info.type); it != r.byType.end()) return *it->second;
    if (r.byName.count(info.fullName) != 0) {
        Log::Error("TypeRegistry: the name " + info.fullName + " is registered twice; the second is ignored");
        return *r.byName[info.fullName];
    }
    if (info.shortName.empty()) info.shortName = ShortOf(info.fullName);
    r.types.push_back(std::move(info));
    // info has been moved from by now, so the keys are taken from the stored entry.
    const TypeInfo* stored = &r.types.back();
    r.byName[stored->fullName] = stored;
    r.byType[stored->type] = stored;
    return *stored;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    auto it = Registered().byName.find(std::string(fullName));
    return it == Registered().byName.end() ? nullptr : it->second;
}

// Null means that no copy is left: the type lacks one of the functions needed, or the copy is no
// `base` and was deleted again. Otherwise the result is the copy's `base` part, which may lie at
// another address than the copy itself.
void* detail::CopyRegisteredRecord(const void* object, std::type_index type, std::type_index base,
                                   const ObjectRemap& remap) {
    const TypeInfo* info = TypeRegistry::Find(type);
    if (info == nullptr || info->copyRecord == nullptr || info->upcast == nullptr || info->deleteRecord == nullptr)
        return nullptr;
    void* copy = info->copyRecord(object, remap);
    if (copy == nullptr) return nullptr;
    void* asBase = info->upcast(copy, base);
    if (asBase == nullptr) info->deleteRecord(copy);
    return asBase;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto it = Registered().byType.find(type);
    return it == Registered().byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::FindByShortName(std::string_view shortName) {
    std::vector<const TypeInfo*> out;
    // Short names have no index, since classes of two namespaces may share one; the scan returns
    // every match in order of registration.
    for (const TypeInfo& t : Registered().types)
        if (t.shortName == shortName) out.push_back(&t);
    return out;
}

std::string TypeRegistry::FullNameOf(std::type_index type) {
    if (const TypeInfo* t = Find(type)) return t->fullName;
    return Demangled(type);
}

std::string TypeRegistry::ShortNameOf(std::type_index type) { return ShortOf(FullNameOf(type)); }

std::size_t TypeRegistry::Count() { return Registered().types.size(); }

const TypeInfo& detail::AddRecordType(std::string_view fullName, std::type_index type,
                                      const RecordFunctions& functions) {
    TypeInfo info;
    info.fullName = std::string(fullName);
    info.type = type;
    info.kind = TypeKind::Record;
    info.isA = functions.isA;
    info.upcast = functions.upcast;
    info.createRecord = functions.createRecord;
    info.deleteRecord = functions.deleteRecord;
    info.readJson = functions.readJson;
    info.readNode = functions.readNode;
    info.writeJson = functions.writeJson;
    info.readContentRecord = functions.readContentRecord;
    info.checkContentRecord = functions.checkContentRecord;
    info.copyRecord = functions.copyRecord;
    return TypeRegistry::Add(std::move(info));
}

const TypeInfo& detail::AddComponentType(std::string_view fullName, std::type_index type,
                                         const ComponentType& component,
                                         void (*readContent)(Object*, const JsonNode&, ContentReader&),
                                         std::string (*checkContent)(const Object*)) {
    TypeInfo info;
    info.fullName = std::string(fullName);
    info.type = type;
    info.kind = TypeKind::Component;
    info.component = &component;
    info.readContent = readContent;
    info.checkContent = checkContent;
    return TypeRegistry::Add(std::move(info));
}

const TypeInfo& detail::AddSettingsAssetType(std::string_view fullName, std::type_index type,
                                             std::unique_ptr<Object> (*createAsset)(),
                                             void (*readContent)(Object*, const JsonNode&, ContentReader&)) {
    TypeInfo info;
    info.fullName = std::string(fullName);
    info.type = type;
    info.kind = TypeKind::SettingsAsset;
    info.createAsset = createAsset;
    info.readContent = readContent;
    return TypeRegistry::Add(std::move(info));
}

}  // namespace Engine
