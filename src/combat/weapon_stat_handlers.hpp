#pragma once
// The single-value stat handlers of a weapon (the damage handler is
// DamageStatHandler):
//
//   DurabilityStatHandler  WeaponDataFactory::TryGetMaxDurability, with its
//                          postfix (none: the value alone)
//   SpeedStatHandler       the attack component's GetFireDelayFromTemplate
//   AngleStatHandler       GetAttackAngleFromTemplate; a negative angle (no
//                          angle limit) shows 360
//   RadiusStatHandler      GetAttackRadiusFromTemplate
//
// each for the Player with the weapon's remote record.
#include "combat/base_stat_handler.hpp"

namespace Combat {

class DurabilityStatHandler : public BaseStatHandler {
public:
    using BaseStatHandler::BaseStatHandler;
    WeaponStatType StatType() const override { return WeaponStatType::Durability; }
    std::shared_ptr<const UI::IStatInfo> GetStatInfo() const override;
    std::unique_ptr<BaseStatHandler> CreateInstance(
        Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const override;
};

class SpeedStatHandler : public BaseStatHandler {
public:
    using BaseStatHandler::BaseStatHandler;
    WeaponStatType StatType() const override { return WeaponStatType::Speed; }
    std::shared_ptr<const UI::IStatInfo> GetStatInfo() const override;
    std::unique_ptr<BaseStatHandler> CreateInstance(
        Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const override;
};

class AngleStatHandler : public BaseStatHandler {
public:
    using BaseStatHandler::BaseStatHandler;
    WeaponStatType StatType() const override { return WeaponStatType::Angle; }
    std::shared_ptr<const UI::IStatInfo> GetStatInfo() const override;
    std::unique_ptr<BaseStatHandler> CreateInstance(
        Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const override;
};

class RadiusStatHandler : public BaseStatHandler {
public:
    using BaseStatHandler::BaseStatHandler;
    WeaponStatType StatType() const override { return WeaponStatType::Radius; }
    std::shared_ptr<const UI::IStatInfo> GetStatInfo() const override;
    std::unique_ptr<BaseStatHandler> CreateInstance(
        Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const override;
};

}  // namespace Combat
