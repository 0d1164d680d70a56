/*
 * Chooses an overlap query by the collider's run-time type and hands its ownership to the caller.
 * The three casts run in turn and the first that succeeds decides.
 */
#include "combat/physics/overlaper_helper.hpp"

#include "combat/model/box_physics_overlap.hpp"
#include "combat/model/capsule_physics_overlap.hpp"
#include "combat/model/sphere_physics_overlap.hpp"
#include "combat/physics/collider_text.hpp"
#include "core/logging/custom_debug.hpp"
#include "platform/physics/collider.hpp"

namespace CustomOverlaps {

std::unique_ptr<IPhysicsOverlaper> OverlaperHelper::GetPhysicsOverlaper(Engine::Collider* collider) {
    if (auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(collider))
        return std::make_unique<CapsulePhysicsOverlap>(capsule);
    if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(collider))
        return std::make_unique<SpherePhysicsOverlap>(sphere);
    if (auto* box = dynamic_cast<Engine::BoxCollider*>(collider)) return std::make_unique<BoxPhysicsOverlap>(box);
    // A null collider also ends here, since each cast of null gives null. ColliderText returns an
    // empty text for it, so the message then stops after "type ".
    FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("Unknown collider type " +
                                                              Combat::ColliderText(collider));
    return nullptr;
}

}  // namespace CustomOverlaps
