/*
 * Appends the JSON of values reached through untyped pointers, so that one function signature fits
 * every kind of field and a WriteRow can hold it. The record loop walks a WriteTable, gets a
 * field's address from the row and hands it to the row's writer, which comes back to the same loop
 * for a nested record. A pointer must point to exactly the type its writer casts to, as nothing
 * checks this at run time.
 */
#include "platform/serialization/json_writer.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/layer_mask.hpp"
#include "platform/time/date_time.hpp"

namespace Engine::json_detail {
namespace {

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

// The member names of a glm value's components.
constexpr const char* kComponentNames[] = {"x", "y", "z", "w"};

// The type's own length picks how many names are used, so a vec2 stops after "y". A quaternion
// relies on its index order being x, y, z, w, the default layout of glm.
template <class V>
void WriteComponents(std::string& out, const V& value, JsonForm form) {
    out += '{';
    for (int i = 0; i < V::length(); ++i) {
        if (i > 0) out += ',';
        AppendJsonString(out, kComponentNames[i], form);
        out += ':';
        WriteReal(out, value[i], form);
    }
    out += '}';
}

}  // namespace

void WriteBool(std::string& out, const void* value, JsonForm) {
    out += *static_cast<const bool*>(value) ? "true" : "false";
}

// Reads the number at its own width, then widens it by its signedness: an 8-bit -1 stays -1, an
// unsigned 8-bit 255 stays 255.
template <class N>
void WriteInteger(std::string& out, const void* value, JsonForm) {
    const N number = *static_cast<const N*>(value);
    if constexpr (std::is_signed_v<N>)
        AppendJsonInteger(out, static_cast<std::int64_t>(number));
    else
        AppendJsonUnsigned(out, static_cast<std::uint64_t>(number));
}

// The template's body is visible in this file alone, so an integer type must be in this list or
// its writer will not link.
#define HF_JSON_WRITER_INSTANTIATE(N) template void WriteInteger<N>(std::string&, const void*, JsonForm);
HF_VALUE_READER_INTEGERS(HF_JSON_WRITER_INSTANTIATE)
#undef HF_JSON_WRITER_INSTANTIATE

void WriteFloat(std::string& out, const void* value, JsonForm form) {
    WriteReal(out, *static_cast<const float*>(value), form);
}

void WriteDouble(std::string& out, const void* value, JsonForm form) {
    WriteReal(out, *static_cast<const double*>(value), form);
}

void WriteString(std::string& out, const void* value, JsonForm form) {
    AppendJsonString(out, *static_cast<const std::string*>(value), form);
}

void WriteDateTime(std::string& out, const void* value, JsonForm form) {
    const DateTime& time = *static_cast<const DateTime*>(value);
    if (form == JsonForm::Library) {
        AppendJsonString(out, time.ToIsoString(), form);
    } else {
        out += "{\"__type\":\"DateTime\",\"iso\":\"";
        // The number stands inside quotes, so a JSON tool that holds numbers as doubles cannot
        // round a value beyond 2^53.
        AppendJsonInteger(out, time.ToBinary());
        out += "\"}";
    }
}

void WriteVec2(std::string& out, const void* value, JsonForm form) {
    WriteComponents(out, *static_cast<const glm::vec2*>(value), form);
}
void WriteVec3(std::string& out, const void* value, JsonForm form) {
    WriteComponents(out, *static_cast<const glm::vec3*>(value), form);
}
void WriteVec4(std::string& out, const void* value, JsonForm form) {
    WriteComponents(out, *static_cast<const glm::vec4*>(value), form);
}
void WriteQuat(std::string& out, const void* value, JsonForm form) {
    WriteComponents(out, *static_cast<const glm::quat*>(value), form);
}

void WriteLayerMask(std::string& out, const void* value, JsonForm form) {
    // Copied into a local int because the integer writer needs an address. The value is signed: a
    // mask with all 32 bits set is written as -1.
    const int mask = static_cast<const LayerMask*>(value)->value();
    WriteInteger<int>(out, &mask, form);
}

void WriteFields(std::string& out, const WriteTable& table, const void* record, JsonForm form) {
    out += '{';
    bool first = true;
    for (std::size_t i = 0; i < table.count; ++i) {
        const WriteRow& row = table.rows[i];
        // This test must come before any use of the row's writer, which is null for a reference.
        if (row.shape == WriteShape::Ref) continue;  // references to engine objects are no saved data
        if (form != JsonForm::Engine && row.access != FieldAccess::Public) continue;
        if (row.shape == WriteShape::Map && form == JsonForm::Engine) continue;
        const void* field = row.locate(record);
        // The package form leaves out a field whose value is none.
        if (row.shape == WriteShape::MaybeNone && form == JsonForm::Package && row.isNone(field)) continue;
        if (!first) out += ',';
        // Cleared only once a field is really written: if the first row is skipped, the second
        // still starts without a comma.
        first = false;
        AppendJsonString(out, row.name, form);
        out += ':';
        row.write(out, field, form);
    }
    out += '}';
}

// `record` must be the address of the complete object, not of its base part, since it is passed on
// untyped to the writer of the class named by `type`. With a null `type` it is not looked at.
void WriteShared(std::string& out, const TypeInfo* type, const void* record, JsonForm form) {
    if (type == nullptr) {
        out += "null";
        return;
    }
    out += '{';
    AppendJsonString(out, "type", form);
    out += ':';
    AppendJsonString(out, type->fullName, form);
    out += ',';
    AppendJsonString(out, "data", form);
    out += ':';
    out += type->writeJson(record, form);
    out += '}';
}

// The key 25 becomes "25" in the library form and stays a bare 25 otherwise.
void WriteNumberKey(std::string& out, ValueWriteFn write, const void* key, JsonForm form) {
    if (form == JsonForm::Library) out += '"';
    write(out, key, form);
    if (form == JsonForm::Library) out += '"';
}

// `value` and `number` carry the same key twice: widened for the table search, and at its own
// width for `write`. When two members share a value, the first in the table gives the name.
void WriteEnumKey(std::string& out, const value_reading::EnumTable& table, std::int64_t value, ValueWriteFn write,
                  const void* number, JsonForm form) {
    if (form == JsonForm::Library) {
        for (std::size_t i = 0; i < table.count; ++i) {
            if (table.members[i].value == value) {
                AppendJsonString(out, table.members[i].name, form);
                return;
            }
        }
    }
    // A value with no member name is keyed by its number.
    WriteNumberKey(out, write, number, form);
}

}  // namespace Engine::json_detail
