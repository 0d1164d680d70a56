/*
 * Turns one shot into two timelines that run side by side: the attack animation, whose end leads
 * to EndAttack and frees the unit, and a tween sequence that places a damage zone and later takes
 * it back. Equip ties the component to its unit and prepares the damage info that Fire and
 * EndAttack both read. Calls out to effects, animation or zones may destroy objects, so the code
 * holds Refs and tests them again afterwards. Running sequences, the delayed end and the placed
 * zones are kept in members, so that destruction can cancel or return them.
 */
#include "combat/attacks/zone_attack_component.hpp"

#include <algorithm>

#include "combat/model/weapon_common_data.hpp"
#include "combat/weapon.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/tween/sequence.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_unit.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"

namespace Weapons::WeaponComponents {

ZoneAttackComponent::~ZoneAttackComponent() {
    unitKilled_.Reset();
    KillSequences();
}

// The list is moved to a local first, so the loop stays valid even if a Kill leads back to code
// that changes `sequences`.
void ZoneAttackComponent::KillSequences() {
    std::vector<Engine::TweenPtr> running;
    running.swap(sequences);
    for (Engine::TweenPtr& sequence : running)
        if (sequence) sequence->Kill();
    if (endCall) endCall->Kill();
    endCall.reset();
}

void ZoneAttackComponent::Equip(Units::BaseUnit* unit) {
    BaseAttackComponent::Equip(unit);
    unitKilled_.Reset();
    // The callback captures a plain `this`, so the subscription must not outlive the component:
    // unequip, OnObjectDestroyed and the destructor all reset it. Resetting it above also means
    // that a null unit leaves no subscription to the previous one.
    if (unit != nullptr)
        unitKilled_ =
            unit->OnUnitKilled.Subscribe([this](Units::BaseObject*, Units::BaseObject*) { StopAllEffects(); });
    const Combat::Weapon* owner = weapon.Get();
    if (owner != nullptr && owner->CommonData() != nullptr) AnimationSettings = owner->CommonData()->animationSettings;
    Engine::Ref<ZoneAttackComponent> self(this);
    // The damage goes in as a function, not a number: a call to it gives Damage as it stands at
    // that moment, and 0 once the component is gone.
    SetCurrentDamageInfo(Combat::AttackDamageInfo(
        attackInfo.isCritical, [self] { return self ? self->Damage : 0; }, attackInfo.animationAttackType,
        attackInfo.shouldLockRotation, attackInfo.shouldFreezeMovement, true));
}

// Running sequences and placed zones are left alone by this override, so a zone already out still
// gets its full interval.
void ZoneAttackComponent::UnEquip() {
    BaseAttackComponent::UnEquip();
    unitKilled_.Reset();
}

void ZoneAttackComponent::OnObjectDestroyed() {
    BaseAttackComponent::OnObjectDestroyed();
    unitKilled_.Reset();
    // Sequences die before the zones are collected below; otherwise a pending one could still
    // place a zone after the list was emptied.
    KillSequences();
    StopAllEffects();
    // The zones out in the level go back to their pool with the component.
    std::vector<Engine::Ref<Combat::DamageOverTimeZoneOverlap>> zones;
    // RemoveZone erases from placedZones, so the loop must walk a separate list.
    zones.swap(placedZones);
    for (const Engine::Ref<Combat::DamageOverTimeZoneOverlap>& zone : zones) RemoveZone(zone);
}

// A unit type without an entry keeps the values already in force; an entry replaces all five
// together.
void ZoneAttackComponent::ApplyAttackSettingsByUnits(Units::UnitType unitType) {
    BaseAttackComponent::ApplyAttackSettingsByUnits(unitType);
    auto it = zoneAttackSettingsByUnits.find(unitType);
    if (it == zoneAttackSettingsByUnits.end()) return;
    const Combat::ZoneAttackSettings& settings = it->second;
    Radius = settings.radius;
    DelayToTakeDamage = settings.delayToTakeDamage;
    DisableZoneInterval = settings.disableZoneInterval;
    ZoneAngle = settings.zoneAngle;
    DelayAfterFire = settings.delayAfterFire;
}

// A null or differently typed record fails the cast and changes nothing here. Negative fields mean
// "keep": with Radius 3 and ZoneAngle 360 in force, a record with radius -1 and zoneAngle 0 leaves
// Radius at 3 and sets ZoneAngle to 0.
void ZoneAttackComponent::TryApplyOverridingData(const Combat::IWeaponOverridingData* data) {
    BaseAttackComponent::TryApplyOverridingData(data);
    const auto* record = dynamic_cast<const Units::ZoneAttackWeaponOverridingData*>(data);
    if (record == nullptr) return;
    if (record->delayToTakeDamage >= 0) DelayToTakeDamage = record->delayToTakeDamage;
    if (record->radius >= 0) Radius = record->radius;
    if (record->disableZoneInterval >= 0) DisableZoneInterval = record->disableZoneInterval;
    if (record->zoneAngle >= 0) ZoneAngle = record->zoneAngle;
    if (record->delayAfterFire >= 0) DelayAfterFire = record->delayAfterFire;
}

void ZoneAttackComponent::StopAllEffects() {
    std::vector<Engine::Ref<UI::EffectHandler>> handlers;
    handlers.swap(currentAttackEffectHandlers);
    for (const Engine::Ref<UI::EffectHandler>& handler : handlers)
        if (UI::EffectHandler* effect = handler.Get()) effect->StopEffect(true);
}

void ZoneAttackComponent::PlayAttackEffects() {
    if (!shouldUseAttackEffect) return;
    auto it = attackEffects.find(CurrentDamageInfo().AnimationAttackType);
    if (it == attackEffects.end()) return;
    currentAttackEffectHandlers.clear();
    Engine::Ref<ZoneAttackComponent> self(this);
    for (const UI::EffectGenerationInfo& info : it->second) {
        UI::EffectHandler* handler = info.CreateAndPlayEffect();
        // Playing an effect may destroy this component, so the check must come before the member
        // list is touched.
        if (!self) return;
        if (handler != nullptr) currentAttackEffectHandlers.emplace_back(handler);
    }
}

void ZoneAttackComponent::Fire(bool isDeathAttack) {
    Engine::Ref<ZoneAttackComponent> self(this);
    BaseAttackComponent::Fire(isDeathAttack);
    if (!self) return;
    Engine::Ref<Units::BaseUnit> unit(shooter.Get());
    // The base call above has already run by now, so a unit that is still attacking skips only the
    // effects, the holds, the animation and the zone.
    if (!unit || unit->IsAttacking) return;
    PlayAttackEffects();
    if (!self || !unit) return;
    const Combat::AttackDamageInfo& info = CurrentDamageInfo();
    if (info.ShouldFreezeMovement()) unit->CanMove = false;
    if (info.ShouldLockRotation()) unit->LockRotation(true, this);
    if (attackInfo.isRewriteAttackAnimation) {
        unit->PlayAttackAnimation(
            attackInfo.animationAttackType, AnimationSettings.animationSpeed, nullptr,
            [self] {
                if (self) self->OnAnimationEnded();
            },
            [unit] {
                if (unit) unit->SendAttackChangedEvent();
            });
        if (!self) return;
    }

    // The zone of this fire, placed and taken back by its own sequence.
    auto placed = std::make_shared<Engine::Ref<Combat::DamageOverTimeZoneOverlap>>();
    // The two callbacks share `placed`: the first stores this fire's zone, the second takes that
    // same zone back. With a fire delay of 0.5 and a DisableZoneInterval of 2, the zone appears at
    // 0.5 s and goes at 2.5 s. Both intervals are fixed now, while PlaceZone reads Damage, Radius
    // and the other zone values only when it runs.
    Engine::SequencePtr sequence = Engine::NewSequence();
    sequence->AppendInterval(std::max(RandomizedFireDelay(), 0.0f));
    sequence->AppendCallback([self, placed] {
        if (self) *placed = self->PlaceZone();
    });
    sequence->AppendInterval(std::max(DisableZoneInterval, 0.0f));
    sequence->AppendCallback([self, placed] {
        if (!self) return;
        Engine::Ref<Combat::DamageOverTimeZoneOverlap> zone = *placed;
        placed->Reset();
        self->RemoveZone(zone);
    });
    sequence->SetLink(gameObject());
    // Finished sequences are dropped at each fire, which keeps the list from growing with the
    // number of shots.
    std::erase_if(sequences, [](const Engine::TweenPtr& tween) { return !tween || !tween->IsActive(); });
    sequences.push_back(sequence);
}

// Returns null without a template, when the pool gives no zone, or when the zone is destroyed
// while being set up. RemoveZone accepts the resulting empty reference.
Combat::DamageOverTimeZoneOverlap* ZoneAttackComponent::PlaceZone() {
    const Combat::DamageOverTimeZoneOverlap* original = damageZoneOverlapTemplate.Get();
    if (original == nullptr) return nullptr;
    const Engine::Transform* point = zoneSpawnPoint.Get();
    if (point == nullptr) point = transform();
    Combat::DamageOverTimeZoneOverlap* zone = Engine::ObjectPool::Spawn(original, point->position(), point->rotation());
    if (zone == nullptr) return nullptr;
    Engine::Ref<Combat::DamageOverTimeZoneOverlap> zoneRef(zone);
    zone->Initialize(nullptr, false, shooter.Get());
    if (!zoneRef) return nullptr;
    zone->Damage = Damage;
    zone->DelayToTakeDamage = DelayToTakeDamage;
    zone->SetSphereRadius(Radius);
    zone->Angle = ZoneAngle;
    zone->EnableDamage(-1);
    if (!zoneRef) return nullptr;
    placedZones.push_back(zoneRef);
    return zone;
}

// Dead references are pruned along with the given zone. `zoneRef` must not be an element of
// placedZones itself, because the erase shifts the elements; the callers pass references held
// elsewhere.
void ZoneAttackComponent::RemoveZone(const Engine::Ref<Combat::DamageOverTimeZoneOverlap>& zoneRef) {
    std::erase_if(placedZones, [&zoneRef](const Engine::Ref<Combat::DamageOverTimeZoneOverlap>& zone) {
        return !zone || zone == zoneRef;
    });
    Combat::DamageOverTimeZoneOverlap* zone = zoneRef.Get();
    // The pool check keeps a zone that has already gone back from being despawned a second time.
    if (zone == nullptr || !Engine::ObjectPool::IsSpawned(zone->gameObject())) return;
    zone->DisableDamage();
    if (zoneRef) Engine::ObjectPool::Despawn(zone->gameObject());
}

void ZoneAttackComponent::OnAnimationEnded() {
    if (DelayAfterFire > 0) {
        Engine::Ref<ZoneAttackComponent> self(this);
        // Only one delayed end may be pending, so a newer animation end replaces the older call.
        if (endCall) endCall->Kill();
        endCall = Engine::Tweens::DelayedCall(
            DelayAfterFire,
            [self] {
                if (!self) return;
                // The handle is cleared before EndAttack, so an end call started from there would
                // not be wiped afterwards.
                self->endCall.reset();
                self->EndAttack();
            },
            true);
        endCall->SetLink(gameObject());
    } else {
        EndAttack();
    }
}

// Releases only what the current damage info says was held, with the same `this` as the rotation
// lock's owner as in Fire. The holds go before the end event, so its listeners find them already
// released. A unit that is not attacking gets no event.
void ZoneAttackComponent::EndAttack() {
    Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr) return;
    const Combat::AttackDamageInfo& info = CurrentDamageInfo();
    if (info.ShouldFreezeMovement()) unit->CanMove = true;
    if (info.ShouldLockRotation()) unit->LockRotation(false, this);
    if (unit->IsAttacking) unit->SendAttackEndEvent(info.AnimationAttackType);
}

// Returns the first problem found, or an empty string when there is none. The form !(x >= 0) also
// rejects NaN, which x < 0 would let through.
std::string ZoneAttackComponent::CheckContent() const {
    for (const auto& [unitType, settings] : zoneAttackSettingsByUnits) {
        const char* field = nullptr;
        if (!(settings.delayToTakeDamage >= 0))
            field = "delayToTakeDamage";
        else if (!(settings.disableZoneInterval >= 0))
            field = "disableZoneInterval";
        else if (!(settings.delayAfterFire >= 0))
            field = "delayAfterFire";
        else if (!(settings.radius >= 0))
            field = "radius";
        if (field != nullptr)
            return "zoneAttackSettingsByUnits[" + std::string(Engine::EnumName(unitType)) + "]." + field +
                   " must be 0 or more";
    }
    return {};
}

}  // namespace Weapons::WeaponComponents
