#pragma once
// FieldTable: the described fields of a record type as a table, built once
// on first use: each field's name, its access and the function that reads a
// value into it. A reader looks each key of its input up in the table
// instead of walking every field for every key, so a record's reader is one
// loop and one small function per field, not the whole field walk unrolled
// per key.
//
// The rows are in the order of the field walk (field_walk.hpp: bases first,
// then the public, protected and private groups); a name that two fields
// share (a base's field hidden by a derived one) finds the first.
//
// The table is made by a reader policy P, which names the signature of its
// per-field functions and makes one per field:
//
//   struct P {
//       template <class T> using ReadFn = void (*)(T& record, Args...);
//       template <class T, class D> static void ReadField(T& record, Args...);
//   };
//
// where D is the field's Boost.Describe descriptor (D::pointer, D::name).
#include <concepts>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/serialization/field_walk.hpp"

namespace Engine {

// The key under which a described field is read and written. A record whose
// data carries a key that no C++ identifier can spell (written by other
// tools) maps it with a static member
//   static const char* SerializedFieldName(const char* fieldName);
// returning the key for that field (the field's own name for the others).
template <class T>
const char* SerializedFieldName(const char* fieldName) {
    if constexpr (requires {
                      { T::SerializedFieldName(fieldName) } -> std::convertible_to<const char*>;
                  })
        return T::SerializedFieldName(fieldName);
    else
        return fieldName;
}

template <class Read>
struct FieldRow {
    const char* name;
    FieldAccess access;
    Read read;
};

template <class P, class T>
class FieldTable {
public:
    using Row = FieldRow<typename P::template ReadFn<T>>;

    static const FieldTable& Get() {
        static const FieldTable table;
        return table;
    }

    // The row of the field with that name, or null.
    const Row* Find(std::string_view name) const {
        for (const Row& row : rows_)
            if (name == row.name) return &row;
        return nullptr;
    }
    const std::vector<Row>& Rows() const { return rows_; }

private:
    FieldTable() {
        rows_.reserve(FieldCount<T>());
        boost::mp11::mp_for_each<detail::AllMembers<T>>([this](auto d) {
            using D = decltype(d);
            rows_.push_back(Row{SerializedFieldName<T>(D::name), detail::AccessOf<D>(), &P::template ReadField<T, D>});
        });
    }

    std::vector<Row> rows_;
};

}  // namespace Engine
