/*
 * Turns the stored settings into one physics query; the start point goes through the caster's
 * transform, while radius and distance are passed as they stand, without its scale.
 */
#include "core/geometry/sphere_cast_info.hpp"

#include "platform/object/transform.hpp"
#include "platform/physics/physics.hpp"

namespace Core {

bool SphereCastInfo::RaycastToObstacle(const Engine::Transform& transform, Engine::RaycastHit& hit,
                                       Engine::QueryTriggerInteraction triggers) const {
    return Engine::Physics::SphereCast(transform.TransformPoint(raycastLocalPosition), sphereCastRadius,
                                       transform.forward(), hit, raycastDistance, raycastMask.value(), triggers);
}

}  // namespace Core
