/*
 * Works out layer numbers and writes layers and transforms onto scene objects, holding no state
 * between calls and leaving everything as it is when a target or transform is null.
 */
#include "core/extensions/game_object_extensions.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/object/transform.hpp"

namespace Helper::Extensions {

int ToLayer(Engine::LayerMask mask) {
    const int value = mask.value();
    if (value <= 0) return 31;
    int layer = 0;
    // Bit 31 needs no test, because a mask holding it is negative and has already returned; a mask
    // of 10 (bits 1 and 3) gives 3.
    for (int bit = 0; bit < 31; ++bit)
        if ((value & (1 << bit)) != 0) layer = bit;
    return layer;
}

void ChangeLayer(Engine::GameObject* target, int newLayer, bool isChangeChildrens,
                 const std::function<bool(Engine::GameObject&)>& predicate) {
    if (target == nullptr) return;
    if (!predicate || predicate(*target)) target->SetLayer(newLayer);
    if (!isChangeChildrens) return;
    for (Engine::Transform* child : target->GetComponentsInChildren<Engine::Transform>()) {
        Engine::GameObject* go = child->gameObject();
        // The target was handled above, so skipping it here keeps the predicate from running on it
        // twice.
        if (go == target) continue;
        if (!predicate || predicate(*go)) go->SetLayer(newLayer);
    }
}

void CopyFrom(Engine::Transform* transform, const Engine::Transform* source) {
    if (transform == nullptr || source == nullptr) return;
    transform->SetPositionAndRotation(source->position(), source->rotation());
    transform->SetLocalScale(source->localScale());
}

}  // namespace Helper::Extensions
