/*
 * Evaluates Bezier curves as sums of control points weighted by binomial coefficients and powers
 * of t and 1 - t. The two samplers differ in how they step t and in their control points, but both
 * get each position from GetBezierPositionForTime. Nothing is kept between calls.
 */
#include "core/geometry/bezier_curve_helper.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/geometry/vector_utils.hpp"
#include "core/logging/custom_debug.hpp"

namespace Core {
namespace {

// Row n holds n choose 0 to n; the unlisted rest of a row is zero.
constexpr std::array<std::array<int, BezierCurveHelper::kMaxPoints>, BezierCurveHelper::kMaxPoints> kBinomials = {{
    {1},
    {1, 1},
    {1, 2, 1},
    {1, 3, 3, 1},
    {1, 4, 6, 4, 1},
    {1, 5, 10, 10, 5, 1},
    {1, 6, 15, 20, 15, 6, 1},
    {1, 7, 21, 35, 35, 21, 7, 1},
    {1, 8, 28, 56, 70, 56, 28, 8, 1},
    {1, 9, 36, 84, 126, 126, 84, 36, 9, 1},
    {1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1},
    {1, 11, 55, 165, 330, 462, 462, 330, 165, 55, 11, 1},
}};

// This floor keeps the sampling loop finite: a step of 0 or less becomes 0.03, which gives about
// 35 points.
constexpr float kMinStep = 0.03f;
// Lies past 1 so that rounding in the summed t does not lose the end point. A large step can still
// stop short: 0.3 samples last at about 0.9.
constexpr float kStepEnd = 1.05f;

}  // namespace

double BezierCurveHelper::Binomial(int n, int k) {
    if (n < 0 || k < 0 || k > n) return 0.0;
    if (n < kMaxPoints) return kBinomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
    // Beyond the table (longer curves than the game authors): the product form.
    double result = 1.0;
    // Uses the smaller of k and n - k, since both give the same result in fewer turns. Multiplying
    // before dividing keeps each partial result whole: 12 choose 2 goes 1 * 11 / 1 = 11, then 11 *
    // 12 / 2 = 66.
    for (int i = 1; i <= std::min(k, n - k); ++i) result = result * (n - std::min(k, n - k) + i) / i;
    return result;
}

glm::vec3 BezierCurveHelper::GetBezierPositionForTime(float time, std::span<const glm::vec3> bezierPoints) {
    glm::vec3 point(0.0f);
    if (bezierPoints.empty()) return point;
    float t = std::min(time, 1.0f);
    int n = static_cast<int>(bezierPoints.size()) - 1;
    for (int i = 0; i <= n; ++i) {
        // pow(0, 0) is 1, so t = 0 gives exactly the first point and t = 1 the last. Three points
        // at t = 0.5 weigh 0.25, 0.5 and 0.25.
        float weight = static_cast<float>(Binomial(n, i)) * std::pow(1.0f - t, static_cast<float>(n - i)) *
                       std::pow(t, static_cast<float>(i));
        point += weight * bezierPoints[static_cast<std::size_t>(i)];
    }
    return point;
}

std::vector<glm::vec3> BezierCurveHelper::GetPositionsByBezierPoints(std::span<const glm::vec3> bezierPoints,
                                                                     float stepTime) {
    std::vector<glm::vec3> positions;
    float step = stepTime > kMinStep ? stepTime : kMinStep;  // so does a NaN step
    for (float t = 0.0f; t < kStepEnd; t += step) positions.push_back(GetBezierPositionForTime(t, bezierPoints));
    return positions;
}

std::vector<glm::vec3> BezierCurveHelper::RoundLine(const glm::vec3& centerPosition, const glm::vec3& nextPosition,
                                                    const glm::vec3& previousPosition, float roundDistance,
                                                    float roundStep) {
    std::vector<glm::vec3> positions;
    // Written as a negation so that a NaN step is turned away too.
    if (!(roundStep > 0.0f)) {
        // A step of 0 would never reach the end of the curve.
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "BezierCurveHelper.RoundLine: roundStep must be above 0, got " + std::to_string(roundStep));
        return positions;
    }
    glm::vec3 in = VectorUtils::NormalizedOrZero(centerPosition - previousPosition);
    glm::vec3 out = VectorUtils::NormalizedOrZero(nextPosition - centerPosition);
    // The last control is measured back from nextPosition, not from the corner. With previous
    // (0,0,0), center (10,0,0), next (10,0,10) and distance 2, the controls are (8,0,0), (10,0,0)
    // and (10,0,8).
    const glm::vec3 controls[3] = {centerPosition - in * roundDistance, centerPosition,
                                   nextPosition - out * roundDistance};
    for (float t = 0.0f; t <= 1.0f;) {
        positions.push_back(GetBezierPositionForTime(t, controls));
        float next = t + roundStep;
        if (next <= t) break;  // a step too small to move t on
        t = next;
    }
    return positions;
}

}  // namespace Core
