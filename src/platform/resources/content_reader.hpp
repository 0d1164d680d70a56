#pragma once
// Reading content entries into reflected objects. This header pulls in the
// JSON library: include it only where types are registered or content is
// read, never from a widely used header.
#include <charconv>
#include <cmath>
#include <concepts>
#include <exception>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/log/log.hpp"
#include "platform/object/component_type.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/resources/resources.hpp"
#include "platform/resources/settings_asset.hpp"
#include "platform/serialization/field_table.hpp"
#include "platform/serialization/record_slot.hpp"
#include "platform/serialization/record_type_info.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Engine {

class ContentReader {
public:
    explicit ContentReader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }
    void SetEntry(std::string entry) { entry_ = std::move(entry); }

    // The entry where an exception left the reader (the deepest scope it
    // passed through while unwinding), so that a failure of another kind
    // than ContentError can still name it.
    const std::string& failedEntry() const { return failedEntry_.empty() ? entry_ : failedEntry_; }

    // Appends a part to the entry path for the lifetime of the scope.
    class Scope {
    public:
        Scope(ContentReader& reader, std::string_view part)
            : reader_(reader), size_(reader.entry_.size()), exceptions_(std::uncaught_exceptions()) {
            reader.entry_ += '/';
            reader.entry_ += part;
        }
        Scope(ContentReader& reader, std::size_t index) : Scope(reader, std::to_string(index)) {}
        ~Scope() {
            if (std::uncaught_exceptions() > exceptions_ && reader_.failedEntry_.empty())
                reader_.failedEntry_ = reader_.entry_;
            reader_.entry_.resize(size_);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ContentReader& reader_;
        std::size_t size_;
        int exceptions_;
    };

    [[noreturn]] void Fail(const std::string& message) const;

    void RegisterId(const std::string& id, Object* object);
    Object* FindId(const std::string& id) const;
    const std::unordered_map<std::string, Object*>& Ids() const { return ids_; }

    // The object a reference value names (null for a JSON null).
    Object* ResolveReference(const nlohmann::json& value);

private:
    std::string file_;
    std::string entry_;
    std::string failedEntry_;
    std::unordered_map<std::string, Object*> ids_;
};

template <class T>
void ReadContentValue(T& out, const nlohmann::json& value, ContentReader& reader);

namespace detail {

template <class T>
T ReadNumber(const nlohmann::json& value, ContentReader& reader) {
    if (!value.is_number()) reader.Fail("expected a number");
    if constexpr (std::is_floating_point_v<T>) {
        const double d = value.get<double>();
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) reader.Fail("number out of range");
        return static_cast<T>(d);
    } else {
        double d = value.get<double>();
        if (value.is_number_float() && std::floor(d) != d) reader.Fail("expected a whole number");
        if (value.is_number_unsigned()) {
            auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) reader.Fail("number out of range");
            return static_cast<T>(u);
        }
        if (value.is_number_integer()) {
            auto i = value.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    reader.Fail("number out of range");
            } else {
                if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max())
                    reader.Fail("number out of range");
            }
            return static_cast<T>(i);
        }
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d > static_cast<double>(std::numeric_limits<T>::max()))
            reader.Fail("number out of range");
        return static_cast<T>(d);
    }
}

template <int N>
void ReadFloats(float* out, const nlohmann::json& value, ContentReader& reader) {
    if (!value.is_array() || value.size() != N) reader.Fail("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
        ContentReader::Scope scope(reader, static_cast<std::size_t>(i));
        out[i] = ReadNumber<float>(value[static_cast<std::size_t>(i)], reader);
    }
}

template <class K>
K ReadMapKey(const std::string& key, ContentReader& reader) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K> && IsDescribedEnum<K>) {
        // By member name, or by number as the remote records may key it.
        K out{};
        if (EnumFromName(key, out)) return out;
        std::underlying_type_t<K> number{};
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
        if (ec == std::errc() && end == key.data() + key.size()) return static_cast<K>(number);
        reader.Fail("unknown enum member " + key);
    } else if constexpr (std::is_integral_v<K>) {
        K out{};
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
        if (ec == std::errc::result_out_of_range) reader.Fail("number key out of range: " + key);
        if (ec != std::errc() || end != key.data() + key.size()) reader.Fail("expected a number key, got " + key);
        return out;
    } else {
        static_assert(sizeof(K) == 0, "unsupported map key type in content");
    }
}

// The object that a reference names, as the field's type; the error of an
// object of another type names the reference.
template <class U>
U* AsReferenced(Object* object, ContentReader& reader, const nlohmann::json& reference) {
    if (object == nullptr) return nullptr;
    if (auto* direct = dynamic_cast<U*>(object)) return direct;
    if constexpr (std::is_base_of_v<Component, U>) {
        if (auto* go = dynamic_cast<GameObject*>(object))
            if (U* c = go->GetComponent<U>()) return c;
        if (auto* comp = dynamic_cast<Component*>(object))
            if (U* c = comp->gameObject()->template GetComponent<U>()) return c;
    } else if constexpr (std::is_same_v<U, GameObject>) {
        if (auto* comp = dynamic_cast<Component*>(object)) return comp->gameObject();
    }
    reader.Fail("the referenced object is not a " + TypeRegistry::FullNameOf(typeid(U)) + ": " +
                Log::Printable(reference.dump()));
}

}  // namespace detail

namespace detail {
// The per-field readers of the record tables (field_table.hpp), shared with
// the JSON reader's walk.
struct ContentFieldReader {
    template <class T>
    using ReadFn = void (*)(T& record, const nlohmann::json& value, ContentReader& reader);

    template <class T, class D>
    static void ReadField(T& record, const nlohmann::json& value, ContentReader& reader) {
        ReadContentValue(record.*D::pointer, value, reader);
    }
};
}  // namespace detail

// Reads the members of a described record from a JSON object; unknown
// members are errors.
template <class T>
void ReadContentFields(T& out, const nlohmann::json& value, ContentReader& reader) {
    if (!value.is_object()) reader.Fail("expected an object of fields");
    const auto& table = FieldTable<detail::ContentFieldReader, T>::Get();
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        ContentReader::Scope scope(reader, key);
        const auto* row = table.Find(key);
        if (row == nullptr) reader.Fail("unknown field");
        row->read(out, it.value(), reader);
    }
}

namespace detail {

// A polymorphic record of content, as the given base: null, or
// {"type": "<Full.Name>", "fields": {...}} naming a class registered for
// content as that base (RegisterContentRecord).
template <class U>
std::shared_ptr<U> ReadContentRecord(const nlohmann::json& value, ContentReader& reader) {
    if (value.is_null()) return nullptr;
    if (!value.is_object() || !value.contains("type") || !value["type"].is_string())
        reader.Fail("expected null or {\"type\": name, \"fields\": {...}}");
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "type" && it.key() != "fields") {
            ContentReader::Scope scope(reader, it.key());
            reader.Fail("unknown key (a record takes type and fields)");
        }
    const std::string name = value["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(name);
    if (info == nullptr || info->readContentRecord == nullptr || info->isA == nullptr || !info->isA(typeid(U))) {
        ContentReader::Scope scope(reader, "type");
        reader.Fail("unknown record type " + name + " (expected a " + TypeRegistry::FullNameOf(typeid(U)) + ")");
    }
    RecordHandle record = RecordHandle::Create(*info);
    {
        ContentReader::Scope scope(reader, "fields");
        info->readContentRecord(record.get(), value.contains("fields") ? value["fields"] : nlohmann::json::object(),
                                reader);
    }
    return std::shared_ptr<U>(record.Release<U>());
}

}  // namespace detail

template <class T>
void ReadContentValue(T& out, const nlohmann::json& value, ContentReader& reader) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) reader.Fail("expected true or false");
        out = value.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        out = detail::ReadNumber<T>(value, reader);
    } else if constexpr (std::is_enum_v<T>) {
        if (value.is_string()) {
            if constexpr (IsDescribedEnum<T>) {
                if (!EnumFromName(value.get<std::string>(), out))
                    reader.Fail("unknown enum member " + value.get<std::string>());
            } else {
                reader.Fail("this enum is read as a number");
            }
        } else {
            out = static_cast<T>(detail::ReadNumber<std::underlying_type_t<T>>(value, reader));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) reader.Fail("expected a text");
        out = value.get<std::string>();
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        // A layer mask: its number, or the names of its layers.
        if (value.is_array()) {
            int mask = 0;
            for (std::size_t i = 0; i < value.size(); ++i) {
                ContentReader::Scope scope(reader, i);
                if (!value[i].is_string()) reader.Fail("expected a layer name");
                int layer = LayerMask::NameToLayer(value[i].get<std::string>());
                if (layer < 0) reader.Fail("unknown layer " + value[i].get<std::string>());
                mask |= 1 << layer;
            }
            out = LayerMask(mask);
        } else {
            out = LayerMask(detail::ReadNumber<int>(value, reader));
        }
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        detail::ReadFloats<2>(&out.x, value, reader);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        detail::ReadFloats<3>(&out.x, value, reader);
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        detail::ReadFloats<4>(&out.x, value, reader);
    } else if constexpr (std::is_same_v<T, glm::mat4>) {
        // A matrix: its 16 numbers column by column.
        detail::ReadFloats<16>(&out[0][0], value, reader);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        if (value.is_array() && value.size() == 3) {
            glm::vec3 euler;
            detail::ReadFloats<3>(&euler.x, value, reader);
            out = EulerToQuaternion(euler);
        } else {
            float q[4];
            detail::ReadFloats<4>(q, value, reader);
            out = glm::quat(q[3], q[0], q[1], q[2]);
        }
    } else if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::element;
        out = Ref<U>(detail::AsReferenced<U>(reader.ResolveReference(value), reader, value));
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) reader.Fail("expected an array");
        out.clear();
        out.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            ContentReader::Scope scope(reader, i);
            ReadContentValue(out[i], value[i], reader);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
        } else {
            out.emplace();
            ReadContentValue(*out, value, reader);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        static_assert(std::is_polymorphic_v<typename IsSharedPtr<T>::element>,
                      "a shared record in content is a polymorphic base");
        out = detail::ReadContentRecord<typename IsSharedPtr<T>::element>(value, reader);
    } else if constexpr (IsMap<T>::value) {
        if (!value.is_object()) reader.Fail("expected an object");
        out.clear();
        for (auto it = value.begin(); it != value.end(); ++it) {
            ContentReader::Scope scope(reader, it.key());
            typename T::mapped_type mapped{};
            ReadContentValue(mapped, it.value(), reader);
            out.emplace(detail::ReadMapKey<typename T::key_type>(it.key(), reader), std::move(mapped));
        }
    } else if constexpr (IsDescribed<T>) {
        ReadContentFields(out, value, reader);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be read from content");
    }
}

namespace detail {
template <class T>
void ReadObjectContent(Object* object, const nlohmann::json& fields, ContentReader& reader) {
    auto* typed = dynamic_cast<T*>(object);
    if (typed == nullptr) reader.Fail("internal: object of the wrong type");
    if constexpr (IsDescribed<T>) {
        ReadContentFields(*typed, fields, reader);
    } else {
        if (!fields.is_object() || !fields.empty()) reader.Fail("this type has no serialized fields");
    }
}
}  // namespace detail

// Makes a component class known to content under its full name.
template <class T>
const TypeInfo& RegisterComponent(std::string fullName) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info;
    info.fullName = std::move(fullName);
    info.type = typeid(T);
    info.kind = TypeKind::Component;
    info.component = &ComponentTypeOf<T>();
    info.readContent = &detail::ReadObjectContent<T>;
    if constexpr (requires(const T& t) {
                      { t.CheckContent() } -> std::convertible_to<std::string>;
                  })
        info.checkContent = [](const Object* object) -> std::string {
            const auto* typed = dynamic_cast<const T*>(object);
            return typed != nullptr ? std::string(typed->CheckContent()) : std::string();
        };
    return TypeRegistry::Add(std::move(info));
}

// Makes a record class known to content under its full name, as each of
// the listed bases: a content field that holds a std::shared_ptr to one of
// them may name it (see ReadContentRecord).
template <class T, class... Bases>
const TypeInfo& RegisterContentRecord(std::string fullName) {
    static_assert(IsDescribed<T>, "a record type needs its fields described");
    TypeInfo info = detail::RecordTypeInfo<T, Bases...>(std::move(fullName));
    info.readContentRecord = [](void* object, const nlohmann::json& fields, ContentReader& reader) {
        ReadContentFields(*static_cast<T*>(object), fields, reader);
    };
    return TypeRegistry::Add(std::move(info));
}

// Makes a settings-asset class known to content under its full name.
template <class T>
const TypeInfo& RegisterSettingsAsset(std::string fullName) {
    static_assert(std::is_base_of_v<SettingsAsset, T>);
    TypeInfo info;
    info.fullName = std::move(fullName);
    info.type = typeid(T);
    info.kind = TypeKind::SettingsAsset;
    info.createAsset = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    info.readContent = &detail::ReadObjectContent<T>;
    return TypeRegistry::Add(std::move(info));
}

}  // namespace Engine
