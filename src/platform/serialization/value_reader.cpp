/*
 * Turns parsed JSON nodes into C++ values behind void pointers, for three sources that differ in
 * strictness: content, the engine form and the package form. A ReadContext travels through the
 * calls and tells the source; content errors go to ContentContext::Fail, while the JSON forms go
 * through Mismatch or throw JsonError. A leaf reader returns false when it left the field alone,
 * and the Begin functions settle the same question for containers and records before their items
 * are read. Field tables call back into readers, so a nested record can take the same path again.
 * ReadJsonText is the way in for a whole JSON text.
 */
#include "platform/serialization/value_reader.hpp"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "platform/log/log.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/transform.hpp"
#include "platform/serialization/json_text.hpp"
#include "platform/serialization/record_slot.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/time/date_time.hpp"

namespace Engine::value_reading {
namespace {

using Kind = JsonNode::Kind;

// Because it never returns, a function with a result may end in a call to it, as ReadKeyMember
// does.
[[noreturn]] void FailJson(const std::string& message) { throw JsonError(message); }

// A value of another kind than the field's, read from JSON: dropped by the
// package form, an error in the engine form.
bool Mismatch(const ReadContext& context, const char* expected) {
    // When this function returns at all, it returns false, so a caller can write "return
    // Mismatch(...)" to report a field that was not set. In the engine form control leaves through
    // the exception.
    if (context.form() == JsonForm::Engine) FailJson(std::string("expected ") + expected);
    return false;
}

// ------------------------------------------------------------ numbers

// An integer of JSON: the exact 64-bit value of an integer text, or a whole
// double within the range.
template <class N>
N IntegerFromJson(const JsonNode& node) {
    using Limits = std::numeric_limits<N>;
    if (node.kind == Kind::Integer) {
        // "-0" has a sign but no magnitude; it skips this branch and reads as zero, even for an
        // unsigned N.
        if (node.negative && node.magnitude != 0) {
            if constexpr (std::is_unsigned_v<N>) {
                FailJson("number out of range");
            } else {
                // The negative range reaches one further than the positive: for a 32-bit int a
                // magnitude of 2147483648 passes and 2147483649 fails. The negation below is done
                // in unsigned arithmetic, where 0 - magnitude wraps to the bit pattern of the
                // negative number; negating a signed value would overflow for the lowest 64-bit
                // number.
                if (node.magnitude > static_cast<std::uint64_t>(Limits::max()) + 1) FailJson("number out of range");
                return static_cast<N>(static_cast<std::int64_t>(0 - node.magnitude));
            }
        }
        if (node.magnitude > static_cast<std::uint64_t>(Limits::max())) FailJson("number out of range");
        return static_cast<N>(node.magnitude);
    }
    double d = node.number;
    // NaN is unequal to itself and so fails here. An infinity passes this test and is caught by
    // the range test that follows.
    if (std::trunc(d) != d) FailJson("expected a whole number");
    // digits is 31 for a 32-bit int, so the upper bound is 2^31, itself excluded: 2147483647.0
    // passes and 2147483648.0 fails. The power of two is exact as a double, whereas the maximum of
    // a 64-bit type would be rounded up.
    if (d < static_cast<double>(Limits::min()) || d >= std::ldexp(1.0, Limits::digits)) FailJson("number out of range");
    return static_cast<N>(d);
}

// An integer of content. Content is parsed by the JSON library, whose
// integers are unsigned when not negative; ToJsonNode keeps that (a "-0" is
// a plain zero), so an Integer that is not negative is the library's
// unsigned number and a negative one its signed number.
template <class N>
N IntegerFromContent(const JsonNode& node, ContentContext& reader) {
    using Limits = std::numeric_limits<N>;
    if (!node.IsNumber()) reader.Fail("expected a number");
    const double d = node.AsDouble();
    // 5.0 is taken as 5 and 5.5 fails. Only a Float needs the test; an Integer keeps its exact
    // value in magnitude, which d may have rounded, so the branches for integers do not use d.
    if (node.kind == Kind::Float && std::floor(d) != d) reader.Fail("expected a whole number");
    if (node.kind == Kind::Integer && !node.negative) {
        if (node.magnitude > static_cast<std::uint64_t>(Limits::max())) reader.Fail("number out of range");
        return static_cast<N>(node.magnitude);
    }
    if (node.kind == Kind::Integer) {
        // A negative integer is rebuilt from its magnitude: 0 - 5 in unsigned arithmetic is the
        // bit pattern of -5. Only the lower bound needs a test after that, and an unsigned N takes
        // no negative number at all.
        const auto i = static_cast<std::int64_t>(0 - node.magnitude);
        if constexpr (std::is_signed_v<N>) {
            if (i < static_cast<std::int64_t>(Limits::min())) reader.Fail("number out of range");
        } else {
            reader.Fail("number out of range");
        }
        return static_cast<N>(i);
    }
    // A whole float: the top of a 64-bit range has no double of its own, so
    // the range ends below 2^digits.
    if (d < static_cast<double>(Limits::min()) || d >= std::ldexp(1.0, Limits::digits))
        reader.Fail("number out of range");
    return static_cast<N>(d);
}

// Returns false for a value of the wrong kind, so that the caller decides what this costs, but
// throws for a finite number too large for a float. NaN and the infinities come as three quoted
// texts, because JSON numbers cannot express them. When the result is false, out is untouched;
// ComponentsFromJson relies on that.
template <class F>
bool FloatingFromJson(const JsonNode& node, F& out) {
    double d = 0;
    if (node.IsNumber()) {
        d = node.AsDouble();
    } else if (node.kind != Kind::String ||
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
            // FLT_MAX is 0x1.fffffep127 and the next step would be 2^128, so a double below the
            // midpoint 0x1.ffffffp127 belongs to FLT_MAX. The text 3.4028235e38 is such a case: as
            // a double it lies slightly above FLT_MAX, yet it is the usual short spelling of that
            // float and must read back as it.
            out = std::copysign(FLT_MAX, static_cast<float>(d > 0 ? 1 : -1));
        } else {
            FailJson("number out of range");
        }
    }
    return true;
}

template <class F>
F FloatingFromContent(const JsonNode& node, ContentContext& reader) {
    if (!node.IsNumber()) reader.Fail("expected a number");
    const double d = node.AsDouble();
    // The limit is exact here: a double just above the largest float fails, without the rounding
    // that FloatingFromJson allows. For a double field the test can only catch an infinity.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) reader.Fail("number out of range");
    return static_cast<F>(d);
}

template <class F>
bool ReadFloating(void* out, const JsonNode& value, ReadContext& context) {
    F& field = *static_cast<F*>(out);
    if (ContentContext* reader = context.content()) {
        field = FloatingFromContent<F>(value, *reader);
        return true;
    }
    // Null leaves the field as it is in both JSON forms, even the strict engine form. In content
    // the same null has already failed above as something that is no number.
    if (value.kind == Kind::Null) return false;
    if (!FloatingFromJson(value, field)) return Mismatch(context, "a number");
    return true;
}

// ------------------------------------------------------------ glm values

inline constexpr const char* kComponentNames[] = {"x", "y", "z", "w"};

// {"x": .., "y": .., ...}: the engine form starts from the value the field
// holds, the package form from zero.
bool ComponentsFromJson(float* components, int count, const JsonNode& value, ReadContext& context) {
    if (value.kind == Kind::Null) return false;
    if (value.kind != Kind::Object) return Mismatch(context, "an object");
    // The numbers are gathered in a local array and copied at the end, so an exception halfway
    // leaves the caller's components as they were. With (1, 2, 3) in the field and the text {"y":
    // 5}, the engine form gives (1, 5, 3) and the package form (0, 5, 0).
    float read[4] = {0, 0, 0, 0};
    if (context.form() == JsonForm::Engine)
        for (int i = 0; i < count; ++i) read[i] = components[i];
    for (const JsonMember& member : value.members) {
        for (int i = 0; i < count; ++i) {
            if (member.name != kComponentNames[i]) continue;
            // A null component keeps its starting value in both forms. One of another kind throws
            // in the engine form and keeps the starting value in the package form, so the result
            // of Mismatch is not needed. If a name occurs twice, the last number wins.
            if (!FloatingFromJson(member.value, read[i]) && member.value.kind != Kind::Null)
                Mismatch(context, "a number");
        }
    }
    for (int i = 0; i < count; ++i) components[i] = read[i];
    return true;
}

// An array of exactly `count` numbers.
void ComponentsFromContent(float* out, int count, const JsonNode& value, ContentContext& reader) {
    if (value.kind != Kind::Array || value.items.size() != static_cast<std::size_t>(count))
        reader.Fail("expected an array of " + std::to_string(count) + " numbers");
    for (int i = 0; i < count; ++i) {
        ContentContext::Scope scope(reader, static_cast<std::size_t>(i));
        out[i] = FloatingFromContent<float>(value.items[static_cast<std::size_t>(i)], reader);
    }
}

// The components of a glm value, x first, copied whole (glm's own
// indexing looks like a write past a float to GCC's overflow checks).
template <class V>
bool ReadVector(void* out, const JsonNode& value, ReadContext& context) {
    static_assert(sizeof(V) == V::length() * sizeof(float));
    float components[4] = {0, 0, 0, 0};
    // Four floats are room for the largest V; both copies move sizeof(V) bytes, 12 for a vec3.
    // This first copy supplies the values that the engine form starts from. The copy back is
    // reached only after a successful read, so a dropped or failing value leaves the field whole.
    std::memcpy(components, out, sizeof(V));
    if (ContentContext* reader = context.content()) {
        ComponentsFromContent(components, V::length(), value, *reader);
    } else if (!ComponentsFromJson(components, V::length(), value, context)) {
        return false;
    }
    std::memcpy(out, components, sizeof(V));
    return true;
}

}  // namespace

// ------------------------------------------------------------ the leaves

bool ReadBool(void* out, const JsonNode& value, ReadContext& context) {
    // Content is asked first because it has no lenient case: null fails there like any other wrong
    // kind. For JSON, null must be tested before the kind, or the engine form would throw for it
    // in Mismatch. ReadString keeps the same order.
    if (ContentContext* reader = context.content()) {
        if (value.kind != Kind::Bool) reader->Fail("expected true or false");
    } else {
        if (value.kind == Kind::Null) return false;
        if (value.kind != Kind::Bool) return Mismatch(context, "true or false");
    }
    *static_cast<bool*>(out) = value.boolean;
    return true;
}

template <class N>
bool ReadInteger(void* out, const JsonNode& value, ReadContext& context) {
    if (ContentContext* reader = context.content()) {
        *static_cast<N*>(out) = IntegerFromContent<N>(value, *reader);
        return true;
    }
    if (value.kind == Kind::Null) return false;
    // The package form drops a value of another kind, but a number that does not fit N throws in
    // both forms, since IntegerFromJson does not ask for the form.
    if (!value.IsNumber()) return Mismatch(context, "a number");
    *static_cast<N*>(out) = IntegerFromJson<N>(value);
    return true;
}

// The template body lives in this source file, so callers elsewhere link against these explicit
// instances. A further integer type has to join HF_VALUE_READER_INTEGERS before other files can
// use its reader.
#define HF_VALUE_READER_INSTANTIATE(N) template bool ReadInteger<N>(void*, const JsonNode&, ReadContext&);
HF_VALUE_READER_INTEGERS(HF_VALUE_READER_INSTANTIATE)
#undef HF_VALUE_READER_INSTANTIATE

bool ReadFloat(void* out, const JsonNode& value, ReadContext& context) {
    return ReadFloating<float>(out, value, context);
}

bool ReadDouble(void* out, const JsonNode& value, ReadContext& context) {
    return ReadFloating<double>(out, value, context);
}

bool ReadString(void* out, const JsonNode& value, ReadContext& context) {
    if (ContentContext* reader = context.content()) {
        if (value.kind != Kind::String) reader->Fail("expected a text");
    } else {
        if (value.kind == Kind::Null) return false;
        if (value.kind != Kind::String) return Mismatch(context, "a text");
    }
    *static_cast<std::string*>(out) = value.text;
    return true;
}

bool ReadDateTime(void* out, const JsonNode& value, ReadContext& context) {
    if (value.kind == Kind::Null) return false;
    // The expected value is {"__type": "DateTime", "iso": "..."}, where iso holds a decimal 64-bit
    // integer as text. An object without the marker counts as another kind and goes to Mismatch;
    // one that has the marker but a bad value throws in both forms.
    const JsonNode* type = value.kind == Kind::Object ? value.Find("__type") : nullptr;
    if (type == nullptr || type->kind != Kind::String || type->text != "DateTime")
        return Mismatch(context, "a date-time object");
    const JsonNode* iso = value.Find("iso");
    if (iso == nullptr || iso->kind != Kind::String) FailJson("a date-time without its value");
    std::int64_t binary = 0;
    // from_chars stops at the first character it cannot use and reports no error for the rest, so
    // end must be compared too: "12x" gives 12 but is refused. TryFromBinary comes last in the
    // condition and runs only on a number that took up the whole text.
    auto [end, ec] = std::from_chars(iso->text.data(), iso->text.data() + iso->text.size(), binary);
    if (ec != std::errc() || end != iso->text.data() + iso->text.size() ||
        !DateTime::TryFromBinary(binary, *static_cast<DateTime*>(out)))
        FailJson("a date-time value that does not decode");
    return true;
}

bool ReadVec2(void* out, const JsonNode& value, ReadContext& context) {
    return ReadVector<glm::vec2>(out, value, context);
}
bool ReadVec3(void* out, const JsonNode& value, ReadContext& context) {
    return ReadVector<glm::vec3>(out, value, context);
}
bool ReadVec4(void* out, const JsonNode& value, ReadContext& context) {
    return ReadVector<glm::vec4>(out, value, context);
}

bool ReadQuat(void* out, const JsonNode& value, ReadContext& context) {
    if (ContentContext* reader = context.content()) {
        glm::quat& field = *static_cast<glm::quat*>(out);
        // Euler degrees [x, y, z], or the components [x, y, z, w].
        if (value.kind == Kind::Array && value.items.size() == 3) {
            float euler[3];
            ComponentsFromContent(euler, 3, value, *reader);
            field = EulerToQuaternion(glm::vec3(euler[0], euler[1], euler[2]));
        } else {
            // Whatever is not an array of three lands here, so a value of the wrong shape is
            // reported as a missing array of 4 numbers.
            float q[4];
            ComponentsFromContent(q, 4, value, *reader);
            // The constructor of glm takes w first while content puts it last: [0, 0, 0, 1]
            // becomes quat(1, 0, 0, 0), the identity.
            field = glm::quat(q[3], q[0], q[1], q[2]);
        }
        return true;
    }
    // The components in the order x, y, z, w, as the writer gives them.
    return ReadVector<glm::quat>(out, value, context);
}

bool ReadMat4(void* out, const JsonNode& value, ReadContext& context) {
    // A matrix: its 16 numbers column by column.
    static_assert(sizeof(glm::mat4) == 16 * sizeof(float));
    // The context must be one of content, because the reader is taken from it directly. With glm's
    // column order, the numbers at index 12 to 14 of the array are the translation of an ordinary
    // transform.
    float numbers[16];
    ComponentsFromContent(numbers, 16, value, *context.content());
    std::memcpy(out, numbers, sizeof(numbers));
    return true;
}

namespace {

// A layer mask of JSON: its number (within int), or an array of layer
// names; the mask in `mask`, or the reason it is none in `fault`.
bool LayerMaskFromJson(const JsonNode& value, int& mask, std::string& fault) {
    if (value.kind == Kind::Array) {
        // Each name sets the bit of its layer: layers 0 and 5 give 1 | 32 = 33, and a repeated
        // name changes nothing. An empty array gives 0, which is a valid mask. The bits stay local
        // until the end, so a bad name leaves mask untouched.
        int bits = 0;
        for (const JsonNode& item : value.items) {
            if (item.kind != Kind::String) {
                fault = "an element that is no layer name";
                return false;
            }
            const int layer = LayerMask::NameToLayer(item.text);
            if (layer < 0) {
                fault = "the unknown layer \"" + Log::Printable(item.text) + "\"";
                return false;
            }
            bits |= 1 << layer;
        }
        mask = bits;
        return true;
    }
    if (!value.IsNumber()) {
        fault = "a value that is neither a number nor a list of layer names";
        return false;
    }
    // IntegerFromJson reports by exception. It is turned into a fault text here, so that
    // ReadLayerMask can log it and go on with the rest of the record.
    try {
        mask = IntegerFromJson<int>(value);
    } catch (const JsonError& e) {
        fault = std::string("a number that is no mask (") + e.what() + ")";
        return false;
    }
    return true;
}

}  // namespace

bool ReadLayerMask(void* out, const JsonNode& value, ReadContext& context) {
    if (ContentContext* reader = context.content()) {
        reader->ReadLayerMask(*static_cast<LayerMask*>(out), value);
        return true;
    }
    if (value.kind == Kind::Null) return false;
    int mask = 0;
    std::string fault;
    if (!LayerMaskFromJson(value, mask, fault)) {
        // One bad mask costs its own value only, not the record around it.
        Log::Error("JSON: a layer mask with " + fault + " is left as it was (" +
                   std::to_string(static_cast<LayerMask*>(out)->value()) + ")");
        // True although nothing was stored, because the bad value has been dealt with. A false
        // would make ReadElement throw for a mask inside a list.
        return true;
    }
    *static_cast<LayerMask*>(out) = LayerMask(mask);
    return true;
}

// ------------------------------------------------------------ enums

bool ReadEnumValue(const EnumTable& table, ValueReadFn readNumber, void* number, std::int64_t& member, bool& named,
                   const JsonNode& value, ReadContext& context) {
    // The result comes back in one of two places. When named is true, member holds the number of
    // the matched enum member and the target of number is untouched; otherwise readNumber was
    // given that target. The caller must look at named before it uses either. Names are matched
    // for content only, and the JSON forms take numbers.
    named = false;
    if (ContentContext* reader = context.content()) {
        if (value.kind == Kind::String) {
            if (!table.described) reader->Fail("this enum is read as a number");
            for (std::size_t i = 0; i < table.count; ++i) {
                if (value.text == table.members[i].name) {
                    member = table.members[i].value;
                    named = true;
                    return true;
                }
            }
            reader->Fail("unknown enum member " + value.text);
        }
        return readNumber(number, value, context);
    }
    if (value.kind == Kind::Null) return false;
    if (!value.IsNumber()) return Mismatch(context, "a number");
    return readNumber(number, value, context);
}

// ------------------------------------------------------------ containers

int BeginList(const JsonNode& value, ReadContext& context) {
    if (ContentContext* reader = context.content()) {
        if (value.kind != Kind::Array) reader->Fail("expected an array");
        return 1;
    }
    if (value.kind == Kind::Null) return 0;
    // Mismatch throws or returns false, so what comes out here is 0. As with null, 0 means that
    // there are no items to read, while 1 lets the caller go on. An empty array gives 1 and so is
    // not the same as null.
    if (value.kind != Kind::Array) return Mismatch(context, "an array") ? 1 : 0;
    return 1;
}

int BeginSet(const JsonNode& value, ReadContext& context) {
    if (value.kind == Kind::Null) return 0;
    // "{}" reads as an empty set.
    if (value.kind == Kind::Array || (value.kind == Kind::Object && value.members.empty())) return 1;
    return Mismatch(context, "an array") ? 1 : 0;
}

int BeginMap(const JsonNode& value, ReadContext& context) {
    if (ContentContext* reader = context.content()) {
        if (value.kind != Kind::Object) reader->Fail("expected an object");
        return 1;
    }
    if (value.kind == Kind::Null) return 0;
    if (value.kind != Kind::Object) return Mismatch(context, "an object") ? 1 : 0;
    return 1;
}

void ReadElement(ValueReadFn read, void* out, const JsonNode& value, ReadContext& context) {
    // A field can keep its old value when its reader returns false, but a list element has none to
    // keep. The same false, from a null or from a kind that the package form would drop, is
    // therefore an error here.
    if (!read(out, value, context)) FailJson("an element of the wrong kind");
}

std::size_t ReadContentItems(ValueReadFn read, void* (*element)(void* list, std::size_t index), void* list,
                             const JsonNode& value, const std::type_info* lenient, ContentContext& reader) {
    ReadContext context(reader);
    // Counts places in the list, while i counts items of the source; they part when an item is
    // left out. For a known, an unknown and a known item, the third is read into place 1 under a
    // scope with index 2, and the result is 2. With a null lenient no item is left out.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        ContentContext::Scope scope(reader, i);
        if (lenient != nullptr && !IsKnownContentRecordKind(value.items[i], *lenient, reader)) continue;
        read(element(list, kept++), value.items[i], context);
    }
    return kept;
}

std::size_t ReadJsonItems(ValueReadFn read, void* (*element)(void* list, std::size_t index), void* list,
                          const JsonNode& value, const std::type_info* lenient, ReadContext& context) {
    std::size_t kept = 0;
    for (const JsonNode& item : value.items) {
        // The kind is tested before element is asked for a place, so an item that is left out
        // takes no place in the list.
        if (lenient != nullptr && !IsKnownRecordKind(item, *lenient)) continue;
        ReadElement(read, element(list, kept++), item, context);
    }
    return kept;
}

bool IsKnownRecordKind(const JsonNode& value, std::type_index base) {
    // Only an object that names an unfit type counts as unknown. Null, a number or an object
    // without a type text returns true, which leaves it to the element's reader to judge the value
    // and report its own error.
    if (value.kind != Kind::Object) return true;
    const JsonNode* type = value.Find("type");
    if (type == nullptr || type->kind != Kind::String) return true;
    const TypeInfo* info = TypeRegistry::Find(type->text);
    // These are the tests of SharedRecordFromJson, so an element that passes here is not refused
    // there for its type name. Without the test for readNode, a class registered without JSON
    // readers would pass and then make the whole read fail.
    if (info != nullptr && info->kind == TypeKind::Record && info->isA != nullptr && info->isA(base) &&
        info->readNode != nullptr)
        return true;
    Log::Error("JSON: a list element of the unknown kind \"" + Log::Printable(type->text) + "\" is left out");
    return false;
}

// The content counterpart of IsKnownRecordKind. It asks for readContentRecord in place of
// readNode, so a class registered only through RegisterRecord is unknown here. The reader serves
// only to say in the log where the element stands.
bool IsKnownContentRecordKind(const JsonNode& value, std::type_index base, const ContentContext& reader) {
    if (value.kind != Kind::Object) return true;
    const JsonNode* type = value.Find("type");
    if (type == nullptr || type->kind != Kind::String) return true;
    const TypeInfo* info = TypeRegistry::Find(type->text);
    if (info != nullptr && info->kind == TypeKind::Record && info->isA != nullptr && info->isA(base) &&
        info->readContentRecord != nullptr)
        return true;
    Log::Error("Content " + Log::Printable(reader.file()) + " " + Log::Printable(reader.entry()) +
               ": a list element of the unknown kind \"" + Log::Printable(type->text) + "\" (expected a " +
               TypeRegistry::FullNameOf(base) + ") is left out");
    return false;
}

// Returns true when the key is the name of an enum member, with its number in member, and false
// when the key is a number, which the caller already has; any other key is an error. With a
// described enum whose one member is Red = 1, "Red" gives true and 1, "1" gives false, and "Blue"
// fails.
bool ReadKeyMember(const std::string& key, bool isNumber, bool outOfRange, const EnumTable* table, std::int64_t& member,
                   ReadContext& context) {
    auto byName = [&] {
        for (std::size_t i = 0; i < table->count; ++i) {
            if (key == table->members[i].name) {
                member = table->members[i].value;
                return true;
            }
        }
        return false;
    };
    if (ContentContext* reader = context.content()) {
        if (table != nullptr) {
            // By member name, or by number as the remote records may key it.
            if (byName()) return true;
            if (isNumber) return false;
            reader->Fail("unknown enum member " + key);
        }
        // Tested before isNumber, so that a key whose number is too large gets the message about
        // the range and not the one about a missing number.
        if (outOfRange) reader->Fail("number key out of range: " + key);
        if (!isNumber) reader->Fail("expected a number key, got " + key);
        return false;
    }
    if (isNumber) return false;
    // An enum without described members has no names to search, so a key that is no number falls
    // through to the number error below.
    if (table != nullptr && table->described) {
        if (byName()) return true;
        FailJson("bad enum key \"" + key + "\"");
    }
    FailJson("bad number key \"" + key + "\"");
}

// ------------------------------------------------------------ records

void ReadFieldsJson(const FieldTable& table, void* record, const JsonNode& value, ReadContext& context) {
    const JsonForm form = context.form();
    for (const JsonMember& member : value.members) {
        const FieldRow* row = table.Find(member.name);
        // A member without a field is passed over, whereas ReadFieldsContent fails on it. The
        // tests below pass over known fields in the same silent way: the package form sees public
        // fields only, references are not read from JSON, and the engine form reads no maps.
        if (row == nullptr) continue;
        if (form == JsonForm::Package && row->access != FieldAccess::Public) continue;
        if (row->shape == FieldShape::Ref) continue;
        if (row->shape == FieldShape::Map && form == JsonForm::Engine) continue;
        try {
            row->read(row->locate(record), member.value, context);
        } catch (const JsonError& e) {
            // Each level puts its field name in front while the exception travels up, so the
            // message ends as a path: a text in the number field size of the record field box
            // gives "box: size: expected a number".
            FailJson(std::string(row->fieldName) + ": " + e.what());
        }
    }
}

void ReadFieldsContent(const FieldTable& table, void* record, const JsonNode& value, ContentContext& reader) {
    if (value.kind != Kind::Object) reader.Fail("expected an object of fields");
    ReadContext context(reader);
    for (const JsonMember& member : value.members) {
        ContentContext::Scope scope(reader, member.name);
        const FieldRow* row = table.Find(member.name);
        // The code relies on Fail not returning, since row is used on the next line. An unknown
        // name is an error in content, so a misspelt field cannot go unnoticed.
        if (row == nullptr) reader.Fail("unknown field");
        row->read(row->locate(record), member.value, context);
    }
}

// Tells the caller what to do with the record: 0 leaves it alone, 1 reads into it as it stands,
// and 2 makes it anew before reading.
int BeginRecordJson(const JsonNode& value, ReadContext& context) {
    if (value.kind == Kind::Null) return 0;
    if (value.kind != Kind::Object) return Mismatch(context, "an object") ? 1 : 0;
    // Fields absent from an engine text keep their values; a package text
    // makes the record anew.
    return context.form() == JsonForm::Engine ? 1 : 2;
}

namespace {

// {"type": name, "data": {...}}: the named class must be a registered
// record that is a `base`, checked before anything is constructed.
void* SharedRecordFromJson(const JsonNode& node, std::type_index base, ReadContext& context) {
    const JsonNode* type = node.Find("type");
    if (type == nullptr || type->kind != Kind::String) FailJson("a referenced record without its type");
    const TypeInfo* info = TypeRegistry::Find(type->text);
    if (info == nullptr || info->kind != TypeKind::Record || info->isA == nullptr || !info->isA(base) ||
        info->readNode == nullptr)
        FailJson("\"" + type->text + "\" is no record type of this place");
    // The handle owns the record while its fields are read. If one of them throws, the handle's
    // destructor deletes the half-read record through the type's own deleteRecord.
    RecordHandle record = RecordHandle::Create(*info);
    // Data that is absent or null is accepted and leaves the record as its default construction
    // made it.
    if (const JsonNode* data = node.Find("data"); data != nullptr && data->kind != Kind::Null) {
        if (data->kind != Kind::Object) FailJson("the data of a referenced record is no object");
        info->readNode(record.get(), *data, context.form());
    }
    // From here on the caller owns the record and must hold it as a pointer to `base`, because the
    // address is that of the base part. If Release refuses, the handle still owns the record and
    // the exception below deletes it.
    void* released = record.Release(base);
    if (released == nullptr) FailJson("\"" + type->text + "\" is no record type of this place");
    return released;
}

// null, or {"type": "<Full.Name>", "fields": {...}} naming a class
// registered for content as the base (RegisterContentRecord).
void* SharedRecordFromContent(const JsonNode& value, std::type_index base, ContentContext& reader) {
    if (value.kind == Kind::Null) return nullptr;
    const JsonNode* type = value.kind == Kind::Object ? value.Find("type") : nullptr;
    if (type == nullptr || type->kind != Kind::String)
        reader.Fail("expected null or {\"type\": name, \"fields\": {...}}");
    // Other keys are refused, so a misspelt "fields" is reported and does not quietly give a
    // record of default values.
    for (const JsonMember& member : value.members)
        if (member.name != "type" && member.name != "fields") {
            ContentContext::Scope scope(reader, member.name);
            reader.Fail("unknown key (a record takes type and fields)");
        }
    const std::string name = type->text;
    const TypeInfo* info = TypeRegistry::Find(name);
    if (info == nullptr || info->readContentRecord == nullptr || info->isA == nullptr || !info->isA(base)) {
        ContentContext::Scope scope(reader, "type");
        reader.Fail("unknown record type " + name + " (expected a " + TypeRegistry::FullNameOf(base) + ")");
    }
    RecordHandle record = RecordHandle::Create(*info);
    {
        ContentContext::Scope scope(reader, "fields");
        // readContentRecord takes a node even when "fields" is absent. An empty object sends the
        // record through the same reading with nothing to set; the kind must be Object, since
        // ReadFieldsContent fails on any other.
        static const JsonNode kNoFields = [] {
            JsonNode empty;
            empty.kind = Kind::Object;
            return empty;
        }();
        const JsonNode* fields = value.Find("fields");
        info->readContentRecord(record.get(), fields != nullptr ? *fields : kNoFields, reader);
    }
    // The check may compare several fields, so it has to wait until the whole record is read. It
    // also has to come before Release, which would leave record.get() null.
    if (info->checkContentRecord != nullptr)
        if (std::string fault = info->checkContentRecord(record.get()); !fault.empty()) reader.Fail(fault);
    return record.Release(base);
}

}  // namespace

// A null result has two meanings, and dropped tells them apart. With dropped false the value
// itself was null, or the content said so; with dropped true the package form met a value that is
// no object and ignored it. In the engine form the latter throws.
void* ReadSharedRecord(const JsonNode& value, std::type_index base, bool& dropped, ReadContext& context) {
    dropped = false;
    if (ContentContext* reader = context.content()) return SharedRecordFromContent(value, base, *reader);
    if (value.kind == Kind::Null) return nullptr;
    if (value.kind != Kind::Object) {
        dropped = !Mismatch(context, "an object");
        return nullptr;
    }
    return SharedRecordFromJson(value, base, context);
}

namespace {

// A reference value as the JSON library writes it, for error texts: the
// reference resolved, so it is an object of one member whose value is a
// text.
std::string ReferenceText(const JsonNode& value) {
    std::string out = "{";
    for (const JsonMember& member : value.members) {
        // Before the first member out holds only the opening brace, so its size tells whether a
        // comma is due.
        if (out.size() > 1) out += ',';
        // Name and value share one escaping loop, and comparing addresses at its end puts the
        // colon after the name alone.
        for (const std::string* text : {&member.name, &member.value.text}) {
            out += '"';
            for (const char c : *text) {
                switch (c) {
                    case '"':
                        out += "\\\"";
                        break;
                    case '\\':
                        out += "\\\\";
                        break;
                    case '\b':
                        out += "\\b";
                        break;
                    case '\f':
                        out += "\\f";
                        break;
                    case '\n':
                        out += "\\n";
                        break;
                    case '\r':
                        out += "\\r";
                        break;
                    case '\t':
                        out += "\\t";
                        break;
                    default:
                        if (static_cast<unsigned char>(c) < 0x20) {
                            static const char* const kHex = "0123456789abcdef";
                            out += "\\u00";
                            out += kHex[(c >> 4) & 0xF];
                            out += kHex[c & 0xF];
                        } else {
                            out += c;
                        }
                }
            }
            out += '"';
            if (text == &member.name) out += ':';
        }
    }
    return out + "}";
}

}  // namespace

void* ReadReference(const JsonNode& value, void* (*cast)(Object*), std::type_index type, ReadContext& context) {
    ContentContext& reader = *context.content();
    Object* object = reader.ResolveReference(value);
    // A reference that resolves to no object is passed on as null without an error from here; only
    // an object of the wrong type fails. For a good one the caller gets the pointer that cast
    // returned, which may differ from the address of the Object.
    if (object == nullptr) return nullptr;
    void* typed = cast(object);
    if (typed == nullptr)
        reader.Fail("the referenced object is not a " + TypeRegistry::FullNameOf(type) + ": " +
                    Log::Printable(ReferenceText(value)));
    return typed;
}

}  // namespace Engine::value_reading

namespace Engine::json_detail {

void ReadJsonText(std::string_view text, JsonForm form, void* out, ValueReadFn read, const FieldTable* fields,
                  bool engineTop) {
    if (form == JsonForm::Library) throw JsonError("the library form is written only");
    JsonParseOptions options;
    options.bareNumberKeys = form == JsonForm::Package;
    JsonNode root = ParseJson(text, options);
    ReadContext context(form);
    if (form == JsonForm::Engine) {
        // The caller says through engineTop whether out is a type that the engine form may have at
        // its top. The root must then be an object, so a null text, which BeginRecordJson would
        // pass over inside a record, is an error here.
        if (!engineTop) throw JsonError("the engine form reads records only");
        if (root.kind != JsonNode::Kind::Object) throw JsonError("expected an object");
        read(out, root, context);
        return;
    }
    if (fields != nullptr) {
        if (root.kind != JsonNode::Kind::Object) throw JsonError("expected an object");
        // Called directly, so the top record does not go through BeginRecordJson: members absent
        // from a package text keep the values that out already holds, while a nested record is
        // made anew.
        value_reading::ReadFieldsJson(*fields, out, root, context);
    } else {
        // Inside a record a false would just leave a field alone. Here the value is the whole
        // text, so false, which also stands for null, has to become an error or the caller would
        // take the old value for a read one.
        if (!read(out, root, context)) throw JsonError("the text holds a value of another kind");
    }
}

}  // namespace Engine::json_detail
