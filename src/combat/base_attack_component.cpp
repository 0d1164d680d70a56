#include "combat/base_attack_component.hpp"

#include <algorithm>

#include "units/model/attack_weapon_overriding_data.hpp"

namespace Combat {
namespace {

template <class T>
void Replace(T& target, T value) {
    if (value >= 0) target = value;
}

}  // namespace

const AttackSettings* BaseAttackComponent::GetAttackSettingsByUnitType(Units::UnitType unitType) const {
    for (const AttackSettingsByUnitType& entry : attackSettings)
        if (entry.unitType == unitType) return &entry.settings;
    return nullptr;
}

void BaseAttackComponent::TryApplyOverridingData(const Units::IOverridingData* data) {
    const auto* record = dynamic_cast<const Units::AttackWeaponOverridingData*>(data);
    if (record == nullptr) return;
    for (AttackSettingsByUnitType& entry : attackSettings) {
        AttackSettings& s = entry.settings;
        Replace(s.damageDelay, record->damageDelay);
        Replace(s.criticalDamageDelay, record->criticalDamageDelay);
        Replace(s.damage, record->damage);
        Replace(s.criticalDamageMultiplier, record->criticalDamageCoefficient);
        Replace(s.fireDelay, record->fireDelay);
        Replace(s.firstAttackDelay, record->firstAttackDelay);
        Replace(s.additionalDelayAfterCritical, record->additionalFireDelayAfterCritical);
        Replace(s.armourDamage, record->armorDamage);
    }
    if (record->firstAttackDelay >= 0) firstAttackDelay = record->firstAttackDelay;
    if (record->attacksCount >= 0) maxAttacksCount_ = record->attacksCount;
}

bool BaseAttackComponent::FillOverridingData(Units::AttackWeaponOverridingData& data, Units::UnitType unitType) const {
    const AttackSettings* s = GetAttackSettingsByUnitType(unitType);
    if (s == nullptr) return false;
    data.damage = s->damage;
    data.additionalFireDelayAfterCritical = s->additionalDelayAfterCritical;
    data.fireDelay = s->fireDelay;
    data.firstAttackDelay = s->firstAttackDelay;
    data.criticalDamageCoefficient = s->criticalDamageMultiplier;
    data.armorDamage = s->armourDamage;
    data.damageDelay = s->damageDelay;
    data.criticalDamageDelay = s->criticalDamageDelay;
    data.attacksCount = DefaultAttacksCount();
    return true;
}

float BaseAttackComponent::GetDurability() const {
    const int max = MaxAttacksCount();
    if (max <= 0) return 1;
    return std::clamp(static_cast<float>(AttacksLeft()) / static_cast<float>(max), 0.0f, 1.0f);
}

bool BaseAttackComponent::ReportAttack(float damage) {
    if (IsShootBlocked()) return false;
    if (damage <= 0) return true;
    const int left = std::max(AttacksLeft() - 1, 0);
    attacksLeft_ = left;
    Fired.Raise(damage, left);
    return true;
}

void MeleeAttackComponent::TryApplyOverridingData(const Units::IOverridingData* data) {
    BaseAttackComponent::TryApplyOverridingData(data);
    const auto* record = dynamic_cast<const Units::AttackWeaponOverridingData*>(data);
    if (record == nullptr) return;
    if (record->canUseCriticalAttack != Core::BoolEnum::None)
        canUseCriticalAttack = record->canUseCriticalAttack == Core::BoolEnum::True;
    for (AttackSettingsByUnitType& entry : attackSettings) {
        if (record->damageRadius >= 0) entry.settings.damageArea.damageRadius = record->damageRadius;
        if (record->attackLayerMask >= 0) entry.settings.attackLayerMask = record->attackLayerMask;
    }
}

bool MeleeAttackComponent::FillOverridingData(Units::AttackWeaponOverridingData& data, Units::UnitType unitType) const {
    if (!BaseAttackComponent::FillOverridingData(data, unitType)) return false;
    data.damageRadius = GetAttackSettingsByUnitType(unitType)->damageArea.damageRadius;
    return true;
}

}  // namespace Combat
