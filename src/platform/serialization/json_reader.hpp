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
//
// Both are the JSON side of the one value reader (value_reader.hpp), which
// states the rules kind by kind.
#include "platform/serialization/json_node.hpp"
#include "platform/serialization/value_reader.hpp"

namespace Engine::json_detail {

template <class T>
bool Read(const JsonNode& node, T& out, JsonForm form) {
    ReadContext context(form);
    return ValueReaderOf<ValueSource::Json, T>()(&out, node, context);
}

// The members of a JSON object into a record: members that name no field
// are skipped; the package form reads public fields only.
template <class T>
void ReadFields(const JsonNode& node, T& record, JsonForm form) {
    ReadContext context(form);
    value_reading::ReadFieldsJson(FieldTableOf<ValueSource::Json, T>(), &record, node, context);
}

}  // namespace Engine::json_detail
