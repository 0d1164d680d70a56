#pragma once
// GlobalTransformInfo: the world-space snapshot of a transform: world
// position, world rotation and local scale.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/transform.hpp"

namespace Optimisation {

struct GlobalTransformInfo {
    glm::vec3 position{0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{0.0f};

    GlobalTransformInfo() = default;
    explicit GlobalTransformInfo(const Engine::Transform& transform)
        : position(transform.position()), rotation(transform.rotation()), localScale(transform.localScale()) {}
};
BOOST_DESCRIBE_STRUCT(GlobalTransformInfo, (), (position, rotation, localScale))

}  // namespace Optimisation
