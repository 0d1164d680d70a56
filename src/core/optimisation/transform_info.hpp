#pragma once
// TransformInfo: a transform's placement under its parent: the parent and
// the local position, rotation and scale.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace Optimisation {

struct TransformInfo {
    Engine::Ref<Engine::Transform> parent;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    TransformInfo() = default;
    explicit TransformInfo(const Engine::Transform& transform)
        : parent(transform.parent()),
          localPosition(transform.localPosition()),
          localRotation(transform.localRotation()),
          localScale(transform.localScale()) {}
};
BOOST_DESCRIBE_STRUCT(TransformInfo, (), (parent, localPosition, localRotation, localScale))

}  // namespace Optimisation
