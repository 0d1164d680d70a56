/*
 * Drives a set of particle systems and trails as one effect. Playing, stopping and pausing work on
 * lists that Cache builds once from the configured ones. A one-shot play with removal ends in
 * ScheduleRemoval, which keeps one tween for the return to the pool and another for destruction; a
 * third tween, handed in from outside, holds a delayed start. Destroy settles all three before the
 * object goes, pausing and resuming act on them along with the systems, and OnDestroy kills them.
 */
#include "ui/effects/effect_handler.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"

namespace UI {
namespace {

// A Ref can lose its target after the list was built, so each one is resolved again on every pass
// and skipped when null.
template <class T, class F>
void Each(const std::vector<Engine::Ref<T>>& list, F f) {
    for (const Engine::Ref<T>& item : list)
        if (T* p = item.Get()) f(*p);
}

}  // namespace

void EffectHandler::Cache() {
    // A separate flag marks the lists as built, since an effect without systems or trails would
    // otherwise be scanned again on every call. Later edits to the configured lists are not seen
    // until the flag is cleared.
    if (cached) return;
    cached = true;
    for (const auto& s : particleSystems)
        if (s) cachedSystems.push_back(s);
    for (const auto& t : trailsRenderer)
        if (t) cachedTrails.push_back(t);
}

const std::vector<Engine::Ref<Engine::ParticleSystem>>& EffectHandler::ParticleSystems() {
    Cache();
    return cachedSystems;
}

const std::vector<Engine::Ref<Engine::TrailRenderer>>& EffectHandler::TrailsRenderers() {
    Cache();
    return cachedTrails;
}

void EffectHandler::StopEffect(bool isImmediate, bool isForce) {
    if (!isForce && !canStop) return;
    Cache();
    auto behavior = isImmediate ? Engine::ParticleSystemStopBehavior::StopEmittingAndClear
                                : Engine::ParticleSystemStopBehavior::StopEmitting;
    Each(cachedSystems, [&](Engine::ParticleSystem& s) { s.Stop(true, behavior); });
    // The delayed start reads this flag: an immediate stop during the delay cancels the start, and
    // both play methods set it back to false.
    isStoppedImmediately = isImmediate;
    Each(cachedTrails, [](Engine::TrailRenderer& t) { t.emitting = false; });
}

void EffectHandler::Clear() {
    StopEffect(false, false);
    Each(cachedSystems, [](Engine::ParticleSystem& s) { s.Clear(true); });
    Each(cachedTrails, [](Engine::TrailRenderer& t) { t.Clear(); });
}

void EffectHandler::PlayLoopingEffect(bool isNeedLoop) {
    Cache();
    isStoppedImmediately = false;
    isLooping = isNeedLoop;
    Each(cachedSystems, [&](Engine::ParticleSystem& s) {
        s.Play(true);
        s.main.loop = isNeedLoop;
    });
    Each(cachedTrails, [](Engine::TrailRenderer& t) { t.emitting = true; });
}

void EffectHandler::PlayEffect(bool isNeedDestroy, bool isNeedStoreInPool) {
    Cache();
    isPlayingWithPoolingStore = isNeedStoreInPool;
    isStoppedImmediately = false;
    Each(cachedSystems, [](Engine::ParticleSystem& s) { s.Play(true); });
    Each(cachedTrails, [](Engine::TrailRenderer& t) { t.emitting = true; });
    if (!isNeedDestroy) return;
    if (isNeedStoreInPool)
        ScheduleRemoval(returnToPoolTween, true);
    else
        ScheduleRemoval(destroyTween, false);
}

void EffectHandler::ScheduleRemoval(Engine::TweenPtr& slot, bool toPool) {
    // The kept tween is reused while it is active. Restart takes no delay, so a changed
    // destroyDelay counts only when a new call is made. With a delay of 3, a replay at second 2
    // moves the removal from second 3 to second 5.
    if (slot && slot->IsActive()) {
        slot->Restart();
        return;
    }
    // The callback may run after the handler is gone, so it holds a Ref and not this.
    Engine::Ref<EffectHandler> self(this);
    slot = Engine::Tweens::DelayedCall(
        destroyDelay,
        [self, toPool] {
            EffectHandler* handler = self.Get();
            if (handler == nullptr) return;
            // This call is the removal itself: only the delayed start is left.
            if (handler->delayTween) handler->delayTween->Kill();
            handler->delayTween.reset();
            if (toPool)
                Engine::ObjectPool::Despawn(handler->gameObject());
            else
                Engine::Destroy(handler->gameObject());
        },
        true);
    // Without SetAutoKill(false) the tween would not survive its completion, and a reused copy
    // could not restart it.
    slot->SetLink(gameObject()).SetAutoKill(false);
}

void EffectHandler::StopPendingRemoval() {
    // Removal tweens are completed, not killed, so that they stay active for the next Restart. The
    // delayed start belongs to a single use and is killed and dropped.
    for (Engine::TweenPtr* slot : {&returnToPoolTween, &destroyTween})
        if (*slot && (*slot)->IsActive() && !(*slot)->IsComplete()) (*slot)->Complete(false);
    if (delayTween) delayTween->Kill();
    delayTween.reset();
}

void EffectHandler::Destroy() {
    // Has to come before the despawn: a pooled copy lives on, and a tween left running would act
    // on its next use.
    StopPendingRemoval();
    if (isPlayingWithPoolingStore)
        Engine::ObjectPool::Despawn(gameObject());
    else
        Engine::Destroy(gameObject());
}

void EffectHandler::PauseEffect() {
    for (Engine::TweenPtr* slot : {&returnToPoolTween, &destroyTween, &delayTween})
        if (*slot) (*slot)->Pause();
    Cache();
    // Only playing systems are paused, so a repeated pause changes nothing for them. Children are
    // left out, and a child system is paused only if it is listed itself.
    Each(cachedSystems, [](Engine::ParticleSystem& s) {
        if (s.isPlaying()) s.Pause(false);
    });
}

void EffectHandler::ContinueEffect() {
    for (Engine::TweenPtr* slot : {&returnToPoolTween, &destroyTween, &delayTween})
        if (*slot) (*slot)->Play();
    Cache();
    // Systems that were stopped, not paused, stay stopped.
    Each(cachedSystems, [](Engine::ParticleSystem& s) {
        if (s.isPaused()) s.Play(false);
    });
}

bool EffectHandler::IsPaused() {
    Cache();
    for (const auto& s : cachedSystems)
        if (s && !s->isPaused()) return false;
    return true;
}

bool EffectHandler::IsPlaying() {
    Cache();
    for (const auto& s : cachedSystems)
        if (s && !s->isPlaying()) return false;
    return true;
}

void EffectHandler::SetColor(const Engine::Color& newColor) {
    Cache();
    Each(cachedSystems, [&](Engine::ParticleSystem& s) { s.main.startColor = newColor; });
}

void EffectHandler::EmitParticle(int emitCount) {
    Each(particleSystems, [&](Engine::ParticleSystem& s) { s.Emit(emitCount); });
}

void EffectHandler::FillParticleSystemsAndTrailsRendererDebug() {
    particleSystems.clear();
    trailsRenderer.clear();
    for (Engine::ParticleSystem* s : GetComponentsInChildren<Engine::ParticleSystem>(true))
        particleSystems.emplace_back(s);
    for (Engine::TrailRenderer* t : GetComponentsInChildren<Engine::TrailRenderer>(true))
        trailsRenderer.emplace_back(t);
    // The cached lists were built from the old entries, so they are emptied and the next use
    // rebuilds them.
    cached = false;
    cachedSystems.clear();
    cachedTrails.clear();
}

void EffectHandler::OnDestroy() {
    for (Engine::TweenPtr* slot : {&returnToPoolTween, &destroyTween, &delayTween})
        if (*slot) (*slot)->Kill();
}

}  // namespace UI
