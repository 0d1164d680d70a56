#pragma once
// Reading content: the registration and value reading of
// content_registration.hpp, with the JSON library's values that content
// files are parsed into. This header pulls in the JSON library: include it
// only where content is parsed or read, never from a widely used header
// (a folder's type registration includes content_registration.hpp).
#include <nlohmann/json.hpp>

#include "platform/resources/content_registration.hpp"
#include "platform/serialization/json_node.hpp"

namespace Engine {

// A content value as the value reader reads it: the JSON library's value
// with its members in the library's order (by name) and its numbers as the
// library parsed them (integers unsigned when not negative).
JsonNode ToJsonNode(const nlohmann::json& value);

// Reads a JSON library value into a field of type T.
template <class T>
void ReadContentValue(T& out, const nlohmann::json& value, ContentReader& reader) {
    ReadContentValue(out, ToJsonNode(value), reader);
}

}  // namespace Engine
