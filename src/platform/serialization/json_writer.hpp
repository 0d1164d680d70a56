#pragma once
// The reflected JSON writer behind ToJson (json_serializer.hpp), in the
// three forms. Include json_serializer.hpp, not this file.
//
// Like the value reader (value_reader.hpp), it picks each type's kind once:
// JsonWriterOf<T>() gives a plain function that appends the JSON of a T.
// The kinds of fixed types (bool, the integers, float, double, texts,
// date-times, glm vectors and quaternions, layer masks) are non-template functions of
// json_writer.cpp; enums, optionals, lists, sets, dictionaries and records
// held by reference are small templates that call their elements' writers
// through a pointer; a described record is its WriteTable (one row per
// field, made once), written by one non-template loop.
#include <cstdint>
#include <glm/fwd.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/serialization/field_table.hpp"
#include "platform/serialization/json_form.hpp"
#include "platform/serialization/json_text.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/serialization/value_reader.hpp"

namespace Engine {
class DateTime;
class LayerMask;
}  // namespace Engine

namespace Engine::json_detail {

using ValueWriteFn = void (*)(std::string& out, const void* value, JsonForm form);

// How the record writer treats a field as a whole: references are never
// written, dictionaries not in the engine form, and the package form leaves
// out a field whose value is none (an empty optional, or a record held by
// reference that is null or of a class that is no registered record).
enum class WriteShape : std::uint8_t { Plain, Ref, Map, MaybeNone };

struct WriteRow {
    const char* name;  // the key (SerializedFieldName)
    FieldAccess access;
    WriteShape shape;
    const void* (*locate)(const void* record);
    ValueWriteFn write;
    bool (*isNone)(const void* field);  // MaybeNone fields
};

struct WriteTable {
    const WriteRow* rows;
    std::size_t count;
};

// The leaves (json_writer.cpp).
void WriteBool(std::string& out, const void* value, JsonForm form);
template <class N>
void WriteInteger(std::string& out, const void* value, JsonForm form);
void WriteFloat(std::string& out, const void* value, JsonForm form);
void WriteDouble(std::string& out, const void* value, JsonForm form);
void WriteString(std::string& out, const void* value, JsonForm form);
void WriteDateTime(std::string& out, const void* value, JsonForm form);
void WriteVec2(std::string& out, const void* value, JsonForm form);
void WriteVec3(std::string& out, const void* value, JsonForm form);
void WriteVec4(std::string& out, const void* value, JsonForm form);
void WriteQuat(std::string& out, const void* value, JsonForm form);
void WriteLayerMask(std::string& out, const void* value, JsonForm form);

#define HF_JSON_WRITER_EXTERN(N) extern template void WriteInteger<N>(std::string&, const void*, JsonForm);
HF_VALUE_READER_INTEGERS(HF_JSON_WRITER_EXTERN)
#undef HF_JSON_WRITER_EXTERN

// {fields}: every row the form writes, in the table's order.
void WriteFields(std::string& out, const WriteTable& table, const void* record, JsonForm form);
// A record held by reference: {"type":"<its class>","data":{fields}}, or
// null when `type` is null (no record, or a class that is no registered
// record, which could not be read back).
void WriteShared(std::string& out, const TypeInfo* type, const void* record, JsonForm form);
// A dictionary key that is a number: quoted in the library form only.
void WriteNumberKey(std::string& out, ValueWriteFn write, const void* key, JsonForm form);
// An enum key: its member name in the library form (when it has one), else
// its number.
void WriteEnumKey(std::string& out, const value_reading::EnumTable& table, std::int64_t value, ValueWriteFn write,
                  const void* number, JsonForm form);

template <class T>
constexpr ValueWriteFn JsonWriterOf();

// The registered type a record held by reference is written as; none, and
// the record is written as none, when it is null or its class is no
// registered record (it could not be read back).
template <class P>
const TypeInfo* WrittenTypeOf(const P& pointer) {
    const TypeInfo* info = pointer ? TypeRegistry::Find(typeid(*pointer)) : nullptr;
    return info != nullptr && info->writeJson != nullptr ? info : nullptr;
}

template <class T, class D>
const void* FieldOf(const void* record) {
    return &(static_cast<const T*>(record)->*D::pointer);
}

template <class F>
bool IsNoneField(const void* field) {
    if constexpr (IsOptional<F>::value)
        return !static_cast<const F*>(field)->has_value();
    else
        return WrittenTypeOf(*static_cast<const F*>(field)) == nullptr;
}

template <class T, class D>
constexpr WriteRow WriteRowOf() {
    using F = std::remove_cvref_t<decltype(std::declval<const T&>().*D::pointer)>;
    WriteRow row{
        SerializedFieldName<T>(D::name), detail::AccessOf<D>(), WriteShape::Plain, &FieldOf<T, D>, nullptr, nullptr};
    if constexpr (IsRef<F>::value) {
        row.shape = WriteShape::Ref;
    } else {
        row.write = JsonWriterOf<F>();
        if constexpr (IsMap<F>::value) {
            row.shape = WriteShape::Map;
        } else if constexpr (IsOptional<F>::value || IsSharedPtr<F>::value) {
            row.shape = WriteShape::MaybeNone;
            row.isNone = &IsNoneField<F>;
        }
    }
    return row;
}

template <class T, class L>
struct WriteRows;
template <class T, template <class...> class L, class... D>
struct WriteRows<T, L<D...>> {
    static const WriteTable& Get() {
        if constexpr (sizeof...(D) == 0) {
            static const WriteTable table{nullptr, 0};
            return table;
        } else {
            static const WriteRow rows[] = {WriteRowOf<T, D>()...};
            static const WriteTable table{rows, sizeof...(D)};
            return table;
        }
    }
};

// The rows of a record type, made once as constant data.
template <class T>
const WriteTable& WriteTableOf() {
    return WriteRows<T, detail::AllMembers<T>>::Get();
}

template <class T>
void WriteRecord(std::string& out, const T& record, JsonForm form) {
    WriteFields(out, WriteTableOf<T>(), &record, form);
}

template <class T>
void WriteValue(std::string& out, const T& value, JsonForm form) {
    JsonWriterOf<T>()(out, &value, form);
}

template <class E>
void WriteEnum(std::string& out, const void* value, JsonForm form) {
    // An enum as its underlying value.
    const auto number = static_cast<std::underlying_type_t<E>>(*static_cast<const E*>(value));
    WriteInteger<std::underlying_type_t<E>>(out, &number, form);
}

template <class O>
void WriteOptional(std::string& out, const void* value, JsonForm form) {
    const O& optional = *static_cast<const O*>(value);
    if (optional.has_value())
        JsonWriterOf<typename O::value_type>()(out, &*optional, form);
    else
        out += "null";
}

template <class P>
void WriteSharedRecord(std::string& out, const void* value, JsonForm form) {
    const P& pointer = *static_cast<const P*>(value);
    const TypeInfo* info = WrittenTypeOf(pointer);
    WriteShared(out, info, info != nullptr ? dynamic_cast<const void*>(pointer.get()) : nullptr, form);
}

template <class C>
void WriteSequence(std::string& out, const void* value, JsonForm form) {
    constexpr ValueWriteFn write = JsonWriterOf<typename C::value_type>();
    out += '[';
    bool first = true;
    for (const typename C::value_type& item : *static_cast<const C*>(value)) {
        if (!first) out += ',';
        first = false;
        if constexpr (std::is_same_v<typename C::value_type, bool>) {
            const bool flag = item;
            write(out, &flag, form);
        } else {
            write(out, &item, form);
        }
    }
    out += ']';
}

// A dictionary key: texts quoted; numbers and enums bare in the package
// form, quoted in the library form (enums there by member name).
template <class K>
void WriteKey(std::string& out, const K& key, JsonForm form) {
    if constexpr (std::is_same_v<K, std::string>) {
        AppendJsonString(out, key, form);
    } else if constexpr (std::is_enum_v<K>) {
        using N = std::underlying_type_t<K>;
        const N number = static_cast<N>(key);
        WriteEnumKey(out, value_reading::EnumTableOf<K>(), static_cast<std::int64_t>(number), &WriteInteger<N>, &number,
                     form);
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        WriteNumberKey(out, &WriteInteger<K>, &key, form);
    } else {
        static_assert(sizeof(K) == 0, "dictionary keys must be texts, integers or enums");
    }
}

template <class M>
void WriteMap(std::string& out, const void* value, JsonForm form) {
    constexpr ValueWriteFn write = JsonWriterOf<typename M::mapped_type>();
    out += '{';
    bool first = true;
    for (const auto& [key, item] : *static_cast<const M*>(value)) {
        if (!first) out += ',';
        first = false;
        WriteKey(out, key, form);
        out += ':';
        write(out, &item, form);
    }
    out += '}';
}

template <class T>
void WriteRecordValue(std::string& out, const void* value, JsonForm form) {
    WriteFields(out, WriteTableOf<T>(), value, form);
}

template <class T>
constexpr ValueWriteFn JsonWriterOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return &WriteBool;
    } else if constexpr (std::is_integral_v<T>) {
        return &WriteInteger<T>;
    } else if constexpr (std::is_same_v<T, float>) {
        return &WriteFloat;
    } else if constexpr (std::is_same_v<T, double>) {
        return &WriteDouble;
    } else if constexpr (std::is_floating_point_v<T>) {
        static_assert(sizeof(T) == 0, "long double has no JSON form");
        return nullptr;
    } else if constexpr (std::is_enum_v<T>) {
        return &WriteEnum<T>;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return &WriteString;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return &WriteDateTime;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return &WriteVec2;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return &WriteVec3;
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return &WriteVec4;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return &WriteQuat;
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        return &WriteLayerMask;
    } else if constexpr (IsOptional<T>::value) {
        return &WriteOptional<T>;
    } else if constexpr (IsSharedPtr<T>::value) {
        return &WriteSharedRecord<T>;
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
        return &WriteSequence<T>;
    } else if constexpr (IsMap<T>::value) {
        return &WriteMap<T>;
    } else if constexpr (IsDescribed<T>) {
        return &WriteRecordValue<T>;
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form; describe it or add its form to json_writer.hpp");
        return nullptr;
    }
}

}  // namespace Engine::json_detail
