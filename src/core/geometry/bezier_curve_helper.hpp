#pragma once
// Bezier curves of up to 12 control points (flying rewards and coins, the
// boomerang's flight, rounded corners of drawn lines).
#include <array>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Core {

class BezierCurveHelper {
public:
    static constexpr int kMaxPoints = 12;

    // n choose k for n from 0 to 11 (the rows of the binomial table); 0 for a
    // k outside 0..n. Larger n are computed.
    static double Binomial(int n, int k);

    // The curve's point at t = min(time, 1): the sum over i of
    // (n choose i) (1 - t)^(n - i) t^i P_i, n = count - 1; zero for no points.
    static glm::vec3 GetBezierPositionForTime(float time, std::span<const glm::vec3> bezierPoints);
    // The curve's points at t = 0, s, 2s, ... (t summed in single precision)
    // while t < 1.05, with s = max(stepTime, 0.03); t above 1 gives the end point.
    static std::vector<glm::vec3> GetPositionsByBezierPoints(std::span<const glm::vec3> bezierPoints, float stepTime);
    // A rounded corner at centerPosition: the quadratic curve of
    // centerPosition - a d, centerPosition and nextPosition - b d (a and b
    // the directions into and out of the corner, d = roundDistance),
    // sampled at t = 0, roundStep, ... while t <= 1. A roundStep that is not
    // above 0 gives no points.
    static std::vector<glm::vec3> RoundLine(const glm::vec3& centerPosition, const glm::vec3& nextPosition,
                                            const glm::vec3& previousPosition, float roundDistance, float roundStep);
};

}  // namespace Core
