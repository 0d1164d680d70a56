#pragma once
// The reflected JSON reader behind FromJson (json_serializer.hpp), in the
// engine and package forms. Include json_serializer.hpp, not this file.
//
// Read returns true when it assigned the value and false when the package
// form drops it (a value of another kind than the field's); the engine form
// throws JsonError instead. Faults that would lose data silently (a number
// out of the field's range, a fraction for an integer field, an element of
// the wrong kind inside a list, a date-time that does not decode) throw in
// both forms. The one exception: a list of records whose base opts in to
// LenientRecordKinds leaves out, with one error line, an element naming a
// class that is no record of that base.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/log/log.hpp"
#include "platform/serialization/field_table.hpp"
#include "platform/serialization/json_node.hpp"
#include "platform/serialization/json_text.hpp"
#include "platform/serialization/json_writer.hpp"
#include "platform/serialization/lenient_record_kinds.hpp"
#include "platform/serialization/record_slot.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/time/date_time.hpp"

namespace Engine::json_detail {

[[noreturn]] inline void Fail(const std::string& message) { throw JsonError(message); }

// A value of another kind than the field's: dropped by the package form,
// an error in the engine form.
inline bool Mismatch(JsonForm form, const char* expected) {
    if (form == JsonForm::Engine) Fail(std::string("expected ") + expected);
    return false;
}

template <class N>
N ToIntegral(const JsonNode& node) {
    using Limits = std::numeric_limits<N>;
    if (node.kind == JsonNode::Kind::Integer) {
        if (node.negative && node.magnitude != 0) {
            if constexpr (std::is_unsigned_v<N>) {
                Fail("number out of range");
            } else {
                if (node.magnitude > static_cast<std::uint64_t>(Limits::max()) + 1) Fail("number out of range");
                return static_cast<N>(static_cast<std::int64_t>(0 - node.magnitude));
            }
        }
        if (node.magnitude > static_cast<std::uint64_t>(Limits::max())) Fail("number out of range");
        return static_cast<N>(node.magnitude);
    }
    double d = node.number;
    if (std::trunc(d) != d) Fail("expected a whole number");
    if (d < static_cast<double>(Limits::min()) || d >= std::ldexp(1.0, Limits::digits)) Fail("number out of range");
    return static_cast<N>(d);
}

template <class F>
bool ToFloating(const JsonNode& node, F& out) {
    double d = 0;
    if (node.IsNumber()) {
        d = node.AsDouble();
    } else if (node.kind != JsonNode::Kind::String ||
               !(node.text == "NaN" || node.text == "Infinity" || node.text == "-Infinity")) {
        return false;
    } else {
        ParseRoundTripText(node.text, d);
    }
    if constexpr (std::is_same_v<F, double>) {
        out = d;
    } else {
        if (std::isnan(d) || std::isinf(d) || std::fabs(d) <= FLT_MAX) {
            out = static_cast<float>(d);
        } else if (std::fabs(d) < 0x1.ffffffp127) {  // rounds to the largest float
            out = std::copysign(FLT_MAX, static_cast<float>(d > 0 ? 1 : -1));
        } else {
            Fail("number out of range");
        }
    }
    return true;
}

// A dictionary key: a text as it stands; a number key as its decimal text;
// an enum key as its number or, for a described enum, its member name (so a
// remote record may name its keys either way).
template <class K>
K ReadKey(const std::string& name) {
    if constexpr (std::is_same_v<K, std::string>) {
        return name;
    } else {
        using N = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        static_assert(std::is_integral_v<N> && !std::is_same_v<N, bool>,
                      "dictionary keys must be texts, integers or enums");
        N value{};
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
        if (ec == std::errc() && end == name.data() + name.size()) return static_cast<K>(value);
        if constexpr (std::is_enum_v<K> && IsDescribedEnum<K>) {
            K member{};
            if (EnumFromName(name, member)) return member;
            Fail("bad enum key \"" + name + "\"");
        }
        Fail("bad number key \"" + name + "\"");
    }
}

template <class T>
bool Read(const JsonNode& node, T& out, JsonForm form);

// Reads an element of a list, set or dictionary: it must be of the
// element's kind in both forms.
template <class E>
E ReadElement(const JsonNode& node, JsonForm form) {
    E element{};
    if (!Read(node, element, form)) Fail("an element of the wrong kind");
    return element;
}

// The per-field readers of the record tables (field_table.hpp).
struct JsonFieldReader {
    template <class T>
    using ReadFn = void (*)(T& record, const JsonNode& value, JsonForm form);

    template <class T, class D>
    static void ReadField(T& record, const JsonNode& value, JsonForm form) {
        auto& field = record.*D::pointer;
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (IsRef<F>::value) {
            return;
        } else {
            if constexpr (IsMap<F>::value) {
                if (form == JsonForm::Engine) return;
            }
            try {
                Read(value, field, form);
            } catch (const JsonError& e) {
                Fail(std::string(D::name) + ": " + e.what());
            }
        }
    }
};

// Members that name no field are skipped; the package form reads public
// fields only.
template <class T>
void ReadFields(const JsonNode& node, T& record, JsonForm form) {
    const auto& table = FieldTable<JsonFieldReader, T>::Get();
    for (const JsonMember& member : node.members) {
        const auto* row = table.Find(member.name);
        if (row == nullptr) continue;
        if (form == JsonForm::Package && row->access != FieldAccess::Public) continue;
        row->read(record, member.value, form);
    }
}

// A record held by reference through its base E: the named class must be a
// registered record that is an E, checked before anything is constructed.
template <class E>
std::shared_ptr<E> ReadReferencedRecord(const JsonNode& node, JsonForm form) {
    const JsonNode* type = node.Find("type");
    if (type == nullptr || type->kind != JsonNode::Kind::String) Fail("a referenced record without its type");
    const TypeInfo* info = TypeRegistry::Find(type->text);
    if (info == nullptr || info->kind != TypeKind::Record || info->isA == nullptr || !info->isA(typeid(E)) ||
        info->readNode == nullptr)
        Fail("\"" + type->text + "\" is no record type of this place");
    RecordHandle record = RecordHandle::Create(*info);
    if (const JsonNode* data = node.Find("data"); data != nullptr && data->kind != JsonNode::Kind::Null) {
        if (data->kind != JsonNode::Kind::Object) Fail("the data of a referenced record is no object");
        info->readNode(record.get(), *data, form);
    }
    std::unique_ptr<E> base = record.template Release<E>();
    if (base == nullptr) Fail("\"" + type->text + "\" is no record type of this place");
    return std::shared_ptr<E>(std::move(base));
}

// Whether a list element stands for a record of a kind this build knows as
// an E; a null or malformed element counts as known (its reading decides).
template <class E>
bool IsKnownRecordKind(const JsonNode& node) {
    if (node.kind != JsonNode::Kind::Object) return true;
    const JsonNode* type = node.Find("type");
    if (type == nullptr || type->kind != JsonNode::Kind::String) return true;
    const TypeInfo* info = TypeRegistry::Find(type->text);
    if (info != nullptr && info->kind == TypeKind::Record && info->isA != nullptr && info->isA(typeid(E))) return true;
    Log::Error("JSON: a list element of the unknown kind \"" + Log::Printable(type->text) + "\" is left out");
    return false;
}

template <class T>
bool Read(const JsonNode& node, T& out, JsonForm form) {
    if constexpr (IsSharedPtr<T>::value) {
        if (node.kind == JsonNode::Kind::Null) {
            out.reset();
            return true;
        }
        if (node.kind != JsonNode::Kind::Object) return Mismatch(form, "an object");
        out = ReadReferencedRecord<typename T::element_type>(node, form);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (node.kind == JsonNode::Kind::Null) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (form == JsonForm::Engine && out.has_value()) value = *out;
        if (!Read(node, value, form)) return false;
        out = std::move(value);
        return true;
    } else {
        // A null keeps the field as it was made, in both forms.
        if (node.kind == JsonNode::Kind::Null) return false;
        if constexpr (std::is_same_v<T, bool>) {
            if (node.kind != JsonNode::Kind::Bool) return Mismatch(form, "true or false");
            out = node.boolean;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!ToFloating(node, out)) return Mismatch(form, "a number");
        } else if constexpr (std::is_integral_v<T>) {
            if (!node.IsNumber()) return Mismatch(form, "a number");
            out = ToIntegral<T>(node);
        } else if constexpr (std::is_enum_v<T>) {
            if (!node.IsNumber()) return Mismatch(form, "a number");
            out = static_cast<T>(ToIntegral<std::underlying_type_t<T>>(node));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (node.kind != JsonNode::Kind::String) return Mismatch(form, "a text");
            out = node.text;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            const JsonNode* type = node.kind == JsonNode::Kind::Object ? node.Find("__type") : nullptr;
            if (type == nullptr || type->kind != JsonNode::Kind::String || type->text != "DateTime")
                return Mismatch(form, "a date-time object");
            const JsonNode* iso = node.Find("iso");
            if (iso == nullptr || iso->kind != JsonNode::Kind::String) Fail("a date-time without its value");
            std::int64_t binary = 0;
            auto [end, ec] = std::from_chars(iso->text.data(), iso->text.data() + iso->text.size(), binary);
            if (ec != std::errc() || end != iso->text.data() + iso->text.size() ||
                !DateTime::TryFromBinary(binary, out))
                Fail("a date-time value that does not decode");
        } else if constexpr (kIsGlm<T>) {
            if (node.kind != JsonNode::Kind::Object) return Mismatch(form, "an object");
            T value = form == JsonForm::Engine ? out : T{};
            if constexpr (std::is_same_v<T, glm::quat>) {
                if (form != JsonForm::Engine) value = glm::quat(0, 0, 0, 0);
            }
            for (const JsonMember& member : node.members) {
                for (int i = 0; i < T::length(); ++i) {
                    if (member.name != kGlmComponentNames[i]) continue;
                    if (!ToFloating(member.value, value[i]) && member.value.kind != JsonNode::Kind::Null)
                        Mismatch(form, "a number");
                }
            }
            out = value;
        } else if constexpr (IsVector<T>::value) {
            if (node.kind != JsonNode::Kind::Array) return Mismatch(form, "an array");
            using E = typename T::value_type;
            T list;
            list.reserve(node.items.size());
            for (const JsonNode& item : node.items) {
                if constexpr (IsSharedPtr<E>::value) {
                    if constexpr (LenientRecordKinds<typename E::element_type>::value)
                        if (!IsKnownRecordKind<typename E::element_type>(item)) continue;
                }
                list.push_back(ReadElement<E>(item, form));
            }
            out = std::move(list);
        } else if constexpr (IsSet<T>::value) {
            T set;
            if (node.kind == JsonNode::Kind::Array) {
                for (const JsonNode& item : node.items) set.insert(ReadElement<typename T::value_type>(item, form));
            } else if (node.kind != JsonNode::Kind::Object || !node.members.empty()) {
                // "{}" reads as an empty set.
                return Mismatch(form, "an array");
            }
            out = std::move(set);
        } else if constexpr (IsMap<T>::value) {
            if (node.kind != JsonNode::Kind::Object) return Mismatch(form, "an object");
            T map;
            for (const JsonMember& member : node.members) {
                auto key = ReadKey<typename T::key_type>(member.name);
                map.insert_or_assign(std::move(key), ReadElement<typename T::mapped_type>(member.value, form));
            }
            out = std::move(map);
        } else if constexpr (IsDescribed<T>) {
            if (node.kind != JsonNode::Kind::Object) return Mismatch(form, "an object");
            if (form == JsonForm::Engine) {
                // Fields absent from the text keep their values.
                ReadFields(node, out, form);
            } else {
                // A nested record is made anew, then filled.
                T record{};
                ReadFields(node, record, form);
                out = std::move(record);
            }
        } else {
            static_assert(sizeof(T) == 0, "this type has no JSON form; describe it or add its form to json_reader.hpp");
        }
        return true;
    }
}

}  // namespace Engine::json_detail
