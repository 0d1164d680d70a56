// The remote-configuration accessors of the player base's records that
// parse their own text.
#include "base/building_remote_info_list.hpp"
#include "base/bunker_remote_settings.hpp"
#include "base/siege_horde_remote_info.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

auto AbTestController::BuildingRemoteInfoList() -> Shared<Base::BuildingRemoteInfoList> {
    State& s = S();
    if (!s.buildingRemoteInfoList)
        s.buildingRemoteInfoList =
            std::make_shared<Base::BuildingRemoteInfoList>(remote_detail::Config().building_remote_info_list);
    return s.buildingRemoteInfoList;
}

// The record is kept before it parses its text, so a later read answers the
// same record whatever the parse gave.
auto AbTestController::SiegeHordeRemoteInfo() -> Shared<Base::SiegeHordeRemoteInfo> {
    State& s = S();
    if (!s.siegeHordeRemoteInfo) {
        s.siegeHordeRemoteInfo = std::make_shared<Base::SiegeHordeRemoteInfo>();
        s.siegeHordeRemoteInfo->CreateObject(remote_detail::Config().siege_horde_remoteInfo);
    }
    return s.siegeHordeRemoteInfo;
}

// Not cached: every read parses again into a record of its own.
auto AbTestController::BunkerRemoteSettings() -> Shared<Base::BunkerRemoteSettings> {
    auto settings = std::make_shared<Base::BunkerRemoteSettings>();
    settings->CreateObject(remote_detail::Config().bunker_remote_settings);
    return settings;
}

}  // namespace Persistence
