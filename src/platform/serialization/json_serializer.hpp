#pragma once
// ToJson / FromJson: records and values as JSON text in the game's forms,
// driven by the Boost.Describe reflection of reflection.hpp. Public
// described fields are public fields; protected and private described fields
// are the private fields marked for serialization; undescribed fields are
// not serialized. The saved forms are part of the save format: change
// nothing here without a migration (tests/fixtures/json/ holds golden files
// of every form).
//
// Common to all forms:
// - Compact output: no white space anywhere.
// - Fields in the order the record describes them: the fields of described
//   bases first, then the public, protected and private groups, each in the
//   order listed in the description.
// - Integers (and enums, by their underlying value) in plain decimal; float
//   and double in the shortest text that reads back to the same value, with
//   a point ("0.1", "100", "1e+20", "-0"); NaN and the infinities as the texts
//   "NaN", "Infinity" and "-Infinity", which the readers accept for float
//   fields (the library form writes them as null).
// - true and false. Lists and sets as arrays (a set in its own order).
// - Nested records as objects. glm vectors and quaternions as objects of
//   their components {"x":..,"y":..,"z":..(,"w":..)}.
// - A layer mask as its number; the readers also take an array of layer
//   names, and log a mask they cannot read and leave it as it was
//   (value_reader.hpp).
// - References to engine objects (Ref<T>) are never written or read.
// - A record held by reference through its base (std::shared_ptr<Base>, a
//   polymorphic field or list element) as {"type":"<Namespace.ClassName>",
//   "data":{<its fields in the same form>}}, or null for none. Reading
//   creates the named class only when it is a record registered as a Base
//   (record_registration.hpp); any other name is an error. A missing or
//   null "data" gives the class at its defaults.
//
// Engine form (the engine's JSON utility):
// - Every described field, public and marked private.
// - Dictionaries are not written (and are skipped when read).
// - An empty optional is written as null.
// - Texts escaped as in the package form (pure ASCII output).
// - A date-time as in the package form, {"__type":"DateTime","iso":"<binary>"},
//   so that either reader reads the other's date-times.
// - Only a record stands at the top: writing anything else gives "{}", an
//   empty optional gives the empty text, and reading anything but an object
//   is an error.
// - Reading: strict JSON; the record is made first and fields absent from the
//   text keep their values (nested records too); unknown members are
//   skipped; null keeps a field as it was made (an optional becomes empty);
//   a value of another kind than its field's is an error.
//
// Package form (the reflection-based JSON package):
// - Public fields only, the record's own and inherited ones; a field whose
//   value is none (an empty optional, or a record held by reference that is
//   null or of a class that is no registered record) is left out; null
//   stands only inside arrays and dictionaries.
// - Texts: \" \\ \b \f \n \r \t, every other character outside 0x20..0x7E as
//   \u and four lowercase hexadecimal digits.
// - Enums as their integer value.
// - Dictionaries as objects whose keys are written like values: text keys in
//   quotes, number and enum keys as bare numbers ({25:{...}}), which the
//   package reader accepts (quoted number keys too, and an enum key by its
//   member name).
// - A date-time as {"__type":"DateTime","iso":"<decimal 64-bit binary form>"}.
// - Reading: a record is made anew with its default construction and each
//   member is matched to a public field of exactly that name; other members
//   are read and dropped; a value is assigned only when it is of the field's
//   kind (a text for a text, an object for a record, an array for a list,
//   ...) and is otherwise dropped, except that any number is taken for a
//   numeric or enum field; "{}" reads as an empty set.
//
// Both readers: a number that does not fit its field (out of range, or a
// fraction for an integer field), an element of the wrong kind inside a list,
// set or dictionary, or a date-time that does not decode is an error, never a
// silent loss. Errors throw JsonError with the path of the field.
//
// Library form (the general JSON library, for analytics payloads; written
// only): public fields, none written as null, texts with the minimal
// escapes and UTF-8 as it is, enums as integers (dictionary keys by member
// name), dictionary keys always quoted, date-times as ISO 8601 text. It is
// strict JSON: a float that is not finite (NaN, an infinity) is null.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/serialization/json_form.hpp"
#include "platform/serialization/json_node.hpp"
#include "platform/serialization/json_reader.hpp"
#include "platform/serialization/json_writer.hpp"

namespace Engine {

namespace json_detail {
template <class T>
struct IsEngineTop : std::bool_constant<IsDescribed<T>> {};
template <class T>
struct IsEngineTop<std::optional<T>> : std::bool_constant<IsDescribed<T>> {};
}  // namespace json_detail

// ToJson into `out`, whose text it replaces. The string's storage is reused:
// a writer on the frame path that keeps its string allocates nothing once the
// string has grown to the size of the text.
template <class T>
void ToJson(const T& value, JsonForm form, std::string& out) {
    out.clear();
    if (form == JsonForm::Engine) {
        if constexpr (IsDescribed<T>) {
            json_detail::WriteRecord(out, value, form);
        } else if constexpr (IsOptional<T>::value) {
            if (value.has_value()) ToJson(*value, form, out);
        } else {
            out = "{}";
        }
        return;
    }
    json_detail::WriteValue(out, value, form);
}

template <class T>
std::string ToJson(const T& value, JsonForm form) {
    std::string out;
    ToJson(value, form, out);
    return out;
}

namespace json_detail {
// FromJson of a value read by `read` (`fields` is the field table of a
// described record, else null; `engineTop`: the engine form reads the
// type, a record or an optional record).
void ReadJsonText(std::string_view text, JsonForm form, void* out, ValueReadFn read, const FieldTable* fields,
                  bool engineTop);
}  // namespace json_detail

// Reads text into `out`, which should be freshly made (fields absent from an
// engine text keep their values). Throws JsonError.
template <class T>
void FromJson(std::string_view text, T& out, JsonForm form) {
    const FieldTable* fields = nullptr;
    if constexpr (IsDescribed<T>) fields = &FieldTableOf<ValueSource::Json, T>();
    json_detail::ReadJsonText(text, form, &out, ValueReaderOf<ValueSource::Json, T>(), fields,
                              json_detail::IsEngineTop<T>::value);
}

}  // namespace Engine
