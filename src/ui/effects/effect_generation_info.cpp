/*
 * Turns a record of settings into an effect in the world. CreateEffect works out placement and
 * parent from the call's arguments, the record and the template, then takes a copy from the pool
 * or instantiates one. The play methods hand that copy to Start, which stops and clears it, then
 * plays it at once or through a delayed call. The record itself is not changed, so one record can
 * make many effects, and a null from CreateEffect passes through Start to the caller.
 */
#include "ui/effects/effect_generation_info.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/mathf.hpp"

namespace UI {

EffectHandler* EffectGenerationInfo::CreateEffect(std::optional<glm::vec3> position, std::optional<glm::quat> rotation,
                                                  Engine::Transform* parentOverride) const {
    const EffectHandler* original = effect.Get();
    if (original == nullptr) return nullptr;
    const Engine::Transform& shape = *original->transform();
    Engine::Transform* parentTransform = parent.Get();
    // With the parent at (10, 0, 0), unrotated and unscaled, a template at (1, 2, 0) gives (11, 2,
    // 0). This uses the record's parent even when parentOverride is given, so an override changes
    // what the copy hangs under, not where it is placed.
    glm::vec3 at =
        position ? *position
                 : (parentTransform != nullptr ? parentTransform->TransformPoint(shape.position()) : shape.position());
    glm::quat turn =
        rotation ? *rotation
                 : (parentTransform != nullptr ? parentTransform->rotation() * shape.rotation() : shape.rotation());
    Engine::Transform* spawnParent = parentOverride != nullptr ? parentOverride
                                     : isNeedSetItsParent      ? parentTransform
                                                               : nullptr;
    EffectHandler* handler = nullptr;
    if (isFromPool) {
        bool screenOnly = original->ShouldSpawnOnlyInScreenBounds();
        handler = spawnParent == nullptr ? Engine::ObjectPool::Spawn(original, at, turn, nullptr, screenOnly)
                                         : Engine::ObjectPool::Spawn(original, spawnParent, screenOnly);
        // The pool is looked up by the template's object, not by the new copy. A capacity of 0
        // leaves the pool's own settings alone.
        if (original->PoolCapacity() > 0) {
            if (Engine::GameObjectPool* pool = Engine::ObjectPool::FindPool(original->gameObject())) {
                pool->recycle = true;
                pool->capacity = original->PoolCapacity();
            }
        }
    } else {
        handler = Engine::Instantiate(original, at, turn, spawnParent);
    }
    if (handler == nullptr) return nullptr;
    if (shouldSetCollisionPlane)
        for (const auto& system : handler->ParticleSystems())
            if (system) system->collision.AddPlane(collisionPlane.Get());
    // Set before Start runs, because the unforced stops there obey this flag.
    handler->SetCanStop(canStop);
    return handler;
}

EffectHandler* EffectGenerationInfo::CreateAndPlayEffect(std::optional<glm::vec3> position,
                                                         std::optional<glm::quat> rotation,
                                                         Engine::Transform* parentOverride) const {
    if (isLoop) return CreateAndPlayLoopingEffect(loopAll, position, rotation, parentOverride);
    return CreateAndPlayEffectNonLooping(position, rotation, parentOverride);
}

EffectHandler* EffectGenerationInfo::CreateAndPlayLoopingEffect(bool isAllLoop, std::optional<glm::vec3> position,
                                                                std::optional<glm::quat> rotation,
                                                                Engine::Transform* parentOverride) const {
    // No removal is scheduled on this path, whatever isAllLoop is: the caller has to end the
    // effect.
    return Start(CreateEffect(position, rotation, parentOverride), true, isAllLoop);
}

EffectHandler* EffectGenerationInfo::CreateAndPlayEffectNonLooping(std::optional<glm::vec3> position,
                                                                   std::optional<glm::quat> rotation,
                                                                   Engine::Transform* parentOverride) const {
    return Start(CreateEffect(position, rotation, parentOverride), false, false);
}

EffectHandler* EffectGenerationInfo::Start(EffectHandler* handler, bool looping, bool isAllLoop) const {
    if (handler == nullptr) return nullptr;
    handler->StopEffect(false, false);
    handler->Clear();
    bool storeInPool = isStoreInPool;
    // The delayed call can outlive both the effect and this record. It therefore holds a Ref that
    // is tested again before playing, and a copy of isStoreInPool instead of this.
    Engine::Ref<EffectHandler> self(handler);
    auto play = [self, looping, isAllLoop, storeInPool] {
        EffectHandler* h = self.Get();
        if (h == nullptr) return;
        if (looping)
            h->PlayLoopingEffect(isAllLoop);
        else
            h->PlayEffect(true, storeInPool);
    };
    if (Engine::Mathf::Approximately(delay, 0.0f)) {
        play();
        return handler;
    }
    Engine::TweenPtr call = Engine::Tweens::DelayedCall(
        delay,
        [self, play] {
            // A stop that was not immediate leaves the flag false, so it does not hold back the
            // delayed start.
            if (self && !self->IsStoppedImmediately()) play();
        },
        true);
    call->SetLink(handler->gameObject());
    handler->SetDelayTween(call);
    return handler;
}

}  // namespace UI
