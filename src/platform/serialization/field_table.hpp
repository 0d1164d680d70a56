#pragma once
// FieldTable: the described fields of a record type as a table, made once
// (FieldTableOf<S, T>, value_reader.hpp): each field's key, its
// C++ name, its access, how the JSON forms treat it as a whole, where it
// lies in a record and the reader of its type. A reader looks each key of
// its input up in the table instead of walking every field for every key,
// so reading a record is one non-template loop (value_reader.cpp) over
// rows that name plain functions: a record costs one small row per field,
// not the field walk unrolled per key.
//
// The rows are in the order of the field walk (field_walk.hpp: bases first,
// then the public, protected and private groups); a name that two fields
// share (a base's field hidden by a derived one) finds the first.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/serialization/field_walk.hpp"

namespace Engine {

class JsonNode;
class ReadContext;

// The key under which a described field is read and written. A record whose
// data carries a key that no C++ identifier can spell (written by other
// tools) maps it with a static member
//   static const char* SerializedFieldName(const char* fieldName);
// returning the key for that field (the field's own name for the others).
template <class T>
constexpr const char* SerializedFieldName(const char* fieldName) {
    if constexpr (requires {
                      { T::SerializedFieldName(fieldName) } -> std::convertible_to<const char*>;
                  })
        return T::SerializedFieldName(fieldName);
    else
        return fieldName;
}

// Reads `value` into the value at `out`: true when it assigned the value,
// false when the JSON package form drops it (value_reader.hpp).
using ValueReadFn = bool (*)(void* out, const JsonNode& value, ReadContext& context);

// How the JSON forms treat a field as a whole (content reads every field):
// references are never read, dictionaries not in the engine form.
enum class FieldShape : std::uint8_t { Plain, Ref, Map };

struct FieldRow {
    const char* name;       // the key it is read under (SerializedFieldName)
    const char* fieldName;  // its C++ name, which JSON errors name
    FieldAccess access;
    FieldShape shape;
    void* (*locate)(void* record);  // the field inside a record of the table's type
    ValueReadFn read;               // null for a reference in a JSON table
};

// The rows of one record type, made once as constant data where every part
// is a constant (the usual case).
struct FieldTable {
    const FieldRow* rows;
    std::size_t count;

    // The row of the field with that key, or null.
    const FieldRow* Find(std::string_view name) const {
        for (std::size_t i = 0; i < count; ++i)
            if (name == rows[i].name) return &rows[i];
        return nullptr;
    }
};

}  // namespace Engine
