#include "combat/weapon.hpp"

#include <algorithm>

#include "combat/backpack_weapon_item.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/weapon_data_factory.hpp"
#include "inventory/model/items_factory.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_unit.hpp"

namespace Combat {

const std::vector<UI::StatInfo>* Weapon::GetStat(WeaponStatType statType) const {
    for (const WeaponStatLines& stat : stats)
        if (stat.statType == statType) return &stat.lines;
    return nullptr;
}

const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& Weapon::BackpackItem() {
    if (backpackItem_ == nullptr) {
        backpackItem_ = std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(
            Inventory::ItemsFactory::CreateBackPackItem(weaponKey, 1, "", false));
        if (backpackItem_ == nullptr)
            backpackItem_ = std::make_shared<Weapons::Data::BackpackWeaponItem>(FIST_KEY, 1, "");
    }
    return backpackItem_;
}

int Weapon::GetAttacksCountFromTemplate(const Weapon& weapon, const WeaponRemoteConfig* /*remoteConfig*/,
                                        Units::UnitType /*unitType*/) {
    return weapon.attacksCount;
}

std::vector<Units::ModificatorType> Weapon::GetModificatorsFromTemplate(const Weapon& weapon) {
    return weapon.modificatorTypes;
}

void Weapon::TryApplyRemoteConfig(const WeaponRemoteConfig& config) {
    for (const auto& deathType : config.deathTypeConfigOverrides)
        if (deathType) deathType->ApplyConfig(*this);
}

}  // namespace Combat

namespace Combat {

void Weapon::Initialize(Units::UnitType unitType, bool isPickableByReward, bool isOneTimeReward) {
    initializedFor_ = unitType;
    isPickableByReward_ = isPickableByReward;
    isOneTimeReward_ = isOneTimeReward;
    const WeaponRemoteConfig* remote = nullptr;
    commonData_ = nullptr;
    Inventory::WeaponDataFactory::GetWeaponData(*this, unitType, remote, commonData_);
}

void Weapon::SetShooter(Units::BaseObject* unit) { shooter_ = unit; }
Units::BaseObject* Weapon::Shooter() const { return shooter_.Get(); }

void Weapon::Equip(Units::BaseUnit* unit) {
    isEquipped_ = true;
    if (unit != nullptr) shooter_ = unit;
}

void Weapon::DropWeapon() {
    isDropped_ = true;
    OnDropped.Raise(this);
}

void Weapon::DestroyWeapon(bool shouldDropPickableWeapon) {
    const float durability = attackComponent ? attackComponent->GetDurability() : 1.0f;
    if (shouldDropPickableWeapon && durability > 0) {
        isEquipped_ = false;
        isPickable_ = true;
        DropWeapon();
        transform()->SetParent(nullptr, true);
        gameObject()->SetActive(true);
        return;
    }
    Engine::Ref<Weapon> self(this);
    OnDestroyed.Raise(this);
    if (self) Engine::Destroy(gameObject());
}

void Weapon::TryApplyOverridingData(const Units::IOverridingData* data) {
    if (BaseAttackComponent* attack = attackComponent.Get()) attack->TryApplyOverridingData(data);
}

void Weapon::SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) {
    isPhysicsEnabled_ = isOn;
    isCollisionEnabled_ = shouldEnableCollision;
}

std::shared_ptr<Inventory::IBackpackItem> Weapon::WeaponBackpackItem() { return BackpackItem(); }

void Weapon::SetBackpackItem(std::shared_ptr<Inventory::IBackpackItem> item) {
    backpackItem_ = std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(item);
}

int Weapon::GetIntDamage(bool /*isUseMultiplier*/, bool /*isUseClothes*/) const {
    const BaseAttackComponent* attack = attackComponent.Get();
    if (attack == nullptr) return 1;
    const Units::BaseObject* shooter = shooter_.Get();
    const AttackSettings* settings =
        attack->GetAttackSettingsByUnitType(shooter != nullptr ? shooter->GetUnitType() : Units::UnitType::Player);
    if (settings == nullptr) settings = attack->GetAttackSettingsByUnitType(Units::UnitType::Player);
    return settings != nullptr ? std::max(settings->damage, 1) : 1;
}

}  // namespace Combat
