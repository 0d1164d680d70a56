#pragma once
// WeaponRemoteConfigController: the remote configuration of each weapon key
// ("weapons_remote_configs") and the remote weapon-slot counts
// ("weapons_slots_remote_info"). Initialize reads both from the remote
// configuration once at start-up; Initialize(list) takes a list as it is
// (the slots keep their value). The index of the keys is built then, in
// list order: a key the list names twice answers with its first record.
// Before Initialize every key answers none.
#include <memory>
#include <string>

#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/model/weapons_slots_remote_info.hpp"

namespace Combat {

class WeaponRemoteConfigController {
public:
    static void Initialize();
    static void Initialize(std::shared_ptr<const WeaponRemoteConfigList> list);

    // None for a key without a record, and before Initialize.
    static const WeaponRemoteConfig* GetWeaponRemoteConfig(const std::string& weaponKey);
    // The whole list; none before Initialize.
    static const WeaponRemoteConfigList* WeaponRemoteConfigs();
    // The player's bare hands; none before Initialize.
    static const WeaponRemoteConfig* GetPlayerFistWeaponRemoteConfig();
    static const Combat::WeaponsSlotsRemoteInfo& WeaponsSlotsRemoteInfo();
    static void SetWeaponsSlotsRemoteInfo(const Combat::WeaponsSlotsRemoteInfo& info);
};

}  // namespace Combat
