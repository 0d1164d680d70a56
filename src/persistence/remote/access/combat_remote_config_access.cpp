// AbTestController's accessors of the remote records of combat and equipment.
#include "combat/clothes_remote_config_list.hpp"
#include "combat/weapon_remote_config_list.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"
#include "units/equipment/weapons_slots_remote_info.hpp"

namespace Persistence {

using namespace remote_detail;

auto AbTestController::WeaponRemoteConfigs() -> Shared<Combat::WeaponRemoteConfigList> {
    return Cached(Caches().weaponRemoteConfigList, Config().weapons_remote_configs, kEngine);
}

auto AbTestController::ClothesRemoteConfigs() -> Shared<Combat::ClothesRemoteConfigList> {
    return Cached(Caches().clothesRemoteConfigLists, Config().clothes_remote_configs, kEngine);
}

auto AbTestController::WeaponsSlotsRemoteInfo() -> Shared<Combat::WeaponsSlotsRemoteInfo> {
    return Cached(Caches().weaponsSlotsRemoteInfo, Config().weapons_slots_remote_info, kEngine);
}

}  // namespace Persistence
