#include "platform/util/color32.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::uint8_t Channel8(float v) {
    const float clamped = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));
}

}  // namespace

Color32 Color32::FromColor(const Color& color) {
    return {Channel8(color.r), Channel8(color.g), Channel8(color.b), Channel8(color.a)};
}

}  // namespace Engine
