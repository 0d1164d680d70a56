#pragma once
// AimConstraint: turns its object so that its forward (+Z) points at the
// source, after the frame's updates (LateUpdate), blended by its weight:
// at 0 the object keeps its own rotation (the local rotation it had when it
// woke, under its parent's current one), at 1 it looks straight at the
// source, and in between the rotation is the spherical blend of the two.
// The weight is clamped to 0..1; without a source, or with the source at
// the object's own position, the object keeps its own rotation.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine {

class Transform;

class AimConstraint : public Behaviour {
public:
    float weight = 1.0f;
    Ref<Transform> source;
    glm::vec3 worldUp{0.0f, 1.0f, 0.0f};

    void Awake() override;
    void LateUpdate() override;

    // The rotation the object has after the frame, as LateUpdate sets it.
    glm::quat ConstrainedRotation() const;

    BOOST_DESCRIBE_CLASS(AimConstraint, (), (weight, source, worldUp), (), ())

private:
    glm::quat restLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
