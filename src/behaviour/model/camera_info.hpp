#pragma once
// CameraInfo: where a preview studio's camera stands and its lens: local
// position and Euler angles (degrees), orthographic with its half height or
// perspective with its vertical field of view (degrees).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace Behaviour {

struct CameraInfo {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    bool isOrthographic = false;
    float orthographicSize = 1.0f;
    float fieldOfView = 30.0f;
};
BOOST_DESCRIBE_STRUCT(CameraInfo, (), (position, rotation, isOrthographic, orthographicSize, fieldOfView))

}  // namespace Behaviour
