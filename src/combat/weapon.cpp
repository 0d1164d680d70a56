#include "combat/weapon.hpp"

#include "combat/items/backpack_weapon_item.hpp"
#include "combat/weapon_remote_config_list.hpp"
#include "inventory/items/items_factory.hpp"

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
