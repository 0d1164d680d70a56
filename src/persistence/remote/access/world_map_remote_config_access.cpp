// AbTestController's accessors of the remote records of the world map.
#include "persistence/remote/ab_test_controller_state.hpp"
#include "world_map/model/energy_remote_info.hpp"
#include "world_map/model/level_locations_infos.hpp"
#include "world_map/model/map_fog_remote_info.hpp"
#include "world_map/model/refreshing_locations_settings.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"

namespace Persistence {

using namespace remote_detail;

// Not cached: the list of a record parsed on each read.
std::vector<WorldMap::LevelLocationsInfo> AbTestController::LevelLocationsInfo() {
    // The vector is returned by value, so it does not depend on the temporary record it is taken
    // from.
    return FyrnJson::GetFromJson(Config().level_locations_infos, WorldMap::LevelLocationsInfos{}, true)
        .levelLocationsInfos;
}

// The text comes from time_limited_location_settings, a name that differs from the record's; it is
// parsed at every call.
auto AbTestController::TemporaryLocationsRemoteInfo() -> Shared<WorldMap::TemporaryLocationsRemoteInfo> {
    return Parse<WorldMap::TemporaryLocationsRemoteInfo>(Config().time_limited_location_settings, kPackage);
}

// No slot in State, so a caller that reads several settings should do it through one pointer.
auto AbTestController::RefreshingLocationsSettings() -> Shared<WorldMap::RefreshingLocationsSettings> {
    return Parse<WorldMap::RefreshingLocationsSettings>(Config().refreshing_locations_settings, kPackage);
}

// Each call parses energy_remote_info again, so avoid calling it in a tight loop.
auto AbTestController::EnergyRemoteInfo() -> Shared<WorldMap::EnergyRemoteInfo> {
    return Parse<WorldMap::EnergyRemoteInfo>(Config().energy_remote_info, kPackage);
}

// The one accessor of the world map records here that passes a slot of State.
auto AbTestController::MapFogRemoteInfo() -> Shared<WorldMap::MapFogRemoteInfo> {
    return Cached(Caches().mapFogRemoteInfo, Config().map_fog_remote_info, kEngine);
}

}  // namespace Persistence
