/*
 * Chooses a raycaster by the collider's run-time type and hands its ownership to the caller. The
 * raycasters read the collider's sizes while being built, so the collider must already have its
 * shape and scale.
 */
#include "combat/physics/raycaster_helper.hpp"

#include "combat/physics/box_physics_raycaster.hpp"
#include "combat/physics/capsule_physics_raycaster.hpp"
#include "combat/physics/collider_text.hpp"
#include "combat/physics/sphere_physics_raycaster.hpp"
#include "core/logging/custom_debug.hpp"

namespace CustomRaycasts {

std::unique_ptr<IPhysicsRaycaster> RaycasterHelper::GetPhysicsRaycaster(Engine::Collider* collider) {
    if (auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(collider))
        return std::make_unique<CapsulePhysicsRaycaster>(capsule);
    if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(collider))
        return std::make_unique<SpherePhysicsRaycaster>(sphere);
    if (auto* box = dynamic_cast<Engine::BoxCollider*>(collider)) return std::make_unique<BoxPhysicsRaycaster>(box);
    // Null fails the three casts too and is logged here; its text is empty, so the line names no
    // collider.
    FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("Unknown collider type " +
                                                              Combat::ColliderText(collider));
    return nullptr;
}

}  // namespace CustomRaycasts
