/*
 * Helpers that accept null and destroy a component's object, rescale a transform around a pivot,
 * or test an object's layer.
 */
#include "core/extensions/unit_objects_extensions.hpp"

namespace FyrnCommon::Extensions {

void UnitObjectsExtensions::DestroySceneObject(Engine::Component* component) {
    if (component != nullptr) Engine::Destroy(component->gameObject());
}

void UnitObjectsExtensions::ScaleAround(Engine::Transform* target, const glm::vec3& pivot, const glm::vec3& newScale) {
    if (target == nullptr) return;
    // Read before SetLocalScale replaces it.
    const float oldScaleX = target->localScale().x;
    const glm::vec3 position = target->localPosition();
    target->SetLocalScale(newScale);
    if (oldScaleX == 0.0f) return;
    // With pivot x 2, position x 6 and scale x going from 1 to 0.5, the offset 4 becomes 2 and the
    // new x is 4.
    target->SetLocalPosition(pivot + (position - pivot) * (newScale.x / oldScaleX));
}

bool UnitObjectsExtensions::IsInLayerMask(const Engine::GameObject* object, Engine::LayerMask mask) {
    return object != nullptr && mask.Contains(object->layer());
}

}  // namespace FyrnCommon::Extensions
