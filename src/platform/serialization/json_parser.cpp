/*
 * Turns JSON text into a tree of JsonNode values by recursive descent, and gives those nodes their
 * lookup, numeric conversion and teardown. One cursor moves forward over the text: each parsing
 * step starts on the first byte of its construct and leaves the cursor just past the last, so the
 * steps chain without passing positions around. Objects and arrays recurse through the general
 * value step, which carries the depth count. A failure throws from wherever it is found, so no
 * partial tree reaches the caller.
 */
#include <charconv>

#include "platform/serialization/json_node.hpp"
#include "platform/util/utf8.hpp"

namespace Engine {

const JsonNode* JsonNode::Find(std::string_view name) const {
    // Walking backwards makes the last duplicate win: for {"a":1,"a":2} a lookup of "a" gives 2.
    // The pointer refers into members, so changing that vector can invalidate it.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->name == name) return &it->value;
    return nullptr;
}

JsonNode::~JsonNode() {
    // Ends the chain of destructors: leaves and nodes whose contents were moved out return here.
    if (items.empty() && members.empty()) return;
    // The nodes that still hold others are taken out and freed one by one.
    std::vector<JsonNode> pending;
    // Moves out just the children that have children of their own. The moved-from shells have
    // empty vectors, and they stay in place with the leaves to be freed by the owning vector.
    auto adopt = [&pending](JsonNode& node) {
        for (JsonNode& item : node.items)
            if (!item.items.empty() || !item.members.empty()) pending.push_back(std::move(item));
        for (JsonMember& member : node.members)
            if (!member.value.items.empty() || !member.value.members.empty())
                pending.push_back(std::move(member.value));
    };
    adopt(*this);
    while (!pending.empty()) {
        // The node must be a local before adopt runs, because adopt pushes to pending and may
        // reallocate it. When the local dies its children are all leaves or shells, so destructor
        // nesting stays constant however deep the tree was.
        JsonNode node = std::move(pending.back());
        pending.pop_back();
        adopt(node);
    }
}

double JsonNode::AsDouble() const {
    if (kind == Kind::Float) return number;
    double d = static_cast<double>(magnitude);
    // Negating after the conversion is what turns magnitude 0 with the negative flag into -0.0.
    return negative ? -d : d;
}

namespace {

// Holds a view of the text and a reference to the options, so both must outlive it. The cursor is
// never reset, so one instance parses one document.
class Parser {
public:
    Parser(std::string_view text, const JsonParseOptions& options) : s_(text), options_(options) {}

    JsonNode ParseDocument() {
        JsonNode root;
        SkipSpace();
        ParseValue(root, 0);
        SkipSpace();
        // The root value may end before the text does: "1 2" stops here with offset 2.
        if (pos_ != s_.size()) Fail("unexpected text after the value");
        return root;
    }

private:
    std::string_view s_;
    const JsonParseOptions& options_;
    std::size_t pos_ = 0;

    // Reports the cursor as it stands, so a caller that has already consumed the offending byte
    // gives the offset after it.
    [[noreturn]] void Fail(const char* what) const {
        throw JsonError(std::string("JSON: ") + what + " at offset " + std::to_string(pos_));
    }

    bool AtEnd() const { return pos_ >= s_.size(); }
    // The '\0' at the end matches none of the characters callers test for, so they need no
    // separate end check.
    char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }

    void SkipSpace() {
        while (!AtEnd()) {
            char c = s_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    void Expect(char c, const char* what) {
        if (Peek() != c) Fail(what);
        ++pos_;
    }

    void Literal(std::string_view word) {
        // substr shortens at the end of the text, so a cut-off word such as "tru" compares unequal
        // instead of reading past the end.
        if (s_.substr(pos_, word.size()) != word) Fail("unknown literal");
        pos_ += word.size();
    }

    void ParseValue(JsonNode& out, int depth) {
        // The root has depth 0 and scalars count too. With maxDepth 1, [1] and [[]] pass, but
        // [[1]] fails because the number sits at depth 2.
        if (depth > options_.maxDepth) Fail("nested too deeply");
        if (AtEnd()) Fail("unexpected end of text");
        char c = s_[pos_];
        switch (c) {
            case '{':
                ParseObject(out, depth);
                break;
            case '[':
                ParseArray(out, depth);
                break;
            case '"':
                out.kind = JsonNode::Kind::String;
                ParseString(out.text);
                break;
            case 't':
                Literal("true");
                out.kind = JsonNode::Kind::Bool;
                out.boolean = true;
                break;
            case 'f':
                Literal("false");
                out.kind = JsonNode::Kind::Bool;
                out.boolean = false;
                break;
            case 'n':
                Literal("null");
                out.kind = JsonNode::Kind::Null;
                break;
            default:
                if (c == '-' || (c >= '0' && c <= '9'))
                    ParseNumber(out);
                else
                    Fail("unexpected character");
        }
    }

    void ParseObject(JsonNode& out, int depth) {
        out.kind = JsonNode::Kind::Object;
        ++pos_;
        SkipSpace();
        // An empty object is accepted only here. After a comma the loop insists on a name, which
        // is how {"a":1,} is refused.
        if (Peek() == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            SkipSpace();
            JsonMember member;
            char c = Peek();
            if (c == '"') {
                ParseString(member.name);
            } else if (options_.bareNumberKeys && (c == '-' || (c >= '0' && c <= '9'))) {
                member.name = BareIntegerKey();
            } else {
                Fail("expected a member name");
            }
            SkipSpace();
            Expect(':', "expected ':' after a member name");
            SkipSpace();
            ParseValue(member.value, depth + 1);
            // Appended without looking for an equal name, so duplicates and text order survive for
            // Find to resolve.
            out.members.push_back(std::move(member));
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect('}', "expected ',' or '}' in an object");
            return;
        }
    }

    void ParseArray(JsonNode& out, int depth) {
        out.kind = JsonNode::Kind::Array;
        ++pos_;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            SkipSpace();
            // The element is parsed in place. The reference stays valid because the recursion
            // grows the element's own vectors, not this one.
            out.items.emplace_back();
            ParseValue(out.items.back(), depth + 1);
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect(']', "expected ',' or ']' in an array");
            return;
        }
    }

    // Returns the key's characters as written, so {-5:1} gets the name "-5". A leading zero ends
    // the key: in {07:1} the key is "0", and the missing ':' then fails.
    std::string BareIntegerKey() {
        std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        if (Peek() == '0') {
            ++pos_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
        } else {
            Fail("expected digits in a number key");
        }
        return std::string(s_.substr(start, pos_ - start));
    }

    std::uint32_t Hex4() {
        // Checking all four digits up front lets the loop index the text without further bounds
        // tests.
        if (pos_ + 4 > s_.size()) Fail("incomplete \\u escape");
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                Fail("bad hexadecimal digit in a \\u escape");
        }
        return v;
    }

    // One UTF-8 sequence starting at pos_, checked and copied.
    void CopyUtf8(std::string& out) {
        char32_t cp;
        std::size_t length = DecodeUtf8(s_, pos_, cp);
        if (length == 0) Fail("invalid UTF-8");
        out.append(s_.substr(pos_, length));
        pos_ += length;
    }

    // Appends to out, so the caller passes an empty string.
    void ParseString(std::string& out) {
        ++pos_;  // the opening quote
        for (;;) {
            if (AtEnd()) Fail("unterminated text");
            // Unsigned, so that bytes from 0x80 up are not negative and mistaken for control
            // characters below.
            auto c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return;
            }
            if (c < 0x20) Fail("control character in a text");
            if (c >= 0x80) {
                CopyUtf8(out);
                continue;
            }
            ++pos_;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (AtEnd()) Fail("unterminated escape");
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = Hex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        // A high surrogate pairs with a following low one.
                        if (s_.substr(pos_, 2) == "\\u") {
                            std::size_t save = pos_;
                            pos_ += 2;
                            std::uint32_t low = Hex4();
                            if (low >= 0xDC00 && low <= 0xDFFF) {
                                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                            } else {
                                pos_ = save;
                                cp = 0xFFFD;
                            }
                        } else {
                            cp = 0xFFFD;
                        }
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        // A low surrogate that follows a high one was consumed above, so one seen
                        // here stands alone.
                        cp = 0xFFFD;
                    }
                    AppendUtf8(out, static_cast<char32_t>(cp));
                    break;
                }
                default:
                    Fail("unknown escape");
            }
        }
    }

    // Checks the grammar by hand first, noting where the integer and fraction digits lie, and only
    // then converts. The noted ranges are needed again if the conversion goes out of range.
    void ParseNumber(JsonNode& out) {
        std::size_t start = pos_;
        bool negative = false;
        if (Peek() == '-') {
            negative = true;
            ++pos_;
        }
        std::size_t intStart = pos_;
        if (Peek() == '0') {
            // Nothing more is taken after a leading zero, so "01" reads as 0 and the caller fails
            // on the "1".
            ++pos_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
        } else {
            Fail("expected a digit");
        }
        std::size_t intEnd = pos_;
        bool integer = true;
        std::size_t fracStart = pos_, fracEnd = pos_;
        if (Peek() == '.') {
            integer = false;
            ++pos_;
            fracStart = pos_;
            if (!(Peek() >= '0' && Peek() <= '9')) Fail("expected a digit after '.'");
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
            fracEnd = pos_;
        }
        std::int64_t exponent = 0;
        if (Peek() == 'e' || Peek() == 'E') {
            integer = false;
            ++pos_;
            bool expNegative = false;
            if (Peek() == '+' || Peek() == '-') expNegative = s_[pos_++] == '-';
            if (!(Peek() >= '0' && Peek() <= '9')) Fail("expected a digit in the exponent");
            while (Peek() >= '0' && Peek() <= '9') {
                // Stops accumulating once the exponent reaches a billion, which keeps it below
                // 10^10 and clear of overflow, while the remaining digits are still consumed.
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (s_[pos_] - '0');
                ++pos_;
            }
            if (expNegative) exponent = -exponent;
        }
        std::string_view token = s_.substr(start, pos_ - start);

        if (integer) {
            std::uint64_t magnitude = 0;
            // Converts the digits without the sign, so negative numbers also have the full 64-bit
            // magnitude. 18446744073709551616 is one too large and becomes a double.
            auto [p, ec] = std::from_chars(s_.data() + intStart, s_.data() + intEnd, magnitude);
            (void)p;
            if (ec == std::errc()) {
                out.kind = JsonNode::Kind::Integer;
                out.negative = negative;  // kept for -0, which a float field reads as -0.0
                out.magnitude = magnitude;
                return;
            }
            // Too large for 64 bits: read as a double below.
        }

        double value = 0;
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        (void)p;
        // from_chars gives this same error for too large and too small, and leaves value
        // unchanged.
        if (ec == std::errc::result_out_of_range) {
            // The decimal order of the value tells an overflow from an underflow.
            std::int64_t order = 0;
            // order is the power of ten for the value written as 0.d...: 1 for "1", -2 for
            // "0.001". So 1e400 gives 1 + 400 = 401 and fails, while 1e-400 gives -399 and becomes
            // zero.
            std::size_t i = intStart;
            while (i < intEnd && s_[i] == '0') ++i;
            if (i < intEnd) {
                order = static_cast<std::int64_t>(intEnd - i);
            } else {
                std::size_t j = fracStart;
                while (j < fracEnd && s_[j] == '0') ++j;
                order = -static_cast<std::int64_t>(j - fracStart);
            }
            if (order + exponent > 0) Fail("number out of range");
            value = negative ? -0.0 : 0.0;
        } else if (ec != std::errc()) {
            Fail("bad number");
        }
        out.kind = JsonNode::Kind::Float;
        // The sign is already in the value; the node's negative flag stays unset, and AsDouble
        // ignores it for this kind.
        out.number = value;
    }
};

}  // namespace

JsonNode ParseJson(std::string_view text, const JsonParseOptions& options) {
    return Parser(text, options).ParseDocument();
}

}  // namespace Engine
