#pragma once
// The game's horizontal-plane, four-way direction and rounding helpers.
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

namespace Helper {

enum class Direction { None = 0, Backwards = 1, SidewaysLeft = 2, Forward = 3, SidewaysRight = 4 };
BOOST_DESCRIBE_ENUM(Direction, None, Backwards, SidewaysLeft, Forward, SidewaysRight)

}  // namespace Helper

namespace Helper::Extensions {

// The distance in the horizontal plane: sqrt(dx^2 + dz^2).
float GetXZDistance(const glm::vec3& from, const glm::vec3& to);
// (to.x - from.x, 0, to.z - from.z).
glm::vec3 GetXZDirection(const glm::vec3& from, const glm::vec3& to);
// floor((angle + 315) / 90), less 4 when 5 or more: -45 (included) to 45
// Forward, 45 to 135 SidewaysRight, 135 to 225 Backwards, 225 to 315
// SidewaysLeft, 315 to 405 Forward; meant for angles from -225 to 405.
Direction GetDirection(float angle);
// Backwards 180, SidewaysLeft 90, Forward 0, SidewaysRight 270, else 0.
float GetDirectionAngle(Direction direction);
// (n / 5, plus 1 when n mod 5 is above 2) x 5, truncating toward zero:
// 12 gives 10, 13 gives 15, -13 gives -10.
int RoundToNearestFive(int n);

}  // namespace Helper::Extensions
