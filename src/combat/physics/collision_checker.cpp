/*
 * Switches the listed colliders, passing over references that are empty.
 */
#include "combat/physics/collision_checker.hpp"

void CollisionChecker::SetEnabled(bool isOn) {
    for (const Engine::Ref<Engine::Collider>& collider : colliders)
        if (collider) collider->SetEnabled(isOn);
}
