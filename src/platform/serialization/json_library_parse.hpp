#pragma once
// ParseJsonLibrary: a text parsed into the JSON library's value, in time
// that grows with the text's length, with the checks the game's readers add:
//   - maxDepth: arrays and objects nested inside at most that many others
//     (a deeper one is an error before it is built, so that writing the
//     value back out or walking it cannot exhaust the stack);
//   - refuseRepeatedKeys: an object that gives one key twice is an error
//     (the library keeps the last one without a word);
//   - the error names the JSON path of the value it stopped at ("" for the
//     whole text, "/children/3/name" inside).
// The library's own parse with a callback looks through the whole
// enclosing array or object at every object's end, so it takes time in the
// square of an array's length; this parse uses the library's tree builder
// without one. Syntax errors and numbers out of range give the library's
// message.
//
// Heavy (the JSON library): include it from .cpp files only.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Engine {

class JsonLibraryParseError : public std::runtime_error {
public:
    JsonLibraryParseError(const std::string& message, std::string where)
        : std::runtime_error(message), where_(std::move(where)) {}
    // The JSON path of the value where the parse stopped.
    const std::string& where() const { return where_; }

private:
    std::string where_;
};

struct JsonLibraryParseOptions {
    std::size_t maxDepth = 1000000;
    bool refuseRepeatedKeys = false;
};

namespace json_library_detail {

// The library's tree builder, told where it is.
template <class Json>
class TrackingBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    using typename Base::binary_t;
    using typename Base::number_float_t;
    using typename Base::number_integer_t;
    using typename Base::number_unsigned_t;
    using typename Base::string_t;

    TrackingBuilder(Json& root, const JsonLibraryParseOptions& options) : Base(root, true), options_(options) {}

    bool null() { return Value() && Base::null(); }
    bool boolean(bool value) { return Value() && Base::boolean(value); }
    bool number_integer(number_integer_t value) { return Value() && Base::number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return Value() && Base::number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return Value() && Base::number_float(value, text); }
    bool string(string_t& value) { return Value() && Base::string(value); }
    bool binary(binary_t& value) { return Value() && Base::binary(value); }
    bool start_object(std::size_t length) {
        Open(false);
        return Base::start_object(length);
    }
    bool key(string_t& value) {
        Level& level = levels_.back();
        level.key = value;
        if (options_.refuseRepeatedKeys && !level.keys.insert(value).second)
            throw JsonLibraryParseError("the key \"" + value + "\" is given twice in one object", Where());
        return Base::key(value);
    }
    bool end_object() {
        levels_.pop_back();
        return Base::end_object();
    }
    bool start_array(std::size_t length) {
        Open(true);
        return Base::start_array(length);
    }
    bool end_array() {
        levels_.pop_back();
        return Base::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw JsonLibraryParseError(error.what(), Where());
    }

    std::string Where() const {
        std::string entry;
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            const Level& l = levels_[i];
            const bool innermost = i + 1 == levels_.size();
            entry += '/';
            // An outer array counted its element (a container) when it began.
            entry += l.array ? std::to_string(innermost || l.next == 0 ? l.next : l.next - 1) : l.key;
        }
        return entry;
    }

private:
    struct Level {
        bool array = false;
        std::size_t next = 0;  // arrays: the index of the next element
        std::string key;       // objects: the key of the member being read
        std::unordered_set<std::string> keys;
    };

    bool Value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().next;
        return true;
    }
    void Open(bool array) {
        if (levels_.size() >= options_.maxDepth)
            throw JsonLibraryParseError("it is nested deeper than " + std::to_string(options_.maxDepth) + " levels",
                                        Where());
        Value();
        levels_.push_back({array, 0, {}, {}});
    }

    const JsonLibraryParseOptions& options_;
    std::vector<Level> levels_;
};

}  // namespace json_library_detail

// The value of the whole text (strict JSON: one value and white space);
// throws JsonLibraryParseError.
template <class Json = nlohmann::json>
Json ParseJsonLibrary(std::string_view text, const JsonLibraryParseOptions& options = {}) {
    Json root;
    json_library_detail::TrackingBuilder<Json> builder(root, options);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return root;
}

}  // namespace Engine
