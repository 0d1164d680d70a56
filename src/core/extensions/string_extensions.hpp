#pragma once
// Text operations of the common library. Their outputs reach saved data,
// the remote configuration and analytics, so ToSnakeCase in particular is a
// format: every saved, remote and analytics key built from a name goes
// through it, quirks included (see the .cpp).
//
// Character classes are Unicode's: upper case is a letter of the category
// Lu, lower case one of Ll, a number character one of Nd, Nl or No, white
// space what .NET trims; case changes use the simple one-to-one case mapping
// (ÜberBoss gives über_boss). For ASCII these are the plain ASCII rules.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/serialization/reflection.hpp"
#include "platform/time/date_time.hpp"

namespace FyrnCommon::Extensions {

class StringExtensions {
public:
    // The lower snake_case form of a name: Big BossFight gives big_bossfight,
    // BigBossFight big_boss_fight, Level2Boss level_2_boss, HP h_p.
    static std::string ToSnakeCase(std::string_view text);
    // The snake_case form of an enum value's member name (its number when it
    // names no member).
    template <class E>
    requires std::is_enum_v<E>
    static std::string ToSnakeCase(E value) {
        std::string_view name = Engine::EnumName(value);
        if (!name.empty()) return ToSnakeCase(name);
        return ToSnakeCase(std::to_string(static_cast<std::underlying_type_t<E>>(value)));
    }
    static bool IsSnakeCase(std::string_view text);

    // Trimmed, split at "_" and " " (empty parts dropped), each part with its
    // first character upper-cased and the rest lower-cased, joined with
    // betweenSeparator.
    static std::string ToPascalCase(std::string_view text, std::string_view betweenSeparator = "");
    static std::string ToPascalCaseWithSpace(std::string_view text) { return ToPascalCase(text, " "); }
    // False for an empty text, a first character in lower case, or a text
    // holding "_" or " ".
    static bool IsPascalCase(std::string_view text);
    // The first character upper-cased, the rest unchanged ("" stays "").
    static std::string ToFirstUpperLetter(std::string_view text);
    // Every character upper-cased (the names shown in capitals).
    static std::string ToUpperInvariant(std::string_view text);

    // The number in the text (white space around it and a leading sign
    // allowed; "," groups allowed in a float's integer part); 0 when the text
    // does not hold one.
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    // The date-time whose 64-bit binary form is the decimal number in the
    // text (DateTimeExtensions::ToBinaryString writes it). A text that holds
    // no such number gives the minimum date-time and one error line.
    static Engine::DateTime ToDateTime(std::string_view text);
};

namespace detail {
// Parses a whole text as a decimal integer the way ToInt does; false when it
// is not one or is out of range.
bool TryParseInt(std::string_view text, int& value);
bool TryParseInt64(std::string_view text, std::int64_t& value);
}  // namespace detail

}  // namespace FyrnCommon::Extensions
