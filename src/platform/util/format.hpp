#pragma once
// Composite formatting in the invariant culture: the one way game texts are
// built from "{0}"-style patterns.
//
// A pattern holds placeholders "{index[,alignment][:format]}"; "{{" and "}}"
// stand for single braces. A positive alignment pads the value with spaces on
// the left to that width, a negative one on the right.
//
// Formats of numbers:
//   - none: integers in decimal; floats and doubles in their shortest form
//     that reads back to the same value, switching to "1E+15" style when the
//     decimal exponent is above 15 digits (7 for floats) or below -4;
//   - standard: a letter and an optional precision: D (integers only: at
//     least that many digits, "-05"), X/x (integers only: hexadecimal of the
//     value's bits), F (fixed decimals, default 2), N (F with "," between
//     groups of thousands), P (times 100, then " %"), E/e ("1.234560E+003"),
//     G (that many significant digits), R (shortest round-trip form; the
//     precision is ignored). A standard format rounds the exact value to its
//     precision, halves to the even neighbour;
//   - custom: any other text, made of "0" (a digit, or 0), "#" (a digit when
//     there is one), "." (the decimal point), "," (groups of thousands between
//     digit marks; right before the point or at the end it divides by 1000),
//     "%" (times 100, writes "%"), quoted 'text' or "text", \x for x, and any
//     other character as itself. Floats are first taken to 7 significant
//     digits and doubles to 15, then rounded to the pattern's decimals with
//     halves away from zero: "{0:0.##}" of 0.125 gives 0.13, "{0:000}" of 7
//     gives 007.
//   NaN gives "NaN", infinities "Infinity" and "-Infinity". No minus sign is
//   written for a value that shows as zero ("-0" never appears).
// Booleans give "True" and "False"; characters and texts are written as they
// are (their format is ignored).
//
// A malformed pattern, a missing argument or an unknown standard format is a
// fault of the caller's pattern: it is logged as an error and the faulty
// placeholder is written as it stands (an unknown format gives the value's
// default form), so a bad authored text never ends the caller.
//
// Appending into a string with enough capacity allocates nothing.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// One argument of a composite format.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Signed, Unsigned, Float, Double, Bool, Char, Text };

    FormatArg(bool value) : kind_(Kind::Bool), bits_(1) { integer_ = value ? 1 : 0; }  // NOLINT
    FormatArg(char value) : kind_(Kind::Char), bits_(8) { integer_ = value; }          // NOLINT
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        FormatArg(T value)  // NOLINT: converts like a formatting argument
        : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bits_(static_cast<std::uint8_t>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>)
            integer_ = static_cast<std::int64_t>(value);
        else
            unsigned_ = static_cast<std::uint64_t>(value);
    }
    FormatArg(float value) : kind_(Kind::Float) { real_ = value; }                             // NOLINT
    FormatArg(double value) : kind_(Kind::Double) { real_ = value; }                           // NOLINT
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}                     // NOLINT
    FormatArg(const char* value) : kind_(Kind::Text), text_(value != nullptr ? value : "") {}  // NOLINT
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}                   // NOLINT

    Kind kind() const { return kind_; }
    // Width in bits of the integer type the value came from.
    int bits() const { return bits_; }
    std::int64_t AsSigned() const { return integer_; }
    std::uint64_t AsUnsigned() const { return unsigned_; }
    double AsReal() const { return real_; }
    std::string_view AsText() const { return text_; }

private:
    Kind kind_;
    std::uint8_t bits_ = 64;
    union {
        std::int64_t integer_;
        std::uint64_t unsigned_;
        double real_ = 0.0;
    };
    std::string_view text_;
};

// Appends `format` filled with the arguments.
void FormatToSpan(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
void FormatTo(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    FormatToSpan(out, format, list);
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    std::string out;
    FormatTo(out, format, args...);
    return out;
}

// Appends one value in a format (the text after ":" in a placeholder; empty
// for the default form), as the value's ToString(format) does.
void AppendFormatted(std::string& out, const FormatArg& value, std::string_view format = {});
std::string FormatValue(const FormatArg& value, std::string_view format = {});

}  // namespace Engine
