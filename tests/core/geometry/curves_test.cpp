// Bezier curves, rounded corners and walking a polyline by time.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <vector>

#include "core/geometry/bezier_curve_helper.hpp"
#include "core/geometry/path_helper.hpp"
#include "core/geometry/vector_utils.hpp"
#include "fixtures/platform_test.hpp"

namespace {

using Core::BezierCurveHelper;
using Core::PathHelper;
using Points = std::vector<glm::vec3>;

// Compares each component with a small tolerance; the label names the table row in a failure.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << label;
}

TEST(BezierCurve, BinomialTableRowsMatchTheCurveDegrees) {
    // Row 11 holds the weights for a curve of twelve points, since the degree is one less than the
    // number of points. The row is symmetric and adds up to 2048, which is 2 to the power 11.
    const int row11[] = {1, 11, 55, 165, 330, 462, 462, 330, 165, 55, 11, 1};
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(BezierCurveHelper::Binomial(11, k), row11[k]) << k;
    EXPECT_EQ(BezierCurveHelper::Binomial(0, 0), 1.0);
    EXPECT_EQ(BezierCurveHelper::Binomial(4, 2), 6.0);
    // Choosing more than there are gives 0.
    EXPECT_EQ(BezierCurveHelper::Binomial(4, 5), 0.0);
    EXPECT_EQ(BezierCurveHelper::Binomial(13, 6), 1716.0);  // beyond the table: computed
}

// Time is limited at the top but not at the bottom. The middle of the cubic has the weights 1/8,
// 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8 + 3/8 = 0.75.
TEST(BezierCurve, PositionForTime) {
    struct Case {
        const char* label;
        Points points;
        float time;
        glm::vec3 expected;
    };
    // With equal points the result is that point times the sum of the weights, so one wrong weight
    // moves it away.
    const Points twelve(12, glm::vec3(1.0f, 2.0f, 3.0f));
    const Case cases[] = {
        {"no points give zero", {}, 0.5f, {0, 0, 0}},
        {"one point is the curve", {{4, 5, 6}}, 0.3f, {4, 5, 6}},
        {"two points: straight interpolation", {{0, 0, 0}, {4, 8, 0}}, 0.25f, {1, 2, 0}},
        {"time above 1 gives the last point", {{0, 0, 0}, {4, 8, 0}}, 1.7f, {4, 8, 0}},
        {"time below 0 extrapolates", {{0, 0, 0}, {1, 0, 0}}, -1.0f, {-1, 0, 0}},
        {"quadratic at the middle", {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 0.5f, {1, 1, 0}},
        {"cubic at the middle", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 0.5f, {0.5f, 0.75f, 0}},
        {"cubic at the start", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 0.0f, {0, 0, 0}},
        {"twelve equal points (the weights sum to 1)", twelve, 0.3f, {1, 2, 3}},
    };
    for (const Case& c : cases)
        ExpectNear(BezierCurveHelper::GetBezierPositionForTime(c.time, c.points), c.expected, c.label);
}

// Samples are taken at 0, step, 2 * step and so on while the time is below 1.05; the margin lets a
// sample at 1 through despite rounding. A step of zero or less is replaced by 0.03. Its last
// sample lies a little above 1 and gives the end point, hence 10, while a step of 2 leaves only
// the start.
TEST(BezierCurve, PositionsByStep) {
    const Points line = {{0, 0, 0}, {10, 0, 0}};
    struct Case {
        float step;
        std::size_t count;
        float lastX;
    };
    const Case cases[] = {
        {0.25f, 5, 10.0f},                    // 0, 0.25, 0.5, 0.75, 1
        {0.5f, 3, 10.0f},   {0.3f, 4, 9.0f},  // 0.9 is below 1.05, 1.2 is not: the end point is never sampled
        {0.0f, 36, 10.0f},                    // steps of 0.03, summed in single precision up to 1.0499995
        {-1.0f, 36, 10.0f}, {2.0f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        Points positions = BezierCurveHelper::GetPositionsByBezierPoints(line, c.step);
        ASSERT_EQ(positions.size(), c.count) << c.step;
        EXPECT_EQ(positions.front(), glm::vec3(0.0f)) << c.step;
        EXPECT_NEAR(positions.back().x, c.lastX, 1e-4f) << c.step;
    }
}

// The platform fixture is needed here because the test counts logged errors.
class RoundLineTest : public Testing::PlatformTest {};

TEST_F(RoundLineTest, RoundsTheCornerBetweenItsThreeControlPoints) {
    // The arguments are the corner, the next point and the previous point. The directions are +x
    // in and +z out, so the control points are (-1, 0, 0), the corner itself and (0, 0, 1). At
    // time 0.5 their weights are 0.25, 0.5 and 0.25, which gives (-0.25, 0, 0.25).
    Points corner = BezierCurveHelper::RoundLine({0, 0, 0}, {0, 0, 2}, {-2, 0, 0}, 1.0f, 0.5f);
    ASSERT_EQ(corner.size(), 3u);
    ExpectNear(corner[0], {-1, 0, 0}, "centre less the incoming direction");
    ExpectNear(corner[1], {-0.25f, 0, 0.25f}, "middle");
    ExpectNear(corner[2], {0, 0, 1}, "next point less the outgoing direction");

    // No incoming direction: the first control point is the centre itself.
    Points flat = BezierCurveHelper::RoundLine({0, 0, 0}, {0, 0, 2}, {0, 0, 0}, 1.0f, 0.5f);
    ASSERT_EQ(flat.size(), 3u);
    ExpectNear(flat[0], {0, 0, 0}, "no incoming direction");

    // A zero step is refused with an empty result and one error, unlike the sampling by step
    // above, which puts in a step of its own.
    EXPECT_TRUE(BezierCurveHelper::RoundLine({0, 0, 0}, {0, 0, 2}, {-2, 0, 0}, 1.0f, 0.0f).empty());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

// The distance walked is time * speed, and the index names the point at the end of the segment
// reached. At speed 2 for one second, the first segment uses up 1 of the 2 units and the rest
// leads to x = 2 in the second, so the index is 2. With no points the index is 0 as well, so it
// must not be used on an empty list.
TEST(PathHelper, PositionByTime) {
    const Points path = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    struct Case {
        const char* label;
        Points positions;
        float time, speed;
        glm::vec3 expected;
        int index;
    };
    const Case cases[] = {
        {"time 0: the first point", path, 0.0f, 5.0f, {0, 0, 0}, 0},
        {"negative time: the first point", path, -1.0f, 5.0f, {0, 0, 0}, 0},
        {"inside the first segment", path, 0.5f, 1.0f, {0.5f, 0, 0}, 1},
        {"the end of a segment belongs to it", path, 1.0f, 1.0f, {1, 0, 0}, 1},
        {"speed 2 for 1 s", path, 1.0f, 2.0f, {2, 0, 0}, 2},
        {"beyond the end: the last point", path, 10.0f, 1.0f, {3, 0, 0}, 2},
        {"a zero-length segment is walked past", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 0.5f, 1.0f, {0.5f, 0, 0}, 2},
        {"one point", {{7, 0, 0}}, 1.0f, 1.0f, {7, 0, 0}, 0},
        {"no points", {}, 1.0f, 1.0f, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        // No row expects -1, so a call that leaves the index unset fails.
        int index = -1;
        ExpectNear(PathHelper::PositionByTime(c.positions, c.time, c.speed, index), c.expected, c.label);
        EXPECT_EQ(index, c.index) << c.label;
    }
    EXPECT_FLOAT_EQ(PathHelper::AllPositionDistance(path), 3.0f);
    EXPECT_FLOAT_EQ(PathHelper::AllPositionDistance(Points{}), 0.0f);
}

TEST(VectorUtils, PointInOABBIsStrictlyInside) {
    // The size is the full edge length, so the box spans 0 to 2 on each axis. Read as half lengths
    // it would span -1 to 3, and the points on the faces would wrongly count as inside.
    const glm::vec3 center(1, 1, 1), size(2, 2, 2);
    EXPECT_TRUE(Core::VectorUtils::PointInOABB(center, size, {1.5f, 0.5f, 1.9f}));
    EXPECT_FALSE(Core::VectorUtils::PointInOABB(center, size, {2.0f, 1.0f, 1.0f}));  // on a face
    EXPECT_FALSE(Core::VectorUtils::PointInOABB(center, size, {0.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(Core::VectorUtils::PointInOABB(center, size, {1.0f, 3.5f, 1.0f}));
}

}  // namespace
