#pragma once
// The entries of the change animations. TransformInfo: a transform moved by
// an offset in world units: away from where it stands (isEndOffset), or in
// from that offset back to where it stands. ScaleInfo: a transform scaled
// to an absolute local scale (isEndScale), or from that scale back to the
// one it has.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/object/object.hpp"

namespace Engine {
class Transform;
}

namespace Behaviour {

class TransformInfo {
public:
    Engine::Ref<Engine::Transform> transform;
    glm::vec3 offset{0.0f};
    bool isEndOffset = false;

    BOOST_DESCRIBE_CLASS(TransformInfo, (), (transform, offset, isEndOffset), (), ())
};

class ScaleInfo {
public:
    Engine::Ref<Engine::Transform> transform;
    glm::vec3 scale{1.0f};
    bool isEndScale = false;

    BOOST_DESCRIBE_CLASS(ScaleInfo, (), (transform, scale, isEndScale), (), ())
};

}  // namespace Behaviour
