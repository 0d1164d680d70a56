#pragma once
// Scene-object operations of the common library.
#include <glm/vec3.hpp>

#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "platform/object/object_api.hpp"

namespace FyrnCommon::Extensions {

class UnitObjectsExtensions {
public:
    // Sets every object of the list (game objects, as pointers or Refs)
    // active or inactive; destroyed and null entries are skipped.
    template <class Range>
    static void SetActive(const Range& objects, bool active) {
        for (const auto& object : objects) {
            Engine::GameObject* go = Pointer(object);
            if (go != nullptr) go->SetActive(active);
        }
    }

    // Destroys the component's scene object when the component exists.
    static void DestroySceneObject(Engine::Component* component);
    template <class T>
    static void DestroySceneObject(const Engine::Ref<T>& component) {
        DestroySceneObject(static_cast<Engine::Component*>(component.Get()));
    }

    // Sets the local scale to newScale and moves the local position to
    // pivot + (position - pivot) x (newScale.x / old scale.x); the x ratio
    // serves all three axes. With an old x scale of 0 there is no ratio and
    // only the scale is set.
    static void ScaleAround(Engine::Transform* target, const glm::vec3& pivot, const glm::vec3& newScale);

    // Whether the mask has the bit of the object's layer.
    static bool IsInLayerMask(const Engine::GameObject* object, Engine::LayerMask mask);

private:
    static Engine::GameObject* Pointer(Engine::GameObject* go) { return go; }
    static Engine::GameObject* Pointer(const Engine::Ref<Engine::GameObject>& go) { return go.Get(); }
};

}  // namespace FyrnCommon::Extensions
