// The remote-configuration accessors of the player base's records that
// parse their own text or hold building links.
#include "base/building_remote_info_list.hpp"
#include "base/bunker_remote_settings.hpp"
#include "base/remote_change_level_objects.hpp"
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

auto AbTestController::SiegeHordeRemoteInfo() -> Shared<Base::SiegeHordeRemoteInfo> {
    return remote_detail::CachedOwn(S().siegeHordeRemoteInfo, remote_detail::Config().siege_horde_remoteInfo);
}

// Not cached: every read parses again into a record of its own.
auto AbTestController::BunkerRemoteSettings() -> Shared<Base::BunkerRemoteSettings> {
    return remote_detail::ParseOwn<Base::BunkerRemoteSettings>(remote_detail::Config().bunker_remote_settings);
}

// Not cached: a record parsed on each read.
auto AbTestController::RemoteChangeLevelObjects() -> Shared<Level::RemoteChangeLevelObjects> {
    return remote_detail::Parse<Level::RemoteChangeLevelObjects>(remote_detail::Config().remote_change_level_objects,
                                                                 true);
}

}  // namespace Persistence
