/*
 * Three independent weapon components that act on the weapon or its holder between Equip and
 * UnEquip: one answers damage requests by distance, one changes the holder's speed, one pauses the
 * attack after a run of fires. What Equip registers is taken back in UnEquip, except a running
 * bunch pause, which its own delayed call ends. The overriding methods share one pattern: a record
 * of the wrong type, or null, is ignored, and the current values are handed out as a fresh record.
 */
#include "combat/weapon_components/overridable_weapon_components.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/base_attack_component.hpp"
#include "combat/model/weapon_component_overriding_data.hpp"
#include "combat/weapon.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_unit.hpp"

namespace Combat {

// Distance damage.

DistanceDamageWeaponComponent::~DistanceDamageWeaponComponent() { Release(); }

void DistanceDamageWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    Weapon* w = weapon.Get();
    if (w == nullptr) return;
    // The weapon may still hold the handler when this component is gone; the reference then makes
    // it answer a neutral 1.
    Engine::Ref<DistanceDamageWeaponComponent> self(this);
    w->OnDistanceDamageMultiplierRequested = [self](Engine::Transform* target) {
        return self ? self->GetDamageMultiplier(target) : 1.0f;
    };
    answering = true;
}

void DistanceDamageWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    Release();
}

// Runs from both UnEquip and the destructor. The flag makes the second call do nothing and keeps a
// component that was not equipped from clearing an answer set by another.
void DistanceDamageWeaponComponent::Release() {
    if (!answering) return;
    answering = false;
    if (Weapon* w = weapon.Get()) w->OnDistanceDamageMultiplierRequested = nullptr;
}

float DistanceDamageWeaponComponent::GetDamageMultiplier(const Engine::Transform* target) const {
    const Units::BaseUnit* unit = shooter.Get();
    // Without a holder or a target the damage is that of the near end of the curve.
    if (unit == nullptr || target == nullptr) return damageCurve.Evaluate(0);
    const float d = glm::distance(unit->Position(), target->position());
    const float min = damageRanges.minValue;
    const float max = damageRanges.maxValue;
    // For a range of 5..25, a distance of 10 gives t = 0.25, below 5 gives 0 and beyond 25 gives
    // 1. Equal bounds are caught first because they would divide by 0.
    const float t = min == max ? 0.0f : std::clamp((d - min) / (max - min), 0.0f, 1.0f);
    return damageCurve.Evaluate(t);
}

std::type_index DistanceDamageWeaponComponent::OverridingDataType() const {
    return typeid(DistanceDamageWeaponOverridingData);
}

void DistanceDamageWeaponComponent::TryApplyOverridingData(const IWeaponOverridingData* data) {
    const auto* record = dynamic_cast<const DistanceDamageWeaponOverridingData*>(data);
    if (record == nullptr) return;
    // Just the keys are replaced; the rest of the curve object stays as configured.
    damageCurve.keys = record->damageCurve.keys;
    damageRanges = record->damageRanges;
}

bool DistanceDamageWeaponComponent::AcceptsOverridingData(const IWeaponOverridingData& record) const {
    return dynamic_cast<const DistanceDamageWeaponOverridingData*>(&record) != nullptr;
}

std::shared_ptr<IWeaponOverridingData> DistanceDamageWeaponComponent::GetCurrentOverridingData(Units::UnitType) const {
    auto record = std::make_shared<DistanceDamageWeaponOverridingData>();
    record->damageCurve.keys = damageCurve.keys;
    record->damageRanges = damageRanges;
    return record;
}

// Unit speed.

void UnitSpeedWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    // The component itself is the key of the speed change, so UnEquip can remove it without
    // knowing the value, even if an override has changed speedToDecrease since.
    if (unit != nullptr) unit->AddSpeedWith(speedToDecrease, this);
}

void UnitSpeedWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    // The holder is read after the base UnEquip, so the removal depends on the base leaving
    // shooter set.
    if (Units::BaseUnit* unit = shooter.Get()) unit->RemoveSpeedWith(this);
}

std::type_index UnitSpeedWeaponComponent::OverridingDataType() const { return typeid(UnitSpeedWeaponOverridingData); }

void UnitSpeedWeaponComponent::TryApplyOverridingData(const IWeaponOverridingData* data) {
    if (const auto* record = dynamic_cast<const UnitSpeedWeaponOverridingData*>(data))
        speedToDecrease = record->speedToDecrease;
}

bool UnitSpeedWeaponComponent::AcceptsOverridingData(const IWeaponOverridingData& record) const {
    return dynamic_cast<const UnitSpeedWeaponOverridingData*>(&record) != nullptr;
}

std::shared_ptr<IWeaponOverridingData> UnitSpeedWeaponComponent::GetCurrentOverridingData(Units::UnitType) const {
    auto record = std::make_shared<UnitSpeedWeaponOverridingData>();
    record->speedToDecrease = speedToDecrease;
    return record;
}

// Bunches.

BunchWeaponComponent::~BunchWeaponComponent() {
    if (reloadCall) reloadCall->Kill();
}

// Both handlers capture a plain this, so the subscriptions must end with the object.
void BunchWeaponComponent::OnDestroy() {
    fired_.Reset();
    enemyNear_.Reset();
    if (reloadCall) reloadCall->Kill();
    reloadCall.reset();
}

void BunchWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    // Old subscriptions go first, so equipping twice does not count a fire twice.
    fired_.Reset();
    enemyNear_.Reset();
    if (Weapon* w = weapon.Get()) fired_ = w->OnFired.Subscribe([this](Weapon*) { Weapon_OnFired(); });
    if (unit != nullptr)
        enemyNear_ = unit->OnAnyEnemyNear.Subscribe([this](bool isNear) {
            if (!isNear) currentAttacksCount = 0;
        });
}

// A pause under way is not cut short: the delayed call keeps running and lifts the blocker itself.
// The count is kept as well.
void BunchWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    fired_.Reset();
    enemyNear_.Reset();
}

void BunchWeaponComponent::Weapon_OnFired() {
    currentAttacksCount += 1;
    // With a bunch of 3, fires one and two return here and the third goes on to the pause. A bunch
    // of 1 or less pauses after every fire.
    if (attacksInBunch > static_cast<float>(currentAttacksCount)) return;
    currentAttacksCount = 0;
    Weapon* w = weapon.Get();
    BaseAttackComponent* attack = w != nullptr ? w->attackComponent.Get() : nullptr;
    if (attack == nullptr) return;
    attack->AddShootBlocker(this);
    // A killed call no longer lifts the blocker; the new one takes over that duty, so the pause
    // runs its full length from the latest bunch.
    if (reloadCall) reloadCall->Kill();
    Engine::Ref<BunchWeaponComponent> self(this);
    // The blocker is lifted from the attack component it was put on, even if the weapon has been
    // given another one in the meantime.
    Engine::Ref<BaseAttackComponent> attackRef(attack);
    reloadCall = Engine::Tweens::DelayedCall(
        bunchReloadDelay,
        [self, attackRef] {
            if (!self) return;
            // Cleared before the blocker goes, so IsPausing already answers false to code that
            // reacts to the unblocking.
            self->reloadCall.reset();
            if (BaseAttackComponent* a = attackRef.Get()) a->RemoveShootBlocker(self.Get());
        },
        true);
    reloadCall->SetLink(gameObject());
}

std::type_index BunchWeaponComponent::OverridingDataType() const { return typeid(BunchWeaponOverridingData); }

// A pause already running keeps its old delay; the new bunch size counts from the next fire.
void BunchWeaponComponent::TryApplyOverridingData(const IWeaponOverridingData* data) {
    const auto* record = dynamic_cast<const BunchWeaponOverridingData*>(data);
    if (record == nullptr) return;
    attacksInBunch = record->attacksInBunch;
    bunchReloadDelay = record->bunchReloadDelay;
}

bool BunchWeaponComponent::AcceptsOverridingData(const IWeaponOverridingData& record) const {
    return dynamic_cast<const BunchWeaponOverridingData*>(&record) != nullptr;
}

std::shared_ptr<IWeaponOverridingData> BunchWeaponComponent::GetCurrentOverridingData(Units::UnitType) const {
    auto record = std::make_shared<BunchWeaponOverridingData>();
    record->attacksInBunch = attacksInBunch;
    record->bunchReloadDelay = bunchReloadDelay;
    return record;
}

}  // namespace Combat
