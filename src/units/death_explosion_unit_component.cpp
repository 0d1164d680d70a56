/*
 * Makes a unit explode after its death: a warning phase with animation, effects and a looping
 * sound, then a blast that hurts, sets off and pushes what stands near. The unit's OnUnitKilled
 * leads to Explode, which schedules Blast, and Blast calls DealAreaDamage before it reports the
 * explosion to analytics. Effects and hits may destroy this component in the middle of a step, so
 * the methods hold a handle to themselves and test it before going on. The delayed calls do the
 * same, and are killed on destruction.
 */
#include "units/death_explosion_unit_component.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/architecture/game_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/physics.hpp"
#include "units/base_object.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_explosive.hpp"
#include "units/model/i_pushable.hpp"
#include "units/unit_analytics.hpp"

namespace Units {
namespace {

// A set of at most kMaxColliders target identities, in fixed storage.
class HandledTargets {
public:
    // True when the target was not in the set (it is in it now).
    bool Add(const void* target) {
        for (int i = 0; i < count_; ++i)
            if (items_[static_cast<std::size_t>(i)] == target) return false;
        // The count test keeps the write inside the fixed array.
        if (count_ < DeathExplosionUnitComponent::kMaxColliders) items_[static_cast<std::size_t>(count_++)] = target;
        return true;
    }

private:
    std::array<const void*, DeathExplosionUnitComponent::kMaxColliders> items_{};
    int count_ = 0;
};

}  // namespace

std::array<Engine::Collider*, DeathExplosionUnitComponent::kMaxQueryColliders>&
DeathExplosionUnitComponent::SharedResults() {
    // One buffer serves all components, so its contents hold only until the next query;
    // DealAreaDamage copies them out at once.
    static std::array<Engine::Collider*, kMaxQueryColliders> results{};
    return results;
}

DeathExplosionUnitComponent::~DeathExplosionUnitComponent() {
    Unsubscribe();
    if (animationCall) animationCall->Kill();
    if (explodeCall) explodeCall->Kill();
}

void DeathExplosionUnitComponent::Construct(FyrnCommon::SoundManager::SoundManager* sounds,
                                            Core::PausedDelayedCallsManager* delayedCalls) {
    soundManager = sounds;
    pausedDelayedCallsManager = delayedCalls;
}

void DeathExplosionUnitComponent::Inject(const Engine::DI::DiContainer& container) {
    // A service the container does not have leaves the one given before.
    auto* sounds = container.TryResolve<FyrnCommon::SoundManager::SoundManager>();
    auto* delayedCalls = container.TryResolve<Core::PausedDelayedCallsManager>();
    Construct(sounds != nullptr ? sounds : soundManager.Get(),
              delayedCalls != nullptr ? delayedCalls : pausedDelayedCallsManager);
}

void DeathExplosionUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    Core::GameExtensions::InjectSelf(this);
    // The separate blast position needs both the flag and a transform; otherwise the component's
    // own transform is the centre.
    explosionTransform =
        isOverridenExplosionPosition && explosionDamagePosition ? explosionDamagePosition.Get() : transform();
    // A repeated Initialize would otherwise leave two handlers, and one death would call Explode
    // twice.
    Unsubscribe();
    subscribedUnit = model;
    model->OnUnitKilled.Add(this, &DeathExplosionUnitComponent::OnUnitKilled);
}

void DeathExplosionUnitComponent::OnDestroy() {
    Unsubscribe();
    if (animationCall) animationCall->Kill();
    if (explodeCall) explodeCall->Kill();
    animationCall.reset();
    explodeCall.reset();
    StopWarningSound();
}

void DeathExplosionUnitComponent::Unsubscribe() {
    if (BaseObject* unit = subscribedUnit.Get())
        unit->OnUnitKilled.Remove(this, &DeathExplosionUnitComponent::OnUnitKilled);
    subscribedUnit.Reset();
}

void DeathExplosionUnitComponent::OnUnitKilled(BaseObject* /*unit*/, BaseObject* killer) { Explode(killer); }

// The chosen transform may be destroyed during the wait before the blast; the component's own
// position then takes its place.
glm::vec3 DeathExplosionUnitComponent::BlastCenter() const {
    const Engine::Transform* center = explosionTransform.Get();
    return center != nullptr ? center->position() : transform()->position();
}

// Schedules a call on the paused-calls manager, or on a plain delayed call when there is none,
// which is logged once per component. The link ends the wait together with the game object.
Engine::TweenPtr DeathExplosionUnitComponent::Later(float delay, std::function<void()> call) {
    Engine::TweenPtr tween;
    if (pausedDelayedCallsManager != nullptr) {
        tween = pausedDelayedCallsManager->DelayedCall(delay, std::move(call), false);
    } else {
        if (!reportedNoDelayedCalls) {
            reportedNoDelayedCalls = true;
            FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                "DeathExplosionUnitComponent of " + Engine::Log::Printable(gameObject()->name()) +
                ": no paused delayed calls manager was injected; its waits run on game time");
        }
        tween = Engine::Tweens::DelayedCall(delay, std::move(call), false);
    }
    if (tween) tween->SetLink(gameObject());
    return tween;
}

// Calling this again during the wait starts the wait over: the pending calls are killed and
// replaced, so only the last one leads to a blast. The killer is kept as a handle, and if it is
// gone when the blast comes, the damage is dealt without an owner.
void DeathExplosionUnitComponent::Explode(BaseObject* killer) {
    Engine::Ref<DeathExplosionUnitComponent> self(this);
    Engine::Ref<BaseObject> killerRef(killer);
    if (animator && shouldPlayAnimation) {
        if (animationCall) animationCall->Kill();
        animationCall = Later(startAnimationDelay, [self] {
            if (!self) return;
            // The call drops its own handle first, so a later Explode or OnDestroy does not try to
            // kill a tween that has already fired.
            self->animationCall.reset();
            if (Engine::Animator* a = self->animator.Get()) a->SetTrigger(kExplodeTrigger);
        });
    }
    PlayEffects(preExplodeEffects);
    if (!self) return;
    if (!preExplodeLoopSound.IsKeyEmpty() && soundManager) {
        // Only one playing sound is remembered. Starting a second loop without stopping the first
        // would lose the handle needed to stop it.
        StopWarningSound();
        playingWarningSound = soundManager->Play(preExplodeLoopSound);
    }
    if (explodeCall) explodeCall->Kill();
    explodeCall = Later(explodeDelay, [self, killerRef] {
        if (!self) return;
        self->explodeCall.reset();
        self->Blast(killerRef);
    });
}

// The warning loop is stopped before the damage is dealt, since a hit may destroy this component
// and end the method early. In that case the explosion is not reported to analytics either.
void DeathExplosionUnitComponent::Blast(const Engine::Ref<BaseObject>& killer) {
    Engine::Ref<DeathExplosionUnitComponent> self(this);
    PlayEffects(explodeEffects);
    if (!self) return;
    if (!explodeSound.IsKeyEmpty() && soundManager) soundManager->Play(explodeSound);
    StopWarningSound();
    DealAreaDamage(killer.Get());
    if (!self) return;
    if (BaseObject* unit = AttachedObject()) {
        UnitAnalytics analytics(*unit);
        // Outside a level the explosion is still tracked, with an empty level key.
        const Level::Level* level = Level::FindCurrentLevel();
        Persistence::AnalyticManager::TrackExplosion(level != nullptr ? level->levelKey : std::string(), analytics);
    }
}

void DeathExplosionUnitComponent::PlayEffects(const std::vector<UI::EffectGenerationInfo>& effects) {
    // An effect may destroy this component (and the list) as it starts.
    Engine::Ref<DeathExplosionUnitComponent> self(this);
    for (std::size_t i = 0; self && i < effects.size(); ++i) effects[i].CreateAndPlayEffect();
}

void DeathExplosionUnitComponent::StopWarningSound() {
    if (FyrnCommon::SoundManager::AudioSourceWrapper* playing = playingWarningSound.Get())
        if (soundManager) soundManager->Stop(playing);
    playingWarningSound.Reset();
}

int DeathExplosionUnitComponent::CalculateDamageByDistance(const glm::vec3& point, float baseDamage,
                                                           float& factor) const {
    glm::vec3 center = BlastCenter();
    float distance = glm::length(glm::vec2(point.x - center.x, point.z - center.z));
    // A radius of 0 would divide by zero; every point then counts as lying at the centre.
    float share = explosionDamageRadius != 0.0f ? distance / explosionDamageRadius : 0.0f;
    if (!(share >= 0.0f)) share = 0.0f;  // a negative radius, or NaN
    share = std::min(share, 1.0f);
    factor = share;
    return static_cast<int>(std::ceil(damageCurve.Evaluate(share) * baseDamage));
}

void DeathExplosionUnitComponent::DealAreaDamage(BaseObject* killer) {
    Engine::Ref<DeathExplosionUnitComponent> self(this);
    Engine::Ref<BaseObject> killerRef(killer);
    // Both positions are copied before the walk, so that all targets are measured from the same
    // centre even if a hit moves this unit.
    const glm::vec3 center = BlastCenter();
    const glm::vec3 ownPosition = transform()->position();
    std::array<Engine::Collider*, kMaxQueryColliders>& shared = SharedResults();
    int found = Engine::Physics::OverlapSphereNonAlloc(center, explosionDamageRadius, shared, layerMask.value());
    // The walk below may set off another blast at once: it works on its own
    // copy of what this query found.
    std::array<Engine::Ref<Engine::Collider>, kMaxQueryColliders> colliders;
    // As handles, the copies become empty when an earlier target's reaction destroys a collider,
    // and the walk skips them.
    for (int i = 0; i < found; ++i) colliders[static_cast<std::size_t>(i)] = shared[static_cast<std::size_t>(i)];

    // An object with several colliders turns up several times. Each set lets a receiver react once
    // in its role, so the first collider found decides the distance used for the damage. The sets
    // are separate because one object can be damaged, set off and pushed.
    HandledTargets damaged, exploded, pushed;
    for (int i = 0; i < found; ++i) {
        if (!self) return;
        Engine::Collider* collider = colliders[static_cast<std::size_t>(i)].Get();
        if (collider == nullptr) continue;
        bool ignored = false;
        for (const Engine::Ref<Engine::Collider>& ignore : ignoreColliders) ignored = ignored || ignore == collider;
        if (ignored) continue;
        Engine::Ref<Engine::GameObject> target(collider->gameObject());
        // This is the position of the collider's transform, not the nearest point of its surface,
        // so a large object may be caught by the query and still count as lying at the edge.
        glm::vec3 point = collider->transform()->position();
        if (auto* damageable = target->GetComponent<IDamageable>(); damageable != nullptr && damaged.Add(damageable)) {
            float share = 0.0f;
            int dealt = CalculateDamageByDistance(point, damage, share);
            glm::vec3 offset = point - center;
            float length = glm::length(offset);
            // A target right at the centre has no direction; the zero vector avoids a division by
            // zero.
            glm::vec3 direction = length > 0.00001f ? offset / length : glm::vec3(0.0f);
            // The share is turned round here: 0.25 from the centre is passed as 0.75, so nearer
            // targets get the higher factor.
            DamageableInfo hit(dealt, false, killerRef.Get(), ownPosition, direction, 1.0f - share, this);
            damageable->TryDealDamage(hit);
            // The hit may have destroyed this component or the target. Continuing leads to the
            // test at the top of the loop, which ends the walk when the component is gone.
            if (!self || !target) continue;
        }
        if (auto* explosive = target->GetComponent<IExplosive>(); explosive != nullptr && exploded.Add(explosive)) {
            // May start another blast before it returns, which overwrites the shared query buffer
            // but not the copies walked here.
            explosive->Explode(center);
            if (!self || !target) continue;
        }
        if (auto* pushable = target->GetComponent<IPushable>(); pushable != nullptr && pushed.Add(pushable))
            pushable->ExplosionPush(center, explosionForce, explosionDamageRadius, 0.0f, explosionForceMode);
    }
}

}  // namespace Units
