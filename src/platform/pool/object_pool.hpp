#pragma once
// ObjectPool: reuses copies of templates instead of making and destroying
// them. This is its first form, with what the units need: one pool per
// template, Spawn and Despawn. Capacity, preloading, the despawn notice and
// the screen-bounds check come with the pool's own work.
//
// Spawn takes a parked copy of the template when there is one (it is
// re-parented, placed and activated again; its components keep their state,
// so pooled users reset what they need), else instantiates a new one.
// Despawn deactivates a copy and parks it where it is (so despawning never
// changes a hierarchy, also while it is being destroyed) for the next Spawn
// of its template; an object that no pool made is destroyed. Copies
// destroyed with their parent or their scene simply drop out of the pool.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/game_object.hpp"

namespace Engine {

class ObjectPool {
public:
    // A copy under `parent` at the template's local placement (at the scene
    // root when parent is null); null for a null template.
    static GameObject* Spawn(const GameObject* original, Transform* parent);
    // A copy at a world pose, optionally under a parent.
    static GameObject* Spawn(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent = nullptr);
    // The component of a copy of the template's root that matches a
    // component on that root; null when the template is null.
    template <class T>
    static T* Spawn(const T* original, Transform* parent) {
        if (original == nullptr) return nullptr;
        GameObject* copy = Spawn(original->gameObject(), parent);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    static void Despawn(GameObject* instance);
    // True while the object is a pooled copy that is spawned.
    static bool IsSpawned(const GameObject* instance);
    // Parked copies of the template.
    static int ParkedCount(const GameObject* original);

    static void Reset();
};

}  // namespace Engine
