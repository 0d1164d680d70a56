#pragma once
// Creating, copying, destroying and finding objects.
//
// Instantiate copies an object (or a template) with its whole subtree: every
// component is made anew and given the original's serialized fields, and
// references that point into the copied tree are redirected into the copy.
// The copy is named after the original followed by "(Clone)".
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/object/game_object.hpp"

namespace Engine {

namespace detail {
// A detached copy of the tree (no lifecycle); the remap tells where each
// original object went.
std::unique_ptr<GameObject> CloneDetached(const GameObject& original, ObjectRemap& remap);
GameObject* InstantiateObject(const GameObject& original, Transform* parent, bool worldPositionStays,
                              const glm::vec3* position, const glm::quat* rotation, ObjectRemap& remap);

template <class T>
T* Corresponding(const T& original, GameObject* copyRoot, const ObjectRemap& remap) {
    if constexpr (std::is_same_v<T, GameObject>)
        return copyRoot;
    else
        return dynamic_cast<T*>(remap.Find(&original));
}

template <class T>
const GameObject& RootOf(const T& original) {
    if constexpr (std::is_same_v<T, GameObject>)
        return original;
    else
        return *original.gameObject();
}

// Copies the tree of the original's object and returns the copy's part that
// corresponds to the original.
template <class T>
T* InstantiateAs(const T* original, Transform* parent, bool worldPositionStays, const glm::vec3* position,
                 const glm::quat* rotation) {
    if (original == nullptr) return nullptr;
    ObjectRemap remap;
    GameObject* root = InstantiateObject(RootOf(*original), parent, worldPositionStays, position, rotation, remap);
    return root == nullptr ? nullptr : Corresponding(*original, root, remap);
}
}  // namespace detail

// A copy at the root of the active scene, keeping the original's pose.
template <class T>
T* Instantiate(const T* original) {
    return detail::InstantiateAs(original, nullptr, false, nullptr, nullptr);
}

// A copy under a parent; its pose is the original's local pose under the
// parent, or its world pose when instantiateInWorldSpace is set.
template <class T>
T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace = false) {
    return detail::InstantiateAs(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

// A copy at a world pose, optionally under a parent.
template <class T>
T* Instantiate(const T* original, const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr) {
    return detail::InstantiateAs(original, parent, true, &position, &rotation);
}

// Destroys a game object (with its subtree) or a component at the end of
// the frame, or after `delay` seconds of game time.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once.
void DestroyImmediate(Object* object);

// The first component of type T on an active object of the loaded scenes
// (scenes in load order, each depth first), or null.
template <class T>
T* FindFirstObjectByType();
template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive = false);

namespace detail {
// Visits every object of every loaded scene, depth first; stops when the
// visitor returns true.
void VisitLoadedObjects(const std::function<bool(GameObject&)>& visitor);
}  // namespace detail

template <class T>
T* FindFirstObjectByType() {
    T* found = nullptr;
    detail::VisitLoadedObjects([&](GameObject& go) {
        if (!go.activeInHierarchy()) return false;
        found = go.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive) {
    std::vector<T*> out;
    detail::VisitLoadedObjects([&](GameObject& go) {
        if (includeInactive || go.activeInHierarchy()) go.GetComponents(out);
        return false;
    });
    return out;
}

}  // namespace Engine
