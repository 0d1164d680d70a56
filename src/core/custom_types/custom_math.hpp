#pragma once
// CustomMath: headings about the vertical axis, in degrees: 0 along +z, 90
// along +x; the height is ignored.
#include <cmath>
#include <glm/vec3.hpp>

namespace FyrnCommon::CustomTypes {

class CustomMath {
public:
    static float YAngleBetweenPoints(glm::vec3 begin, glm::vec3 end) {
        return std::atan2(end.x - begin.x, end.z - begin.z) * 57.29578f;
    }
    static float YAngle(glm::vec3 point) { return std::atan2(point.x, point.z) * 57.29578f; }
};

}  // namespace FyrnCommon::CustomTypes
