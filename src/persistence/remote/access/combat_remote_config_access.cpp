// AbTestController's accessors of the remote records of combat and equipment.
#include "combat/model/clothes_remote_config_list.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/model/weapons_slots_remote_info.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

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
