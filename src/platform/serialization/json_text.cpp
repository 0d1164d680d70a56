/*
 * Turns single texts and numbers into JSON tokens appended to the caller's string, and parses a
 * number's text back. Texts are walked as runs of plain bytes copied whole, with the characters
 * between them decoded from UTF-8 and escaped as the form asks. Integers and finite floats share
 * one std::to_chars path, which does not depend on the locale.
 */
#include "platform/serialization/json_text.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/util/utf8.hpp"

namespace Engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Writes the low 16 bits, one UTF-16 code unit; a larger code point must be split into surrogates
// first.
void AppendU(std::string& out, std::uint32_t unit) {
    out += "\\u";
    out += kHex[(unit >> 12) & 0xF];
    out += kHex[(unit >> 8) & 0xF];
    out += kHex[(unit >> 4) & 0xF];
    out += kHex[unit & 0xF];
}

// Returns false with `out` untouched when the character has no short escape, so the caller goes on
// to its other cases.
bool ShortEscape(std::string& out, std::uint32_t cp) {
    switch (cp) {
        case '"':
            out += "\\\"";
            return true;
        case '\\':
            out += "\\\\";
            return true;
        case '\b':
            out += "\\b";
            return true;
        case '\f':
            out += "\\f";
            return true;
        case '\n':
            out += "\\n";
            return true;
        case '\r':
            out += "\\r";
            return true;
        case '\t':
            out += "\\t";
            return true;
        default:
            return false;
    }
}

// The shortest decimal of a number (integers in plain decimal).
template <class N>
void AppendNumber(std::string& out, N value) {
    // Ample room: the longest double, such as -1.7976931348623157e+308, takes 24 characters, a
    // 64-bit integer at most 20.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    out.append(buffer, end);
}

template <class F>
void AppendFloating(std::string& out, F value) {
    // std::to_chars would give bare nan or inf, which is no JSON, so these are caught first and
    // carry their own quotes.
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        AppendNumber(out, value);
    }
}

// Printable ASCII that stands for itself in every form.
bool PlainJsonByte(char c) { return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\'; }

}  // namespace

void AppendJsonString(std::string& out, std::string_view text, JsonForm form) {
    out += '"';
    const bool ascii = form != JsonForm::Library;
    for (std::size_t i = 0; i < text.size();) {
        // A run of bytes that need nothing, at once (most keys and texts).
        std::size_t run = i;
        while (run < text.size() && PlainJsonByte(text[run])) ++run;
        if (run > i) {
            out.append(text.substr(i, run - i));
            i = run;
            continue;
        }
        char32_t cp = 0;
        std::size_t length = DecodeUtf8(text, i, cp);
        std::string_view bytes = text.substr(i, length);
        // An undecodable byte is replaced by U+FFFD and counted as one byte long, so the loop
        // still moves forward.
        if (length == 0) {
            cp = 0xFFFD;
            length = 1;
            bytes = "\xEF\xBF\xBD";
        }
        i += length;
        if (ShortEscape(out, cp)) continue;
        if (cp < 0x20) {
            AppendU(out, cp);
        } else if (!ascii || cp <= 0x7E) {
            out.append(bytes);
        } else if (cp < 0x10000) {
            AppendU(out, cp);
        } else {
            std::uint32_t v = cp - 0x10000;
            AppendU(out, 0xD800 + (v >> 10));
            AppendU(out, 0xDC00 + (v & 0x3FF));
        }
    }
    out += '"';
}

void AppendJsonInteger(std::string& out, std::int64_t value) { AppendNumber(out, value); }
void AppendJsonUnsigned(std::string& out, std::uint64_t value) { AppendNumber(out, value); }

void AppendJsonFloat(std::string& out, float value) { AppendFloating(out, value); }
void AppendJsonDouble(std::string& out, double value) { AppendFloating(out, value); }

bool ParseRoundTripText(std::string_view text, double& out) {
    if (text == "NaN") {
        out = std::nan("");
        return true;
    }
    if (text == "Infinity") {
        out = HUGE_VAL;
        return true;
    }
    if (text == "-Infinity") {
        out = -HUGE_VAL;
        return true;
    }
    if (text.empty()) return false;
    // The whole text must be consumed: "12x" returns false although `out` already holds 12, so use
    // `out` on true alone.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace Engine
