/*
 * Checks EulerToQuaternion against a reference product built from one glm quaternion per axis,
 * comparing each component with no tolerance.
 */
#include "platform/object/transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "platform/util/mathf.hpp"

namespace {

using Engine::EulerToQuaternion;

// The turns about Z, then X, then Y, as quaternions multiplied in full.
glm::quat ThreeTurns(const glm::vec3& degrees) {
    const glm::quat x = glm::angleAxis(degrees.x * Engine::Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(degrees.y * Engine::Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(degrees.z * Engine::Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so z leads. The grouping (y * x) * z matters too: float
    // products round, and another grouping could differ in the last bit.
    return y * x * z;
}

TEST(EulerToQuaternionTest, IsTheProductOfTheTurnsAboutZThenXThenYToTheBit) {
    // Single axes (the other angles zero, of either sign), every quadrant,
    // and mixed turns.
    const glm::vec3 angles[] = {
        {0, 0, 0},         {-0.0f, 0, -0.0f}, {90, 0, 0},      {0, -90, 0},     {0, 0, 180},        {0, -0.0f, 270},
        {360, 0, 0},       {0, 720, 0},       {-45, 0, 0},     {0, 0, -135.5f}, {30, 60, 90},       {-10, 200, 350},
        {89.9f, -0.1f, 5}, {-170, 95, -275},  {1e-30f, 0, 12}, {400, -400, 33}, {12.25f, 0, -0.0f}, {0, 33.3f, 66.6f},
    };
    for (const glm::vec3& a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << ", " << a.y << ", " << a.z);
        const glm::quat got = EulerToQuaternion(a);
        const glm::quat want = ThreeTurns(a);
        for (int i = 0; i < 4; ++i) {
            // A quaternion and its negation are the same rotation but fail here: for {360, 0, 0}
            // the half angle is 180 degrees, so w must be near -1, not 1.
            EXPECT_EQ(got[i], want[i]) << "component " << i;
            // Needed because 0.0f == -0.0f passes the check above.
            EXPECT_EQ(std::signbit(got[i]), std::signbit(want[i])) << "component " << i;
        }
    }
}

}  // namespace
