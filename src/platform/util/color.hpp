#pragma once
// Color: a linear RGBA colour of four floats (0..1 each, not clamped), as
// the engine's colour. Content form: {"r": 1, "g": 1, "b": 1, "a": 1}.
#include <boost/describe/class.hpp>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }

    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator*(float k, const Color& x) { return x * k; }
    friend constexpr bool operator==(const Color& x, const Color& y) = default;

    static Color Lerp(const Color& x, const Color& y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return x + (y - x) * t;
    }

    // "RRGGBB" or "RRGGBBAA" (upper-case hexadecimal digits, each channel
    // rounded from 0..1 to 0..255).
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;
    // Parses "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA" (either case).
    static std::optional<Color> FromHex(std::string_view hex);
};
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

}  // namespace Engine
