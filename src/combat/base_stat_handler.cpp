/*
 * Binds a stat handler to its weapon and item, and looks the remote record up again on each call
 * instead of keeping a pointer to it.
 */
#include "combat/base_stat_handler.hpp"

#include "combat/weapon.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "inventory/model/i_backpack_item.hpp"

namespace Combat {

BaseStatHandler::BaseStatHandler(Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem)
    : weapon(weapon), backpackItem(std::move(backpackItem)) {}

BaseStatHandler::~BaseStatHandler() = default;

const WeaponRemoteConfig* BaseStatHandler::RemoteConfig() const {
    const Weapon* w = weapon.Get();
    // The key is read only past this test, since a prototype has no weapon.
    return w != nullptr ? WeaponRemoteConfigController::GetWeaponRemoteConfig(w->weaponKey) : nullptr;
}

}  // namespace Combat
