#include "ui/effects/effect_generation_info.hpp"

#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"

namespace UI {

EffectHandler* EffectGenerationInfo::CreateEffect(std::optional<glm::vec3> position, std::optional<glm::quat> rotation,
                                                  Engine::Transform* parent) const {
    if (!effectTemplate) return nullptr;
    const Engine::GameObject* original = effectTemplate->gameObject();
    Engine::GameObject* copy = nullptr;
    if (position || rotation) {
        copy = Engine::ObjectPool::Spawn(original, position.value_or(original->transform()->position()),
                                         rotation.value_or(original->transform()->rotation()), parent);
    } else {
        copy = Engine::ObjectPool::Spawn(original, parent);
    }
    auto* handler = copy != nullptr ? copy->GetComponent<EffectHandler>() : nullptr;
    if (handler != nullptr) handler->SetReturnsToPool(true);
    return handler;
}

EffectHandler* EffectGenerationInfo::CreateAndPlayEffect(std::optional<glm::vec3> position,
                                                         std::optional<glm::quat> rotation,
                                                         Engine::Transform* parent) const {
    EffectHandler* handler = CreateEffect(position, rotation, parent);
    if (handler != nullptr) handler->PlayEffect();
    return handler;
}

}  // namespace UI
