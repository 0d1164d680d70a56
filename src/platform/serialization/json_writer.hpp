#pragma once
// The reflected JSON writer behind ToJson (json_serializer.hpp), in the
// three forms. Include json_serializer.hpp, not this file.
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <type_traits>

#include "platform/serialization/field_table.hpp"
#include "platform/serialization/json_text.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/time/date_time.hpp"

namespace Engine::json_detail {

template <class T>
inline constexpr bool kIsGlm = std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                               std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;
// The member names of a glm value's components, T::length() of them.
inline constexpr const char* kGlmComponentNames[] = {"x", "y", "z", "w"};

template <class T>
void WriteValue(std::string& out, const T& value, JsonForm form);

template <class N>
void WriteIntegral(std::string& out, N value) {
    if constexpr (std::is_signed_v<N>)
        AppendJsonInteger(out, static_cast<std::int64_t>(value));
    else
        AppendJsonUnsigned(out, static_cast<std::uint64_t>(value));
}

// A float or double; the library form, which is strict JSON, writes a value
// that is not finite as null.
template <class F>
void WriteReal(std::string& out, F value, JsonForm form) {
    if (form == JsonForm::Library && !std::isfinite(value)) {
        out += "null";
        return;
    }
    if constexpr (std::is_same_v<F, float>)
        AppendJsonFloat(out, value);
    else
        AppendJsonDouble(out, value);
}

// An enum as its underlying value.
template <class E>
void WriteEnumNumber(std::string& out, E value) {
    WriteIntegral(out, static_cast<std::underlying_type_t<E>>(value));
}

// A dictionary key: texts quoted; numbers and enums bare in the package
// form, quoted in the library form (enums there by member name).
template <class K>
void WriteKey(std::string& out, const K& key, JsonForm form) {
    if constexpr (std::is_same_v<K, std::string>) {
        AppendJsonString(out, key, form);
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (IsDescribedEnum<K>) {
            if (form == JsonForm::Library) {
                std::string_view name = EnumName(key);
                if (!name.empty()) {
                    AppendJsonString(out, name, form);
                    return;
                }
            }
        }
        // A value with no member name is keyed by its number.
        WriteKey(out, static_cast<std::underlying_type_t<K>>(key), form);
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        if (form == JsonForm::Library) out += '"';
        WriteIntegral(out, key);
        if (form == JsonForm::Library) out += '"';
    } else {
        static_assert(sizeof(K) == 0, "dictionary keys must be texts, integers or enums");
    }
}

// The registered type a record held by reference is written as; none, and
// the record is written as none, when it is null or its class is no
// registered record (it could not be read back).
template <class P>
const TypeInfo* WrittenTypeOf(const P& pointer) {
    const TypeInfo* info = pointer ? TypeRegistry::Find(typeid(*pointer)) : nullptr;
    return info != nullptr && info->writeJson != nullptr ? info : nullptr;
}

template <class T>
void WriteRecord(std::string& out, const T& record, JsonForm form) {
    out += '{';
    bool first = true;
    ForEachField(record, [&](const char* name, const auto& field, FieldAccess access) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (IsRef<F>::value) {
            return;  // references to engine objects are no saved data
        } else {
            if (form != JsonForm::Engine && access != FieldAccess::Public) return;
            if constexpr (IsMap<F>::value) {
                if (form == JsonForm::Engine) return;
            }
            // The package form leaves out a field whose value is none.
            if constexpr (IsOptional<F>::value) {
                if (!field.has_value() && form == JsonForm::Package) return;
            }
            if constexpr (IsSharedPtr<F>::value) {
                if (form == JsonForm::Package && WrittenTypeOf(field) == nullptr) return;
            }
            if (!first) out += ',';
            first = false;
            AppendJsonString(out, SerializedFieldName<T>(name), form);
            out += ':';
            WriteValue(out, field, form);
        }
    });
    out += '}';
}

template <class T>
void WriteValue(std::string& out, const T& value, JsonForm form) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        static_assert(!std::is_same_v<T, long double>, "long double has no JSON form");
        WriteReal(out, value, form);
    } else if constexpr (std::is_integral_v<T>) {
        WriteIntegral(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteEnumNumber(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendJsonString(out, value, form);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (form == JsonForm::Library) {
            AppendJsonString(out, value.ToIsoString(), form);
        } else {
            out += "{\"__type\":\"DateTime\",\"iso\":\"";
            AppendJsonInteger(out, value.ToBinary());
            out += "\"}";
        }
    } else if constexpr (kIsGlm<T>) {
        out += '{';
        for (int i = 0; i < T::length(); ++i) {
            if (i > 0) out += ',';
            AppendJsonString(out, kGlmComponentNames[i], form);
            out += ':';
            WriteReal(out, value[i], form);
        }
        out += '}';
    } else if constexpr (IsOptional<T>::value) {
        if (value.has_value())
            WriteValue(out, *value, form);
        else
            out += "null";
    } else if constexpr (IsSharedPtr<T>::value) {
        // {"type":"<full name of the concrete class>","data":{fields}}; a
        // class that is not a registered record cannot be read back, so it
        // is written as none.
        const TypeInfo* info = WrittenTypeOf(value);
        if (info == nullptr) {
            out += "null";
        } else {
            out += '{';
            AppendJsonString(out, "type", form);
            out += ':';
            AppendJsonString(out, info->fullName, form);
            out += ',';
            AppendJsonString(out, "data", form);
            out += ':';
            out += info->writeJson(dynamic_cast<const void*>(value.get()), form);
            out += '}';
        }
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
        out += '[';
        bool first = true;
        for (const typename T::value_type& item : value) {
            if (!first) out += ',';
            first = false;
            WriteValue(out, item, form);
        }
        out += ']';
    } else if constexpr (IsMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) out += ',';
            first = false;
            WriteKey(out, key, form);
            out += ':';
            WriteValue(out, item, form);
        }
        out += '}';
    } else if constexpr (IsDescribed<T>) {
        WriteRecord(out, value, form);
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form; describe it or add its form to json_writer.hpp");
    }
}

}  // namespace Engine::json_detail
