#pragma once
// Collider pairs that ignore each other: a weapon and its bullets against
// their shooter.
#include <type_traits>

#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"

namespace Core {

class CollidersExtension {
public:
    // When ignoreColliders is not empty, makes physics ignore contacts
    // between every collider of `colliders` and every one of
    // `ignoreColliders` (isIgnore true), or restores them. Both lists hold
    // collider pointers or Refs.
    template <class IgnoreList, class ColliderList>
    static void IgnoreColliders(const IgnoreList& ignoreColliders, const ColliderList& colliders, bool isIgnore) {
        if (std::empty(ignoreColliders)) return;
        for (const auto& collider : colliders)
            for (const auto& ignored : ignoreColliders) {
                Engine::Collider* a = Raw(collider);
                Engine::Collider* b = Raw(ignored);
                // A collider that is gone or switched off has left the
                // physics, and its pairs with it.
                if (a == nullptr || b == nullptr || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
                Engine::Physics::IgnoreCollision(a, b, isIgnore);
            }
    }

private:
    static Engine::Collider* Raw(Engine::Collider* collider) { return collider; }
    template <class T>
    static Engine::Collider* Raw(const Engine::Ref<T>& collider) {
        return collider.Get();
    }
};

}  // namespace Core
