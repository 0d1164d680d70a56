#pragma once
// Color32: a colour of four 8-bit channels. FromColor clamps each channel
// of a Color to 0..1 (NaN reads as 0), scales it by 255 and rounds half to
// even.
#include <cstdint>

#include "platform/util/color.hpp"

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Color32 FromColor(const Color& color);
    friend constexpr bool operator==(const Color32& x, const Color32& y) = default;
};

}  // namespace Engine
