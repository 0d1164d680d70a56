#pragma once
// WeaponRemoteConfigController: the remote configuration of each weapon key
// ("weapons_remote_configs"), over the list start-up hands it (the remote
// configuration lives above the subsystems). Before Initialize every key
// answers none. A key the list names twice answers with its first record.
#include <memory>
#include <string>

#include "combat/model/weapon_remote_config_list.hpp"

namespace Combat {

class WeaponRemoteConfigController {
public:
    static void Initialize(std::shared_ptr<const WeaponRemoteConfigList> list);

    // None for a key without a record, and before Initialize.
    static const WeaponRemoteConfig* GetWeaponRemoteConfig(const std::string& weaponKey);
    // The whole list; none before Initialize.
    static const WeaponRemoteConfigList* ConfigList();
    // The player's bare hands; none before Initialize.
    static const WeaponRemoteConfig* PlayerFistWeaponRemoteConfig();
};

}  // namespace Combat
