/*
 * Converts colours to and from hexadecimal text, going through one 0 to 255 integer per channel,
 * so a round trip keeps 8 bits of each.
 */
#include "platform/util/color.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Values beyond 0..1 are clamped first, which keeps the result within two hex digits; 0.5 gives
// 127.5 and rounds to 128.
int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void AppendHex(std::string& out, int value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[(value >> 4) & 15];
    out += kDigits[value & 15];
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Color::ToHexRGB() const {
    std::string out;
    AppendHex(out, Channel(r));
    AppendHex(out, Channel(g));
    AppendHex(out, Channel(b));
    return out;
}

std::string Color::ToHexRGBA() const {
    std::string out = ToHexRGB();
    AppendHex(out, Channel(a));
    return out;
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" becomes 1, 128/255, 0 and
    // 1.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]);
        int lo = HexDigit(hex[2 * i + 1]);
        // One bad digit rejects the whole text; no partly read colour is returned.
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Engine
