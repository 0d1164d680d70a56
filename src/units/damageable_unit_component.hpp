#pragma once
// DamageableUnitComponent: where hits land on a unit. TryDealDamage asks the
// permission checks, announces the attempt (OnTryDealDamage) and, when the
// unit is alive, hands the hit to Hit, which honours invulnerability and
// the pause, lets the unit's one damage blocker absorb part of it, and
// raises OnHit: health lowers itself there (and may kill the unit inside
// the call), then damage numbers, animation, sounds and haptics follow.
//
// Hit, in order:
//   1. ignored while the unit is dead, invulnerable, paused (when
//      isInvulnerableOnPause) or when it cannot be damaged;
//   2. LastDamageableInfo = the record as received;
//   3. an owner that is not the unit itself becomes the last attacker;
//   4. LastAttackObjectKey = the last attacker's analytics key, or "";
//   5. the record's target = the unit;
//   6. the blocker's TryBlockDamage gives the damage left; 0 or less is
//      fully blocked (a blocker answering below 0 would add health); without
//      a blocker a damage of 0 ends the hit;
//   7. OnHit with the blocked record;
//   8. an owner whose type lies in attackUnitTypesIfDamaged becomes the
//      forced unit to attack;
//   9. the hit effect (critical or not) when the record asks for it;
//  10. the hit tilt when the unit still has health.
//
// The hit tilt turns the unit's rotation transform about its local X axis
// with the authored tween settings; it is made once and kept, restarted by
// a later hit only when it is not playing. A unit without a rotation
// transform (a level object) cannot tilt: with shouldPlayHitAnimation set,
// one error at initialisation, and no tilt.
//
// Permission checks are predicates on the attacking unit, kept by key (the
// same key twice keeps one check).
//
// The pause flag follows the update loop's lock (UpdateManager's static
// OnCanUpdateChange) through a Subscription token, made again by each
// Initialize and dropped at OnDestroy and destruction: it is safe to outlive
// the static event (a unit destroyed at exit after it, or after a static
// reset cleared it).
#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tween.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/vocabulary/unit_type.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;
class HealthUnitComponent;

class DamageableUnitComponent : public UnitComponent<BaseObject>,
                                public IDamageable,
                                public IFireDamageable,
                                public IElectricityDamageable,
                                public IBleedingDamageable,
                                public IModificatorDamageable {
public:
    using TryDealDamageCheck = std::function<bool(BaseObject* attacker)>;

    // Settings of the unit's template.
    bool shouldUseMaterialMixer = true;
    UI::EffectGenerationInfo invulnerableEffectGenerationInfo;
    float invulnerableEffectDelay = 0.5f;
    float invulnerableEffectDuration = 2;
    bool shouldPlayHitAnimation = true;
    Engine::Ref<Engine::Transform> customTransformForBleedingEffect;
    UI::TweenAnimationInfo info;
    float amplitude = 0;
    UI::EffectGenerationInfo hitEffect;
    UI::EffectGenerationInfo criticalHitEffect;
    bool canBeDamaged = true;
    bool isInvulnerableOnPause = false;
    UnitType attackUnitTypesIfDamaged = UnitType::None;
    bool canTakeDamageFromBleeding = true;

    Engine::Event<const DamageableInfo&> OnTryDealDamage;
    Engine::Event<const DamageableInfo&> OnHit;

    ~DamageableUnitComponent() override;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void UnitSpawned() override;
    void OnDestroy() override;

    bool TryDealDamage(const DamageableInfo& damageableInfo) override;
    virtual void Hit(DamageableInfo damageableInfo);
    void ConnectTryDealDamageCheck(const void* key, TryDealDamageCheck check);
    void DisconnectTryDealDamageCheck(const void* key);
    // Invulnerable for invulnerableEffectDuration seconds of game time, with
    // the invulnerability effect after its delay.
    void SetInvulnerable();

    bool CanReceiveDamage() const override;
    glm::vec3 Forward() const override;
    Core::MaterialMixer* MaterialMixer() const override;
    Engine::Transform* FireEffectSpawnPoint() const override;
    Engine::Transform* ElectricityEffectSpawnPoint() const override;
    Engine::Transform* BleedingEffectSpawnPoint() const override;
    bool IsAlive() const override { return UnitComponent<BaseObject>::IsAlive(); }
    bool CanTakeDamageFromBleeding() const override { return canTakeDamageFromBleeding; }

    BaseObject* LastAttackObject() const { return lastAttackObject.Get(); }
    const std::string& LastAttackObjectKey() const { return lastAttackObjectKey; }
    const DamageableInfo& LastDamageableInfo() const { return lastDamageableInfo; }
    bool IsInvulnerable() const { return isInvulnerable; }
    bool IsGamePaused() const { return isGamePaused; }
    // The kept tilt, none before the first tilt.
    const Engine::TweenPtr& HitTilt() const { return tiltTween; }

    BOOST_DESCRIBE_CLASS(DamageableUnitComponent, (),
                         (shouldUseMaterialMixer, invulnerableEffectGenerationInfo, invulnerableEffectDelay,
                          invulnerableEffectDuration, shouldPlayHitAnimation, customTransformForBleedingEffect, info,
                          amplitude, hitEffect, criticalHitEffect, canBeDamaged, isInvulnerableOnPause,
                          attackUnitTypesIfDamaged, canTakeDamageFromBleeding),
                         (), ())

private:
    void OnCanUpdateChange(bool canUpdate);
    void OnRendererChanged(Engine::Renderer* renderer, bool isAdded);
    void PlayHitTilt();
    void Unsubscribe();

    bool isInvulnerable = false;
    bool isGamePaused = false;
    Engine::Ref<HealthUnitComponent> health;
    Engine::Ref<Engine::Transform> rotationController;
    Engine::TweenPtr tiltTween;
    std::vector<std::pair<const void*, TryDealDamageCheck>> tryDealDamageCheckers;
    Engine::Ref<BaseObject> lastAttackObject;
    std::string lastAttackObjectKey;
    DamageableInfo lastDamageableInfo;
    Engine::Subscription canUpdateChange;
    Engine::Ref<BaseObject> rendererSource;
};

}  // namespace Units
