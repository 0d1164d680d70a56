/*
 * Blends a remembered rest rotation with a look-at rotation and writes the result in LateUpdate.
 * Awake must run first, since it captures the rest before LateUpdate overwrites it.
 */
#include "platform/animation/aim_constraint.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/transform.hpp"

namespace Engine {

void AimConstraint::Awake() { restLocalRotation = transform()->localRotation(); }

glm::quat AimConstraint::ConstrainedRotation() const {
    Transform* self = transform();
    const Transform* parent = self->parent();
    const glm::quat rest = parent != nullptr ? parent->rotation() * restLocalRotation : restLocalRotation;
    const Transform* target = source.Get();
    if (target == nullptr) return rest;
    const glm::vec3 towards = target->position() - self->position();
    const float length = glm::length(towards);
    // Written as a negated test so that a NaN length also falls back to the rest rotation.
    if (!(length > 1e-6f)) return rest;
    const glm::vec3 direction = towards / length;
    glm::vec3 up = worldUp;
    // Looking almost along the up axis (within about 0.8 degrees) leaves no usable sideways axis,
    // so +Z stands in as up.
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    // glm's look-at rotation faces -Z; the engine's forward is +Z.
    const glm::quat aim = glm::quatLookAtLH(direction, up);
    const float t = std::clamp(weight, 0.0f, 1.0f);
    return glm::normalize(glm::slerp(rest, aim, t));
}

void AimConstraint::LateUpdate() { transform()->SetRotation(ConstrainedRotation()); }

}  // namespace Engine
