#include "combat/object_in_parts.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Combat {

void ObjectInParts::Break(Engine::Transform* mainPartRoot) {
    if (isBroken_) return;
    isBroken_ = true;
    transform()->SetParent(nullptr, true);
    for (const Engine::Ref<Engine::Transform>& part : mainParts)
        if (Engine::Transform* t = part.Get(); t != nullptr && mainPartRoot != nullptr)
            t->SetParent(mainPartRoot, true);
    for (Engine::Rigidbody* body : gameObject()->GetComponentsInChildren<Engine::Rigidbody>()) {
        body->isKinematic = false;
        body->AddForce(breakForce, Engine::ForceMode::VelocityChange);
    }
    Engine::Destroy(gameObject(), destroyDelay);
}

}  // namespace Combat
