#pragma once
// JsonNode: a parsed JSON value, the input of the reflected readers, and
// ParseJson, the one JSON parser of the saved forms.
//
// The parser is strict standard JSON (RFC 8259): one value, optional white
// space around it, UTF-8 text (invalid UTF-8 is an error), no comments, no
// trailing commas. \u escapes become UTF-8; a lone surrogate becomes U+FFFD.
// Object members keep their order in the text, repeated names included.
// Integers keep their exact value up to 64 bits; larger ones and every number
// with a fraction or an exponent are read as doubles (an overflow to
// infinity is an error, an underflow gives zero). Nesting deeper than
// maxDepth is an error, so hostile text cannot exhaust the stack.
//
// With bareNumberKeys, an object key may also be a bare integer ({25:{...}}),
// the form that the package writer gives number and enum dictionary keys.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

class JsonNode {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Float, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    // Integer: the value is -magnitude when negative, else magnitude (a
    // negative zero keeps its sign for float fields).
    bool negative = false;
    std::uint64_t magnitude = 0;
    // Float: the value.
    double number = 0;
    std::string text;
    std::vector<JsonNode> items;
    std::vector<JsonMember> members;

    JsonNode() = default;
    JsonNode(const JsonNode&) = default;
    JsonNode(JsonNode&&) noexcept = default;
    JsonNode& operator=(const JsonNode&) = default;
    JsonNode& operator=(JsonNode&&) noexcept = default;
    // Without recursion, so that a value nested as deep as its text (content,
    // which has no depth limit of its own) cannot exhaust the stack.
    ~JsonNode();

    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Float; }
    // The last member of that name, or null.
    const JsonNode* Find(std::string_view name) const;
    // The number as a double (exact for integers up to 2^53).
    double AsDouble() const;
};

struct JsonMember {
    std::string name;
    JsonNode value;
};

struct JsonParseOptions {
    bool bareNumberKeys = false;
    int maxDepth = 200;
};

// Throws JsonError with the byte offset of the fault.
JsonNode ParseJson(std::string_view text, const JsonParseOptions& options = {});

}  // namespace Engine
