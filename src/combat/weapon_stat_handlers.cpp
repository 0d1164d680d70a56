/*
 * Turns a weapon's figures into the stat objects the UI shows, one handler class per figure. Each
 * handler plays two parts: an unbound one serves as a prototype whose CreateInstance makes a bound
 * one, and the bound one computes its figure afresh on every GetStatInfo. Without a weapon the
 * figure is 0, so callers get a stat object either way.
 */
#include "combat/weapon_stat_handlers.hpp"

#include <optional>
#include <string>

#include "combat/model/weapon_stat_infos.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_data_factory.hpp"
#include "inventory/model/i_backpack_item.hpp"

namespace Combat {

std::shared_ptr<const UI::IStatInfo> DurabilityStatHandler::GetStatInfo() const {
    const Weapon* w = weapon.Get();
    if (w == nullptr) return std::make_shared<DurabilityStatInfo>(0.0f, "");
    // Filled by the call below when there is a postfix; left empty, it becomes an empty text in
    // the result.
    std::optional<std::string> postfix;
    const float value = Inventory::WeaponDataFactory::TryGetMaxDurability(*w, postfix);
    return std::make_shared<DurabilityStatInfo>(value, postfix.value_or(""));
}

std::unique_ptr<BaseStatHandler> DurabilityStatHandler::CreateInstance(
    Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const {
    // The parameter hides the inherited member of the same name, so the new handler takes the
    // caller's weapon and nothing from this one.
    return std::make_unique<DurabilityStatHandler>(weapon, std::move(backpackItem));
}

std::shared_ptr<const UI::IStatInfo> SpeedStatHandler::GetStatInfo() const {
    const Weapon* w = weapon.Get();
    return std::make_shared<SpeedStatInfo>(
        w != nullptr ? w->GetFireDelayFromTemplate(RemoteConfig(), Units::UnitType::Player) : 0.0f);
}

std::unique_ptr<BaseStatHandler> SpeedStatHandler::CreateInstance(
    Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const {
    return std::make_unique<SpeedStatHandler>(weapon, std::move(backpackItem));
}

std::shared_ptr<const UI::IStatInfo> AngleStatHandler::GetStatInfo() const {
    const Weapon* w = weapon.Get();
    const float angle = w != nullptr ? w->GetAttackAngleFromTemplate(RemoteConfig(), Units::UnitType::Player) : 0.0f;
    // An angle of -1 shows 360 and 90 stays 90. The 0 used without a weapon is not negative, so it
    // stays 0.
    return std::make_shared<AngleStatInfo>(angle < 0 ? 360.0f : angle);
}

std::unique_ptr<BaseStatHandler> AngleStatHandler::CreateInstance(
    Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const {
    return std::make_unique<AngleStatHandler>(weapon, std::move(backpackItem));
}

std::shared_ptr<const UI::IStatInfo> RadiusStatHandler::GetStatInfo() const {
    const Weapon* w = weapon.Get();
    return std::make_shared<RadiusStatInfo>(
        w != nullptr ? w->GetAttackRadiusFromTemplate(RemoteConfig(), Units::UnitType::Player) : 0.0f);
}

std::unique_ptr<BaseStatHandler> RadiusStatHandler::CreateInstance(
    Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const {
    return std::make_unique<RadiusStatHandler>(weapon, std::move(backpackItem));
}

}  // namespace Combat
