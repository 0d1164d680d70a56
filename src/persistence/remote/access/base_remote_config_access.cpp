// AbTestController's accessors of the remote records of the player base.
#include "base/model/building_remote_info_list.hpp"
#include "base/model/bunker_remote_settings.hpp"
#include "base/model/idle_rewards_remote_info.hpp"
#include "base/model/player_base_reward_chest_remote_info.hpp"
#include "base/model/siege_horde_remote_info.hpp"
#include "base/model/trading_remote_info.hpp"
#include "level/model/remote_change_level_objects.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

using namespace remote_detail;

// Builds the list from its configuration field on the first call and keeps it in State, so later
// calls return the same pointer. A changed configuration shows up here only after the slot has
// been emptied.
auto AbTestController::BuildingRemoteInfoList() -> Shared<Base::BuildingRemoteInfoList> {
    State& s = Caches();
    // The object is complete before the slot is assigned: if the constructor throws, the slot
    // stays empty and the next call tries again.
    if (!s.buildingRemoteInfoList)
        s.buildingRemoteInfoList = std::make_shared<Base::BuildingRemoteInfoList>(Config().building_remote_info_list);
    return s.buildingRemoteInfoList;
}

// Hands over a slot of State together with the text, where BunkerRemoteSettings has only the text
// to work from.
auto AbTestController::SiegeHordeRemoteInfo() -> Shared<Base::SiegeHordeRemoteInfo> {
    return CachedOwn(Caches().siegeHordeRemoteInfo, Config().siege_horde_remoteInfo);
}

// Not cached: every read parses again into a record of its own.
auto AbTestController::BunkerRemoteSettings() -> Shared<Base::BunkerRemoteSettings> {
    return ParseOwn<Base::BunkerRemoteSettings>(Config().bunker_remote_settings);
}

// Not cached: a record parsed on each read.
auto AbTestController::RemoteChangeLevelObjects() -> Shared<Level::RemoteChangeLevelObjects> {
    return Parse<Level::RemoteChangeLevelObjects>(Config().remote_change_level_objects, true);
}

// No slot of State takes part, so the record is parsed at every call; code that needs it
// repeatedly should hold on to the pointer.
auto AbTestController::PlayerBaseRewardChestRemoteInfo() -> Shared<Base::PlayerBaseRewardChestRemoteInfo> {
    return Parse<Base::PlayerBaseRewardChestRemoteInfo>(Config().player_base_reward_chest_remote_info, kEngine);
}

auto AbTestController::TradingRemoteInfo() -> Shared<Base::TradingRemoteInfo> {
    return Cached(Caches().tradingRemoteInfo, Config().trading_remote_info, kEngine);
}

// The slot and the configuration field must belong to the same record.
auto AbTestController::IdleRewardsRemoteInfo() -> Shared<Base::IdleRewardsRemoteInfo> {
    return Cached(Caches().idleRewardsRemoteInfo, Config().idle_rewards_remote_info, kEngine);
}

}  // namespace Persistence
