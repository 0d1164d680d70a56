/*
 * Keeps the wear of a weapon as a whole count of attacks and turns it into a share and back. The
 * changes made here go through SetCurrentAttacksCount, which passes the new share on to the
 * weapon, so count and weapon stay in step. A negative count means not counted yet: it reads as
 * full until Equip or SetDurability fills it.
 */
#include "combat/attacks/attack_component.hpp"

#include <algorithm>
#include <cmath>

#include "combat/weapon.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "units/base_unit.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"

namespace Combat {

void AttackComponent::Initialize(Weapon* value) { BaseAttackComponent::Initialize(value); }

void AttackComponent::Equip(Units::BaseUnit* unit) {
    BaseAttackComponent::Equip(unit);
    // Fills only a count that is still unset, so equipping a worn weapon again keeps its wear.
    if (currentAttacksCount < 0) SetCurrentAttacksCount(defaultAttacksCount);
    if (shooter) Register();
}

void AttackComponent::Fire(bool isDeathAttack) { BaseAttackComponent::Fire(isDeathAttack); }

float AttackComponent::GetDurability() const {
    // Tested before the unset count, so a default of 0 gives 0 even for a weapon that was never
    // equipped.
    if (defaultAttacksCount <= 0) return 0;
    if (currentAttacksCount < 0) return 1;
    return std::clamp(static_cast<float>(currentAttacksCount) / static_cast<float>(defaultAttacksCount), 0.0f, 1.0f);
}

float AttackComponent::GetDurabilityFromSaveData(Units::UnitType /*unitType*/) const {
    Weapon* w = weapon.Get();
    return w != nullptr ? w->Durability() : 1.0f;
}

int AttackComponent::GetAttackCountLeftFromTemplate(Units::UnitType unitType) const {
    const Weapon* w = weapon.Get();
    const WeaponRemoteConfig* config = w != nullptr ? w->RemoteConfig() : nullptr;
    if (config == nullptr) return GetAttackCountLeft();
    for (const WeaponRemoteConfigByUnitType& entry : config->weaponSettingsByUnits) {
        if (entry.unitType != unitType) continue;
        for (const auto& data : entry.overridingDatas) {
            const auto* attack = dynamic_cast<const Units::AttackWeaponOverridingData*>(data.get());
            if (attack == nullptr) continue;
            const int count = attack->attacksCount < 0 ? DefaultAttacksCount() : attack->attacksCount;
            float durability = GetDurabilityFromSaveData(unitType);
            if (!std::isfinite(durability)) durability = 1;
            // Truncates where SetDurability rounds up: a durability of 0.5 with 5 attacks gives 2
            // here, but 3 there. The first attack data found for the unit type decides, and a
            // negative attacksCount in it stands for the component's default.
            return static_cast<int>(durability * static_cast<float>(count));
        }
    }
    return GetAttackCountLeft();
}

void AttackComponent::SetMaxAttacksCount(int count) {
    // The share must be read before the default changes. With 3 of 10 left, a new default of 25
    // gives 7.5, stored as 7.
    const float share = GetDurability();
    defaultAttacksCount = count;
    SetCurrentAttacksCount(static_cast<int>(share * static_cast<float>(count)));
}

void AttackComponent::SetDurability(float value) {
    if (!std::isfinite(value)) {
        Engine::Log::Error("Attack of " + Engine::Log::Printable(gameObject()->name()) +
                           ": a durability that is not a number reads as a full weapon");
        value = 1;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    // The weapon gets back the rounded share, not the value passed in: 0.25 of 10 attacks becomes
    // 3, so 0.3 is written. A value of 0 still leaves one attack.
    SetCurrentAttacksCount(std::max(1, static_cast<int>(std::ceil(static_cast<float>(defaultAttacksCount) * value))));
}

void AttackComponent::SetCurrentAttacksCount(int value) {
    currentAttacksCount = value;
    if (Weapon* w = weapon.Get()) w->SetDurability(GetDurability());
}

void AttackComponent::OnEnableHook() {
    if (isEquipped) Register();
}

void AttackComponent::OnDisableHook() { Unregister(); }

}  // namespace Combat
