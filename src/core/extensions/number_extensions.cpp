/*
 * Rounds floats into the int range, formats percent texts and adds up durations in seconds, with
 * no state kept.
 */
#include "core/extensions/number_extensions.hpp"

#include <cmath>
#include <limits>

#include "platform/util/format.hpp"
#include "platform/util/mathf.hpp"

namespace FyrnCommon::Extensions {

bool FloatExtensions::Approximately(float a, float b) { return Engine::Mathf::Approximately(a, b); }

int FloatExtensions::ToInt(float f) {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(f)) return 0;
    const float rounded = std::nearbyint(f);
    // The largest int has no exact float, so this tests against 2^31 with >=; -2^31 is exact and
    // fits an int, so the lower test is strict.
    if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

std::string FloatExtensions::ToPercentString(float factor, bool shouldUseAbsolute) {
    const float percent = shouldUseAbsolute ? factor * 100.0f : (factor - 1.0f) * 100.0f;
    return Engine::Format("{0:0.##}%", percent);
}

std::string IntExtensions::ToPercentString(int value) { return Engine::Format("{0}%", value); }

float TimeExtensions::ToSeconds(const glm::vec3& v) { return v.x * 3600.0f + v.y * 60.0f + v.z; }

// (1, 2, 3, 4) gives 86400 + 7200 + 180 + 4 = 93784.
float TimeExtensions::ToSeconds(const glm::vec4& v) { return v.x * 86400.0f + v.y * 3600.0f + v.z * 60.0f + v.w; }

}  // namespace FyrnCommon::Extensions
