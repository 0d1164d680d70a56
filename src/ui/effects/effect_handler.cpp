#include "ui/effects/effect_handler.hpp"

#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/tween/tween.hpp"

namespace UI {

void EffectHandler::PlayEffect() {
    isPlaying_ = true;
    ++playCount_;
    if (!returnsToPool_ || isLooping) return;
    Engine::Ref<Engine::GameObject> self(gameObject());
    Engine::Tweens::DelayedCall(
        lifetime,
        [self] {
            if (self) Engine::ObjectPool::Despawn(self.Get());
        },
        false)
        ->SetLink(gameObject());
}

void EffectHandler::StopEffect(bool isImmediate, bool isForce) {
    (void)isImmediate;
    if (!canStop && !isForce) return;
    isPlaying_ = false;
}

}  // namespace UI
