/*
 * Caches the world-to-local matrix on Awake and on each Update, and accepts a target only when its
 * position passes a square-pyramid test against that matrix and the base test agrees.
 */
#include "combat/attacks/flame_attack_component.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>

#include "platform/object/transform.hpp"
#include "units/base_object.hpp"

namespace Weapons::Componets {

void FlameAttackComponent::Awake() {
    BaseAttackComponent::Awake();
    RebuildFrustum();
}

void FlameAttackComponent::RebuildFrustum() { frustumMatrix = transform()->worldToLocalMatrix(); }

bool FlameAttackComponent::IsPointInFrustum(const glm::vec3& point) const {
    const glm::vec4 local = frustumMatrix * glm::vec4(point, 1.0f);
    const float depth = local.z;
    // Written as a negated range so that a NaN depth is refused too.
    if (!(depth >= kNearClip && depth <= kFarClip)) return false;
    // The cross-section is square and widens with depth: at depth 10, half is 10 * tan(30
    // degrees), about 5.77.
    const float half = depth * std::tan(glm::radians(kFov * 0.5f));
    return std::abs(local.x) <= half && std::abs(local.y) <= half;
}

bool FlameAttackComponent::CanFireToUnit(Units::BaseObject* target) const {
    if (target == nullptr) return false;
    return IsPointInFrustum(target->Position()) && BaseAttackComponent::CanFireToUnit(target);
}

}  // namespace Weapons::Componets
