#pragma once
// EffectHandler: a particle effect in the world: it plays, loops, stops,
// clears, pauses and resumes the particle systems and trails it lists, and
// removes its object some time after a one-shot play, back into the object
// pool or by destruction.
//
// - StopEffect(isImmediate, isForce): nothing without isForce while canStop
//   is false. Otherwise every system (with its children) stops: its
//   particles vanish at once with isImmediate, else they live out; every
//   trail stops emitting. IsStoppedImmediately = isImmediate.
// - Clear: StopEffect(false, false), then every system (with children) and
//   every trail loses what it shows.
// - PlayLoopingEffect(isNeedLoop): every system plays (with children) with
//   its own loop flag set to isNeedLoop, every trail emits; no removal.
// - PlayEffect(isNeedDestroy, isNeedStoreInPool): every system plays (with
//   children), every trail emits. With isNeedDestroy the effect removes
//   itself destroyDelay seconds of real time later: back to the pool when
//   isNeedStoreInPool, else by destroying its object. The removal is a
//   delayed call linked to the object and kept after it completes; a later
//   play of the same kind restarts it, so a replay within the delay moves
//   the removal to destroyDelay after the replay.
// - Destroy: back to the pool at once when the last play was a pooled one,
//   else the object is destroyed; either way the pending removal and the
//   pending delayed start stop, so that a reused copy is not removed or
//   started by its previous use. The pooled removal stops the pending
//   delayed start too.
// - PauseEffect pauses the pending removals and delayed start and every
//   playing system; ContinueEffect resumes them and plays every paused
//   system. IsPaused / IsPlaying: every system is paused / playing (true
//   without systems).
// - SetColor: every system's start colour; EmitParticle: every listed
//   system emits that many particles at once.
// The lists are read without their empty entries (built on first use;
// entries destroyed later are skipped).
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/color.hpp"

namespace UI {

class EffectHandler : public Engine::Behaviour {
public:
    bool canStop = true;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    std::vector<Engine::Ref<Engine::TrailRenderer>> trailsRenderer;
    float destroyDelay = 3.0f;
    int poolCapacity = 0;
    bool shouldSpawnOnlyInScreenBounds = false;

    void PlayEffect(bool isNeedDestroy, bool isNeedStoreInPool);
    void PlayEffectWithoutDestroy() { PlayEffect(false, false); }
    void PlayLoopingEffect(bool isNeedLoop);
    void StopEffect(bool isImmediate = false, bool isForce = false);
    void Clear();
    void Destroy();
    void PauseEffect();
    void ContinueEffect();
    bool IsPaused();
    bool IsPlaying();
    void SetColor(const Engine::Color& newColor);
    void EmitParticle(int emitCount);
    void SetDelayTween(Engine::TweenPtr tween) { delayTween = std::move(tween); }
    // Editor command: both lists become every particle system and trail
    // below the object.
    void FillParticleSystemsAndTrailsRendererDebug();

    float DestroyDelay() const { return destroyDelay; }
    int PoolCapacity() const { return poolCapacity; }
    bool ShouldSpawnOnlyInScreenBounds() const { return shouldSpawnOnlyInScreenBounds; }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystems();
    const std::vector<Engine::Ref<Engine::TrailRenderer>>& TrailsRenderers();
    bool CanStop() const { return canStop; }
    void SetCanStop(bool value) { canStop = value; }
    bool IsStoppedImmediately() const { return isStoppedImmediately; }
    void SetIsStoppedImmediately(bool value) { isStoppedImmediately = value; }
    bool IsLooping() const { return isLooping; }
    void SetIsLooping(bool value) { isLooping = value; }
    bool IsPlayingWithPoolingStore() const { return isPlayingWithPoolingStore; }
    const Engine::TweenPtr& ReturnToPoolTween() const { return returnToPoolTween; }
    const Engine::TweenPtr& DestroyTween() const { return destroyTween; }
    const Engine::TweenPtr& DelayTween() const { return delayTween; }

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(EffectHandler, (),
                         (canStop, particleSystems, trailsRenderer, destroyDelay, poolCapacity,
                          shouldSpawnOnlyInScreenBounds),
                         (), ())

private:
    void Cache();
    void StopPendingRemoval();
    // Restarts a kept removal call, or makes one.
    void ScheduleRemoval(Engine::TweenPtr& slot, bool toPool);

    Engine::TweenPtr returnToPoolTween;
    Engine::TweenPtr destroyTween;
    Engine::TweenPtr delayTween;
    bool isPlayingWithPoolingStore = false;
    bool cached = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> cachedSystems;
    std::vector<Engine::Ref<Engine::TrailRenderer>> cachedTrails;
    bool isStoppedImmediately = false;
    bool isLooping = false;
};

}  // namespace UI
