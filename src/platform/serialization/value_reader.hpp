#pragma once
// The one reader of reflected values: every field kind, read from a parsed
// JSON value (JsonNode) into a C++ value, for the saved and remote JSON forms
// (FromJson, json_serializer.hpp) and for content (ReadContentValue,
// resources/content_registration.hpp). Code reads through those two; this
// header is their shared machinery.
//
// The ladder: ValueReaderOf<S, T>() gives the reader of a T for the source
// S (ValueSource::Json or ValueSource::Content). It picks T's kind once, at
// compile time, and gives a plain function:
//   bool (*)(void* out, const JsonNode& value, ReadContext& context)
// which reads `value` into the T at `out`; true when it assigned the value,
// false when the JSON package form drops it (see below). The kinds:
// - bool, every integer type, float, double, std::string, glm vectors and
//   quaternions (and 4x4 matrices, content only), DateTime (JSON only),
//   layer masks: one non-template function each
//   (value_reader.cpp; the integer readers are instantiated there for every
//   integer type), so a field of such a kind costs its record no code;
// - enums: a small template per enum over one non-template reader and the
//   enum's member table (names and values, made once per enum);
// - std::optional, std::vector, std::set (JSON only), std::map and
//   std::unordered_map, std::shared_ptr to a polymorphic record base, and
//   Ref<T> (content only): a small template per type that handles the
//   container and calls the element's reader through its pointer;
// - described records: their FieldTable (field_table.hpp), walked by one
//   non-template loop per source.
// A kind that a source has no form for (a Ref or a matrix in JSON, a set or
// a date-time in content) does not compile for that source.
//
// The context says which rules apply: a JsonForm (Engine or Package) for
// JSON, or a ContentContext for content, whose own forms it adds:
// references (`{"$ref": id}`, `{"$asset": path}`, `{"$animation": path}`,
// `{"$template": "path#id"}`), layer masks by layer names, enums by member
// name, vectors as arrays, quaternions as Euler degrees, and polymorphic
// records as {"type", "fields"}. Content reports every error as a
// ContentError naming the file and the entry (its JSON path), through
// ContentContext::Fail; JSON throws JsonError with the path of field names
// ("outer: inner: message").
//
// The rules of each source, kind by kind (locked by the tests and, for
// JSON, by the golden files of tests/fixtures/json/). Where the two columns
// differ for a kind both have, each keeps the form its data was written in.
//
//   kind        JSON (the engine form throws "expected ..." where the      content
//               package form drops the value)
//   null        keeps the field as it is (an optional becomes empty, a     an error for every kind but optional,
//               shared_ptr none)                                           shared_ptr and Ref (none)
//   bool        true or false                                              the same
//   integer     a number that fits the type; a float only when whole       the same
//   float       a number, or the texts "NaN", "Infinity", "-Infinity"; a   a number; past the float's largest
//               double just past the float's largest value rounds to it    value it is out of range
//   enum        its number                                                 its member name, or its number
//   text        a text                                                     the same
//   glm vector  {"x":..,"y":..,"z":..,"w":..}: absent components keep      an array of exactly its components;
//   quaternion  the field's (engine) or are 0 (package)                    a quaternion also as [Euler degrees]
//   4x4 matrix  -                                                          16 numbers, column by column
//   layer mask  its number (an int), or an array of layer names; any       its number, or an array of layer names
//               other value, a number past an int or an unknown name is
//               logged and leaves the mask as it was (both forms)
//   date-time   {"__type":"DateTime","iso":"<64-bit binary form>"}         -
//   optional    null: empty; else its value (the engine form starts from   null: empty; else a value made anew
//               the one it holds)
//   vector      an array; a new list of new elements; an element naming    an array; the list resized, each
//               an unknown record kind is left out when its base opts in   element read in place
//               to LenientRecordKinds
//   set         an array, or {} for an empty set                           -
//   dictionary  an object; a key by number first, then enum member name    an object; a key by enum member name
//               ("bad number key", "bad enum key"); each key read before   first, then number; each value read
//               its value; a new dictionary                                before its key; the dictionary cleared
//   record      an object; unknown members skipped; the engine form reads  an object; an unknown member is an
//               in place, the package form into a record made anew, and    error ("unknown field"); every field
//               public fields only; references are skipped, and            is read
//               dictionaries in the engine form; an error is prefixed
//               with the field's C++ name
//   shared_ptr  {"type": name, "data": {...}}: a class registered as a     {"type": name, "fields": {...}}: a
//               record of the base (RegisterRecord)                        class registered for content as the
//                                                                          base (RegisterContentRecord)
//   Ref         - (a Ref field is skipped)                                 a reference (above)
//
// Elements of lists, sets and dictionaries must be of their kind in both
// JSON forms ("an element of the wrong kind"). A whole float read into a
// 64-bit integer from content must lie below 2^63 (signed) or 2^64
// (unsigned): the largest value of those types has no double of its own.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <glm/fwd.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/serialization/field_table.hpp"
#include "platform/serialization/json_form.hpp"
#include "platform/serialization/json_node.hpp"
#include "platform/serialization/lenient_record_kinds.hpp"
#include "platform/serialization/reflection.hpp"

namespace Engine {

class DateTime;
class LayerMask;
class Object;

// The content side of a read: the file and the entry path that errors name,
// and the forms that only content has. ContentReader
// (resources/content_registration.hpp) is the one implementation.
class ContentContext {
public:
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
        Scope(ContentContext& reader, std::string_view part)
            : reader_(reader), size_(reader.entry_.size()), exceptions_(std::uncaught_exceptions()) {
            reader.entry_ += '/';
            reader.entry_ += part;
        }
        Scope(ContentContext& reader, std::size_t index) : Scope(reader, std::to_string(index)) {}
        ~Scope() {
            if (std::uncaught_exceptions() > exceptions_ && reader_.failedEntry_.empty())
                reader_.failedEntry_ = reader_.entry_;
            reader_.entry_.resize(size_);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ContentContext& reader_;
        std::size_t size_;
        int exceptions_;
    };

    // Throws the ContentError of the current entry.
    [[noreturn]] virtual void Fail(const std::string& message) const = 0;

    // A layer mask: its number, or the names of its layers.
    virtual void ReadLayerMask(LayerMask& out, const JsonNode& value) = 0;
    // The object a reference value names (null for a JSON null).
    virtual Object* ResolveReference(const JsonNode& value) = 0;

protected:
    explicit ContentContext(std::string file) : file_(std::move(file)) {}
    ContentContext(const ContentContext&) = default;
    ContentContext& operator=(const ContentContext&) = default;
    ~ContentContext() = default;

private:
    std::string file_;
    std::string entry_;
    std::string failedEntry_;
};

// The rules of one read: a JSON form, or content.
class ReadContext {
public:
    explicit ReadContext(JsonForm form) : form_(form) {}
    explicit ReadContext(ContentContext& content) : content_(&content) {}

    JsonForm form() const { return form_; }
    ContentContext* content() const { return content_; }

private:
    JsonForm form_ = JsonForm::Engine;
    ContentContext* content_ = nullptr;
};

enum class ValueSource { Json, Content };

namespace value_reading {

// ------------------------------------------------------------ the leaves

bool ReadBool(void* out, const JsonNode& value, ReadContext& context);
template <class N>
bool ReadInteger(void* out, const JsonNode& value, ReadContext& context);
bool ReadFloat(void* out, const JsonNode& value, ReadContext& context);
bool ReadDouble(void* out, const JsonNode& value, ReadContext& context);
bool ReadString(void* out, const JsonNode& value, ReadContext& context);
bool ReadDateTime(void* out, const JsonNode& value, ReadContext& context);
bool ReadVec2(void* out, const JsonNode& value, ReadContext& context);
bool ReadVec3(void* out, const JsonNode& value, ReadContext& context);
bool ReadVec4(void* out, const JsonNode& value, ReadContext& context);
bool ReadQuat(void* out, const JsonNode& value, ReadContext& context);
bool ReadMat4(void* out, const JsonNode& value, ReadContext& context);
bool ReadLayerMask(void* out, const JsonNode& value, ReadContext& context);

// The integer readers are made once, in value_reader.cpp.
#define HF_VALUE_READER_INTEGERS(X) \
    X(signed char)                  \
    X(unsigned char)                \
    X(char) X(short) X(unsigned short) X(int) X(unsigned) X(long) X(unsigned long) X(long long) X(unsigned long long)
#define HF_VALUE_READER_EXTERN(N) extern template bool ReadInteger<N>(void*, const JsonNode&, ReadContext&);
HF_VALUE_READER_INTEGERS(HF_VALUE_READER_EXTERN)
#undef HF_VALUE_READER_EXTERN

// ------------------------------------------------------------ enums

struct EnumMember {
    const char* name;
    std::int64_t value;
};
struct EnumTable {
    const EnumMember* members;
    std::size_t count;
    bool described;  // read by member name in content
};

template <class E>
const EnumTable& EnumTableOf() {
    if constexpr (IsDescribedEnum<E>) {
        static const auto members = [] {
            std::vector<EnumMember> list;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
                list.push_back({d.name, static_cast<std::int64_t>(d.value)});
            });
            return list;
        }();
        static const EnumTable table{members.data(), members.size(), true};
        return table;
    } else {
        static const EnumTable table{nullptr, 0, false};
        return table;
    }
}

// Reads an enum: false when dropped; otherwise either `number` (read by
// `readNumber` as the underlying type) or, when the content names a
// member, `member` is set to its value and true is returned with
// `named` set.
bool ReadEnumValue(const EnumTable& table, ValueReadFn readNumber, void* number, std::int64_t& member, bool& named,
                   const JsonNode& value, ReadContext& context);

template <class E>
bool ReadEnum(void* out, const JsonNode& value, ReadContext& context);

// ------------------------------------------------------------ containers

// The checks before a list, a set, a dictionary or a nested record: 0 when
// the value is dropped (the function returns false), 1 to read it. Throw
// where the rules say the value is wrong.
int BeginList(const JsonNode& value, ReadContext& context);
int BeginSet(const JsonNode& value, ReadContext& context);
int BeginMap(const JsonNode& value, ReadContext& context);
// An element of a list, set or dictionary read from JSON.
void ReadElement(ValueReadFn read, void* out, const JsonNode& value, ReadContext& context);
// The elements of an array into a list of as many, each in its place:
// from content, each in its entry; from JSON, each of its kind, leaving out
// an element of an unknown record kind of `lenient` (when not null), and
// returning the count read (the list is cut to it).
// From content, `lenient` (when not null) leaves out an element of an
// unknown record kind of that base and the count read is returned.
std::size_t ReadContentItems(ValueReadFn read, void* (*element)(void* list, std::size_t index), void* list,
                             const JsonNode& value, const std::type_info* lenient, ContentContext& reader);
std::size_t ReadJsonItems(ValueReadFn read, void* (*element)(void* list, std::size_t index), void* list,
                          const JsonNode& value, const std::type_info* lenient, ReadContext& context);
// Whether a list element stands for a record of a kind this build knows as
// a `base`; a null or malformed element counts as known (its reading
// decides). Logs the one it leaves out.
bool IsKnownRecordKind(const JsonNode& value, std::type_index base);
// The same for content: a record registered for content as a `base`; logs
// the one it leaves out with the file and the entry of `reader`.
bool IsKnownContentRecordKind(const JsonNode& value, std::type_index base, const ContentContext& reader);

// A dictionary key that is no text, by the rules of the source: true when
// it names a member of the enum `table` (null for an integer key), whose
// value `member` is then; false when the key is the number that the caller
// parsed (`isNumber`; `outOfRange` when its digits do not fit the key's
// type). Throws for any other key.
bool ReadKeyMember(const std::string& key, bool isNumber, bool outOfRange, const EnumTable* table, std::int64_t& member,
                   ReadContext& context);

// ------------------------------------------------------------ records

// The fields of a record from a JSON object, by the rules of the source.
void ReadFieldsJson(const FieldTable& table, void* record, const JsonNode& value, ReadContext& context);
void ReadFieldsContent(const FieldTable& table, void* record, const JsonNode& value, ContentContext& reader);
// A nested record read from JSON: 0 dropped, 1 read in place (engine
// form), 2 read into a record made anew (package form).
int BeginRecordJson(const JsonNode& value, ReadContext& context);

// A record held by reference through `base`: the record made and read, as
// a pointer to its `base` part that the caller owns; null for none. From
// JSON, `dropped` tells a value of another kind (package form).
void* ReadSharedRecord(const JsonNode& value, std::type_index base, bool& dropped, ReadContext& context);

// A reference read from content, cast by `cast` (null when the object is no
// `type`).
void* ReadReference(const JsonNode& value, void* (*cast)(Object*), std::type_index type, ReadContext& context);

template <class T, class D>
void* FieldAt(void* record) {
    return &(static_cast<T*>(record)->*D::pointer);
}

}  // namespace value_reading

template <ValueSource S, class T>
constexpr ValueReadFn ValueReaderOf();

namespace value_reading {

template <ValueSource S, class T, class D>
constexpr FieldRow FieldRowOf() {
    using F = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;
    FieldShape shape = FieldShape::Plain;
    ValueReadFn read = nullptr;
    if constexpr (IsRef<F>::value) {
        shape = FieldShape::Ref;
        if constexpr (S == ValueSource::Content) read = ValueReaderOf<S, F>();
    } else {
        if constexpr (IsMap<F>::value) shape = FieldShape::Map;
        read = ValueReaderOf<S, F>();
    }
    return FieldRow{SerializedFieldName<T>(D::name), D::name, detail::AccessOf<D>(), shape, &FieldAt<T, D>, read};
}

template <ValueSource S, class T, class L>
struct FieldRows;
template <ValueSource S, class T, template <class...> class L, class... D>
struct FieldRows<S, T, L<D...>> {
    static const FieldTable& Get() {
        if constexpr (sizeof...(D) == 0) {
            static const FieldTable table{nullptr, 0};
            return table;
        } else {
            static const FieldRow rows[] = {FieldRowOf<S, T, D>()...};
            static const FieldTable table{rows, sizeof...(D)};
            return table;
        }
    }
};

}  // namespace value_reading

template <ValueSource S, class T>
const FieldTable& FieldTableOf() {
    return value_reading::FieldRows<S, T, detail::AllMembers<T>>::Get();
}

namespace value_reading {

template <class E>
bool ReadEnum(void* out, const JsonNode& value, ReadContext& context) {
    using N = std::underlying_type_t<E>;
    N number{};
    std::int64_t member = 0;
    bool named = false;
    if (!ReadEnumValue(EnumTableOf<E>(), &ReadInteger<N>, &number, member, named, value, context)) return false;
    *static_cast<E*>(out) = named ? static_cast<E>(member) : static_cast<E>(number);
    return true;
}

template <ValueSource S, class O>
bool ReadOptional(void* out, const JsonNode& value, ReadContext& context) {
    auto& optional = *static_cast<O*>(out);
    using V = typename O::value_type;
    if (value.kind == JsonNode::Kind::Null) {
        optional.reset();
        return true;
    }
    if constexpr (S == ValueSource::Content) {
        optional.emplace();
        ValueReaderOf<S, V>()(&*optional, value, context);
    } else {
        V read{};
        if (context.form() == JsonForm::Engine && optional.has_value()) read = *optional;
        if (!ValueReaderOf<S, V>()(&read, value, context)) return false;
        optional = std::move(read);
    }
    return true;
}

template <class L>
void* ListElement(void* list, std::size_t index) {
    return &(*static_cast<L*>(list))[index];
}

template <ValueSource S, class L>
bool ReadList(void* out, const JsonNode& value, ReadContext& context) {
    if (BeginList(value, context) == 0) return false;
    using E = typename L::value_type;
    constexpr ValueReadFn read = ValueReaderOf<S, E>();
    auto& list = *static_cast<L*>(out);
    if constexpr (std::is_same_v<E, bool>) {
        // Flags have no address of their own.
        L flags;
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            bool flag = false;
            if constexpr (S == ValueSource::Content) {
                ContentContext::Scope scope(*context.content(), i);
                read(&flag, value.items[i], context);
            } else {
                ReadElement(read, &flag, value.items[i], context);
            }
            flags.push_back(flag);
        }
        list = std::move(flags);
    } else if constexpr (S == ValueSource::Content) {
        // Each element read in place.
        list.clear();
        list.resize(value.items.size());
        const std::type_info* lenient = nullptr;
        if constexpr (IsSharedPtr<E>::value) {
            if constexpr (LenientContentRecordKinds<typename E::element_type>::value)
                lenient = &typeid(typename E::element_type);
        }
        list.resize(ReadContentItems(read, &ListElement<L>, &list, value, lenient, *context.content()));
    } else {
        // A new list of new elements.
        L fresh;
        fresh.resize(value.items.size());
        const std::type_info* lenient = nullptr;
        if constexpr (IsSharedPtr<E>::value) {
            if constexpr (LenientRecordKinds<typename E::element_type>::value)
                lenient = &typeid(typename E::element_type);
        }
        fresh.resize(ReadJsonItems(read, &ListElement<L>, &fresh, value, lenient, context));
        list = std::move(fresh);
    }
    return true;
}

template <ValueSource S, class C>
bool ReadSet(void* out, const JsonNode& value, ReadContext& context) {
    static_assert(S == ValueSource::Json, "this field type cannot be read from content");
    if (BeginSet(value, context) == 0) return false;
    using E = typename C::value_type;
    C set;
    for (const JsonNode& item : value.items) {
        E element{};
        ReadElement(ValueReaderOf<S, E>(), &element, item, context);
        set.insert(std::move(element));
    }
    *static_cast<C*>(out) = std::move(set);
    return true;
}

// A dictionary key: a text as it stands; an integer key as its decimal
// text; an enum key as its number or, for a described enum, its member name
// (JSON tries the number first, content the name).
template <ValueSource S, class K>
K ReadKey(const std::string& name, ReadContext& context) {
    if constexpr (std::is_same_v<K, std::string>) {
        (void)context;
        return name;
    } else {
        static_assert(std::is_integral_v<K> || std::is_enum_v<K>, "dictionary keys must be texts, integers or enums");
        static_assert(S == ValueSource::Json || std::is_integral_v<K> || IsDescribedEnum<K>,
                      "unsupported map key type in content");
        using N = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        static_assert(!std::is_same_v<N, bool>, "dictionary keys must be texts, integers or enums");
        N number{};
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
        const bool isNumber = ec == std::errc() && end == name.data() + name.size();
        const EnumTable* table = nullptr;
        if constexpr (std::is_enum_v<K>) table = &EnumTableOf<K>();
        std::int64_t member = 0;
        if (ReadKeyMember(name, isNumber, ec == std::errc::result_out_of_range, table, member, context))
            return static_cast<K>(member);
        return static_cast<K>(number);
    }
}

template <ValueSource S, class M>
bool ReadMap(void* out, const JsonNode& value, ReadContext& context) {
    if (BeginMap(value, context) == 0) return false;
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    constexpr ValueReadFn read = ValueReaderOf<S, V>();
    auto& map = *static_cast<M*>(out);
    if constexpr (S == ValueSource::Content) {
        ContentContext& reader = *context.content();
        map.clear();
        for (const JsonMember& member : value.members) {
            ContentContext::Scope scope(reader, member.name);
            V mapped{};
            read(&mapped, member.value, context);
            map.emplace(ReadKey<S, K>(member.name, context), std::move(mapped));
        }
    } else {
        M read_map;
        for (const JsonMember& member : value.members) {
            K key = ReadKey<S, K>(member.name, context);
            V mapped{};
            ReadElement(read, &mapped, member.value, context);
            read_map.insert_or_assign(std::move(key), std::move(mapped));
        }
        map = std::move(read_map);
    }
    return true;
}

template <ValueSource S, class T>
bool ReadRecord(void* out, const JsonNode& value, ReadContext& context) {
    const FieldTable& table = FieldTableOf<S, T>();
    if constexpr (S == ValueSource::Content) {
        ReadFieldsContent(table, out, value, *context.content());
    } else {
        const int how = BeginRecordJson(value, context);
        if (how == 0) return false;
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            if (how == 2) {
                // A nested record is made anew, then filled.
                T record{};
                ReadFieldsJson(table, &record, value, context);
                *static_cast<T*>(out) = std::move(record);
                return true;
            }
        }
        ReadFieldsJson(table, out, value, context);
    }
    return true;
}

template <ValueSource S, class P>
bool ReadShared(void* out, const JsonNode& value, ReadContext& context) {
    using E = typename P::element_type;
    static_assert(S == ValueSource::Json || std::is_polymorphic_v<E>,
                  "a shared record in content is a polymorphic base");
    bool dropped = false;
    std::unique_ptr<E> record(static_cast<E*>(ReadSharedRecord(value, typeid(E), dropped, context)));
    if (dropped) return false;
    *static_cast<P*>(out) = std::shared_ptr<E>(std::move(record));
    return true;
}

// The object that a reference names, as U (GameObject.hpp is complete where
// content readers are made): the object itself, or its game object's first
// U for a component type, or a component's game object.
template <class U>
void* ReferencedAs(Object* object);

template <ValueSource S, class R>
bool ReadRef(void* out, const JsonNode& value, ReadContext& context) {
    static_assert(S == ValueSource::Content, "references to engine objects have no JSON form");
    using U = typename IsRef<R>::element;
    *static_cast<R*>(out) = R(static_cast<U*>(ReadReference(value, &ReferencedAs<U>, typeid(U), context)));
    return true;
}

}  // namespace value_reading

template <ValueSource S, class T>
constexpr ValueReadFn ValueReaderOf() {
    using namespace value_reading;
    constexpr bool kContent = S == ValueSource::Content;
    if constexpr (std::is_same_v<T, bool>) {
        return &ReadBool;
    } else if constexpr (std::is_integral_v<T>) {
        return &ReadInteger<T>;
    } else if constexpr (std::is_same_v<T, float>) {
        return &ReadFloat;
    } else if constexpr (std::is_same_v<T, double>) {
        return &ReadDouble;
    } else if constexpr (std::is_enum_v<T>) {
        return &ReadEnum<T>;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return &ReadString;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        static_assert(!kContent, "this field type cannot be read from content");
        return &ReadDateTime;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return &ReadVec2;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return &ReadVec3;
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return &ReadVec4;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return &ReadQuat;
    } else if constexpr (std::is_same_v<T, glm::mat4>) {
        static_assert(kContent, "this type has no JSON form");
        return &ReadMat4;
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        return &value_reading::ReadLayerMask;
    } else if constexpr (IsRef<T>::value) {
        return &ReadRef<S, T>;
    } else if constexpr (IsOptional<T>::value) {
        return &ReadOptional<S, T>;
    } else if constexpr (IsSharedPtr<T>::value) {
        return &ReadShared<S, T>;
    } else if constexpr (IsVector<T>::value) {
        return &ReadList<S, T>;
    } else if constexpr (IsSet<T>::value) {
        return &ReadSet<S, T>;
    } else if constexpr (IsMap<T>::value) {
        return &ReadMap<S, T>;
    } else if constexpr (IsDescribed<T>) {
        return &ReadRecord<S, T>;
    } else {
        static_assert(sizeof(T) == 0, "this type has no reader; describe it or add its kind to value_reader.hpp");
        return nullptr;
    }
}

}  // namespace Engine
