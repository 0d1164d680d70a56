/*
 * Takes a unit's hits from the permission checks through blocking to the listeners of OnHit, and
 * adds the hit effect, the tilt and timed invulnerability. TryDealDamage is the gate and Hit does
 * the work on its own copy of the record. Checks, listeners and the forced-attack call run foreign
 * code that may destroy the unit, so handles are tested again after the events before members are
 * used. Initialize makes the subscriptions and Unsubscribe drops them, from OnDestroy as well as
 * from the destructor.
 */
#include "units/damageable_unit_component.hpp"

#include <algorithm>

#include "core/logging/custom_debug.hpp"
#include "core/update/update_manager.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"
#include "units/base_object.hpp"
#include "units/base_unit.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_damage_blocker.hpp"

namespace Units {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

DamageableUnitComponent::~DamageableUnitComponent() { Unsubscribe(); }

void DamageableUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    if (model == nullptr) return;
    const auto difficulty = Persistence::AbTestController::PlayerDifficultyInfo();
    // With no difficulty record the player's flag is removed too. The setting itself is changed,
    // so from here on a hit by the player does not make the unit turn on the player unless the
    // flag is set again.
    if (!difficulty || !difficulty->shouldAttackPlayerAfterZombieHit)
        attackUnitTypesIfDamaged = WithoutFlags(attackUnitTypesIfDamaged, UnitType::Player);
    canUpdateChange =
        Core::UpdateManager::OnCanUpdateChange().Subscribe([this](bool canUpdate) { OnCanUpdateChange(canUpdate); });
    health = model->GetUnitComponent<HealthUnitComponent>();
    if (shouldPlayHitAnimation) {
        // A model that is a BaseObject but not a BaseUnit gives null here and ends in the error
        // below.
        auto* unit = dynamic_cast<BaseUnit*>(model);
        rotationController = unit != nullptr ? unit->RotationTransform() : nullptr;
        if (!rotationController)
            CustomDebug::LogError("DamageableUnitComponent: " + model->gameObject()->name() +
                                  " plays a hit tilt but has no rotation transform; it will not tilt");
    }
    // The rendererSource test keeps a repeated Initialize from adding the handler a second time;
    // the handle also records which unit Unsubscribe must remove it from.
    if (MaterialMixer() != nullptr && !rendererSource) {
        rendererSource = model;
        model->OnRendererChanged.Add(this, &DamageableUnitComponent::OnRendererChanged);
    }
}

void DamageableUnitComponent::UnitSpawned() {
    UnitComponent<BaseObject>::UnitSpawned();
    if (Core::MaterialMixer* mixer = MaterialMixer()) mixer->ResetRenderers();
}

void DamageableUnitComponent::OnDestroy() { Unsubscribe(); }

// May run twice, at OnDestroy and again in the destructor: the second run finds the token and the
// handle already empty. A unit that was destroyed first is skipped through its empty handle.
void DamageableUnitComponent::Unsubscribe() {
    canUpdateChange.Reset();
    if (rendererSource) rendererSource->OnRendererChanged.Remove(this, &DamageableUnitComponent::OnRendererChanged);
    rendererSource.Reset();
}

void DamageableUnitComponent::OnCanUpdateChange(bool canUpdate) { isGamePaused = !canUpdate; }

void DamageableUnitComponent::OnRendererChanged(Engine::Renderer* renderer, bool isAdded) {
    if (!isAdded) return;
    if (Core::MaterialMixer* mixer = MaterialMixer()) mixer->AddRenderer(renderer);
}

// For a key already present the first check stays and the new one is dropped; to replace a check,
// disconnect its key first.
void DamageableUnitComponent::ConnectTryDealDamageCheck(const void* key, TryDealDamageCheck check) {
    for (auto& entry : tryDealDamageCheckers)
        if (entry.first == key) return;
    tryDealDamageCheckers.emplace_back(key, std::move(check));
}

void DamageableUnitComponent::DisconnectTryDealDamageCheck(const void* key) {
    tryDealDamageCheckers.erase(std::remove_if(tryDealDamageCheckers.begin(), tryDealDamageCheckers.end(),
                                               [&](const auto& entry) { return entry.first == key; }),
                                tryDealDamageCheckers.end());
}

// True means that the hit was handed to Hit, not that health was lost: invulnerability, the pause
// or a full block can still end it there.
bool DamageableUnitComponent::TryDealDamage(const DamageableInfo& damageableInfo) {
    BaseObject* attacker = damageableInfo.owner.Get();
    // Checks run in the order they were connected, and the first refusal ends the attempt before
    // it is announced. An empty function counts as consent.
    for (std::size_t i = 0; i < tryDealDamageCheckers.size(); ++i)
        if (tryDealDamageCheckers[i].second && !tryDealDamageCheckers[i].second(attacker)) return false;
    if (!OnTryDealDamage.Empty()) {
        Engine::Ref<DamageableUnitComponent> self(this);
        DamageableInfo announced = damageableInfo;
        OnTryDealDamage.Raise(announced);
        if (!self) return false;
    }
    // Life is tested after the announcement, so a listener of OnTryDealDamage that kills the unit
    // turns the attempt into a refusal.
    BaseObject* unit = AttachedObject();
    if (unit == nullptr || !unit->IsAlive) return false;
    Hit(damageableInfo);
    return true;
}

// The record is taken by value because the target and the damage are rewritten below, while the
// caller's record must stay as it was.
void DamageableUnitComponent::Hit(DamageableInfo damageableInfo) {
    BaseObject* unit = AttachedObject();
    if (unit == nullptr || !unit->IsAlive || isInvulnerable || (isInvulnerableOnPause && isGamePaused) || !canBeDamaged)
        return;
    // Stored before blocking: if the blocker lowers 10 to 4, OnHit carries 4 while
    // LastDamageableInfo still holds 10. A fully blocked hit likewise updates this record and the
    // last attacker.
    lastDamageableInfo = damageableInfo;
    BaseObject* owner = damageableInfo.owner.Get();
    // The same living attacker again keeps its handle as it is.
    if (owner != nullptr && owner != unit && lastAttackObject.Get() != owner) lastAttackObject = owner;
    // Worked out from the remembered attacker, not from this hit's owner: when the unit hurts
    // itself after an enemy's hit, the key stays that of the enemy as long as the enemy exists.
    lastAttackObjectKey = lastAttackObject ? lastAttackObject->KeyForAnalytic() : std::string();
    damageableInfo.target = unit;
    if (IDamageBlocker* blocker = unit->DamageBlocker()) {
        damageableInfo.damage = blocker->TryBlockDamage(damageableInfo.damage, damageableInfo.armorDamageInfos());
        if (damageableInfo.damage <= 0) return;
    } else if (damageableInfo.damage == 0) {
        return;
    }
    // The record's own handles to the unit (its target) and the attacker
    // tell whether a handler destroyed them.
    Engine::Ref<DamageableUnitComponent> self(this);
    OnHit.Raise(damageableInfo);
    if (!self || !damageableInfo.target) return;
    // The owner is fetched again, since a listener of OnHit may have destroyed it; the pointer
    // read before the event could dangle.
    if (BaseObject* attacker = damageableInfo.owner.Get();
        attacker != nullptr && HasAllFlags(attackUnitTypesIfDamaged, attacker->GetUnitType()))
        unit->SetForceUnitToAttack(attacker);
    if (!self) return;
    if (damageableInfo.shouldPlayDefaultHitEffect) {
        const UI::EffectGenerationInfo& effect = damageableInfo.isCritical ? criticalHitEffect : hitEffect;
        if (effect.HasEffect()) effect.CreateAndPlayEffect();
    }
    // Health is read after OnHit, so a killing hit plays no tilt; neither does a hit on a unit
    // without a health component.
    if (health && health->CurrentHealth() > 0) PlayHitTilt();
}

void DamageableUnitComponent::PlayHitTilt() {
    if (!shouldPlayHitAnimation || !rotationController) return;
    // Covers the first tilt and a kept tween that is no longer active, which is made anew.
    if (!tiltTween || !tiltTween->IsActive()) {
        tiltTween = Engine::TweenLocalRotate(*rotationController, glm::vec3(amplitude, 0.0f, 0.0f), info.Duration());
        info.Setup(tiltTween, gameObject());
        // Without this the tween would be killed on completion, and the next hit could not restart
        // it.
        tiltTween->SetAutoKill(false);
        return;
    }
    if (tiltTween->IsPlaying()) return;
    tiltTween->Restart(true);
}

// Both delayed calls are linked to the game object and end with it, which is why the second may
// capture this. The effect is held by a handle because it can disappear before either call runs.
// With the default settings it plays at 0.5 seconds and is stopped at 2, when the invulnerability
// ends.
void DamageableUnitComponent::SetInvulnerable() {
    Engine::Ref<UI::EffectHandler> effect;
    if (invulnerableEffectGenerationInfo.HasEffect()) {
        effect = invulnerableEffectGenerationInfo.CreateEffect();
        // A one-shot play: the effect removes itself its destroy delay later.
        bool isStoreInPool = invulnerableEffectGenerationInfo.isStoreInPool;
        Engine::Tweens::DelayedCall(
            invulnerableEffectDelay,
            [effect, isStoreInPool] {
                if (effect) effect->PlayEffect(true, isStoreInPool);
            },
            false)
            ->SetLink(gameObject());
    }
    isInvulnerable = true;
    Engine::Tweens::DelayedCall(
        invulnerableEffectDuration,
        [this, effect] {
            if (effect) effect->StopEffect();
            isInvulnerable = false;
        },
        false)
        ->SetLink(gameObject());
}

bool DamageableUnitComponent::CanReceiveDamage() const {
    BaseObject* unit = AttachedObject();
    return unit != nullptr && unit->IsAlive;
}

glm::vec3 DamageableUnitComponent::Forward() const {
    BaseObject* unit = AttachedObject();
    return unit != nullptr ? unit->Transform()->forward() : transform()->forward();
}

// Null when the setting is off, or when there is no unit or unit model; the callers here take that
// as nothing to do.
Core::MaterialMixer* DamageableUnitComponent::MaterialMixer() const {
    BaseObject* unit = AttachedObject();
    if (!shouldUseMaterialMixer || unit == nullptr || unit->GetUnitModel() == nullptr) return nullptr;
    return unit->GetUnitModel()->materialMixer.Get();
}

Engine::Transform* DamageableUnitComponent::FireEffectSpawnPoint() const {
    BaseObject* unit = AttachedObject();
    return unit != nullptr ? unit->PelvisTransform() : nullptr;
}

Engine::Transform* DamageableUnitComponent::ElectricityEffectSpawnPoint() const { return FireEffectSpawnPoint(); }

// The authored transform wins; otherwise the root of the unit's model is used, and null is
// returned when there is no unit or model.
Engine::Transform* DamageableUnitComponent::BleedingEffectSpawnPoint() const {
    if (customTransformForBleedingEffect) return customTransformForBleedingEffect.Get();
    BaseObject* unit = AttachedObject();
    Engine::GameObject* model = unit != nullptr ? unit->Model() : nullptr;
    return model != nullptr ? model->transform() : nullptr;
}

}  // namespace Units
