#include "core/extensions/string_extensions.hpp"

#include <utf8proc.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/util/utf8.hpp"

namespace FyrnCommon::Extensions {
namespace {

// White space as .NET's char.IsWhiteSpace.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}
// Letter and number classes and case mapping by the Unicode character
// database (utf8proc): upper case is the category Lu, lower case Ll, a
// number character Nd, Nl or No, and case mapping is the simple one-to-one
// mapping. ASCII takes the short way, with the same answers.
utf8proc_category_t Category(char32_t c) { return utf8proc_category(static_cast<utf8proc_int32_t>(c)); }
bool IsUpper(char32_t c) { return c < 0x80 ? c >= 'A' && c <= 'Z' : Category(c) == UTF8PROC_CATEGORY_LU; }
bool IsLower(char32_t c) { return c < 0x80 ? c >= 'a' && c <= 'z' : Category(c) == UTF8PROC_CATEGORY_LL; }
bool IsNumber(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    const utf8proc_category_t category = Category(c);
    return category == UTF8PROC_CATEGORY_ND || category == UTF8PROC_CATEGORY_NL || category == UTF8PROC_CATEGORY_NO;
}
char32_t ToLower(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}
char32_t ToUpper(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

// The first code point of a non-empty text and the length of its sequence
// (a byte that starts no well-formed sequence stands for itself).
std::size_t FirstCodePoint(std::string_view text, char32_t& cp) {
    const std::size_t length = Engine::DecodeUtf8(text, 0, cp);
    if (length != 0) return length;
    cp = static_cast<unsigned char>(text.front());
    return 1;
}

std::vector<char32_t> Trim(const std::vector<char32_t>& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return {text.begin() + static_cast<std::ptrdiff_t>(begin), text.begin() + static_cast<std::ptrdiff_t>(end)};
}

// White space that number parsing skips around a number.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimNumberSpace(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A whole text as a decimal integer of type N: white space around it and a
// leading "+" allowed.
template <class N>
bool TryParseWhole(std::string_view text, N& value) {
    text = TrimNumberSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    N parsed = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

namespace detail {
bool TryParseInt(std::string_view text, int& value) { return TryParseWhole(text, value); }
bool TryParseInt64(std::string_view text, std::int64_t& value) { return TryParseWhole(text, value); }
}  // namespace detail

// Pieces per character c at position i of the trimmed text T (G is the text
// as given):
//   a. white space, "-" or ".": "_", and the separator mark is set for good;
//   b. position 0, or the mark set: c;
//   c. upper case: "_" c;
//   d. a number character: c after a number character of G at i - 1, else "_" c;
//   e. "_": c;
//   f. anything else: "_" c after a number character of G at i - 1, else c.
// The digit tests look at G, not T, at the same position: after leading
// blanks they see the untrimmed text (so " 1a" gives 1a while "1a" gives
// 1_a). Saved keys depend on these rules exactly.
std::string StringExtensions::ToSnakeCase(std::string_view text) {
    const std::vector<char32_t> g = Engine::DecodeUtf8Lenient(text);
    const std::vector<char32_t> t = Trim(g);
    std::string out;
    out.reserve(text.size() + 8);
    bool separator = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        const bool previousIsNumber = i > 0 && i - 1 < g.size() && IsNumber(g[i - 1]);
        if (IsWhiteSpace(c) || c == '-' || c == '.') {
            out += '_';
            separator = true;
        } else if (i == 0 || separator) {
            Engine::AppendUtf8(out, ToLower(c));
        } else if (IsUpper(c)) {
            out += '_';
            Engine::AppendUtf8(out, ToLower(c));
        } else if (IsNumber(c)) {
            if (!previousIsNumber) out += '_';
            Engine::AppendUtf8(out, c);
        } else if (c == '_') {
            out += '_';
        } else {
            if (previousIsNumber) out += '_';
            Engine::AppendUtf8(out, ToLower(c));
        }
    }
    return out;
}

bool StringExtensions::IsSnakeCase(std::string_view text) {
    const std::vector<char32_t> s = Engine::DecodeUtf8Lenient(text);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        if (c == '-' || c == '.' || IsUpper(c) || IsWhiteSpace(c)) return false;
        if (i == 0) continue;
        const char32_t previous = s[i - 1];
        if (IsNumber(c) && !IsNumber(previous) && previous != '_') return false;
        if (IsNumber(previous) && c != '_' && !IsNumber(c)) return false;
    }
    return true;
}

std::string StringExtensions::ToPascalCase(std::string_view text, std::string_view betweenSeparator) {
    const std::vector<char32_t> t = Trim(Engine::DecodeUtf8Lenient(text));
    std::string out;
    bool first = true;
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] == '_' || t[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < t.size() && t[end] != '_' && t[end] != ' ') ++end;
        if (!first) out += betweenSeparator;
        first = false;
        Engine::AppendUtf8(out, ToUpper(t[i]));
        for (std::size_t k = i + 1; k < end; ++k) Engine::AppendUtf8(out, ToLower(t[k]));
        i = end;
    }
    return out;
}

bool StringExtensions::IsPascalCase(std::string_view text) {
    if (text.empty()) return false;
    char32_t first = 0;
    FirstCodePoint(text, first);
    if (IsLower(first)) return false;
    return text.find('_') == std::string_view::npos && text.find(' ') == std::string_view::npos;
}

std::string StringExtensions::ToUpperInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : Engine::DecodeUtf8Lenient(text)) Engine::AppendUtf8(out, ToUpper(c));
    return out;
}

std::string StringExtensions::ToFirstUpperLetter(std::string_view text) {
    if (text.empty()) return std::string();
    char32_t first = 0;
    const std::size_t length = FirstCodePoint(text, first);
    std::string out;
    out.reserve(text.size() + 2);
    Engine::AppendUtf8(out, ToUpper(first));
    out += text.substr(length);
    return out;
}

int StringExtensions::ToInt(std::string_view text) {
    int value = 0;
    return detail::TryParseInt(text, value) ? value : 0;
}

float StringExtensions::ToFloat(std::string_view text) {
    text = TrimNumberSpace(text);
    std::string cleaned;
    cleaned.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') cleaned += '-';
        ++i;
    }
    // Group separators are allowed between the digits of the integer part.
    bool sawDigit = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            sawDigit = true;
            cleaned += c;
        } else if (c == ',' && sawDigit) {
            continue;
        } else {
            break;
        }
    }
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',') return 0.0f;
        cleaned += c;
    }
    if (cleaned.empty() || cleaned == "-") return 0.0f;
    float value = 0.0f;
    auto result = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    if (result.ec != std::errc() || result.ptr != cleaned.data() + cleaned.size()) return 0.0f;
    return value;
}

Engine::DateTime StringExtensions::ToDateTime(std::string_view text) {
    std::int64_t binary = 0;
    Engine::DateTime value;
    if (detail::TryParseInt64(text, binary) && Engine::DateTime::TryFromBinary(binary, value)) return value;
    Engine::Log::Error("StringExtensions.ToDateTime: \"" + Engine::Log::Printable(text, 64) +
                       "\" is no saved date-time; the minimum date-time is used");
    return Engine::DateTime::MinValue();
}

}  // namespace FyrnCommon::Extensions
