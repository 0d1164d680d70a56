// The remote-configuration accessor of the location list, a record
// that implements the text parser interface.
#include "persistence/remote/ab_test_controller_state.hpp"
#include "world_map/level_locations_infos.hpp"

namespace Persistence {

// Not cached: the list of a record parsed on each read.
std::vector<WorldMap::LevelLocationsInfo> AbTestController::LevelLocationsInfo() {
    return FyrnJson::GetFromJson(remote_detail::Config().level_locations_infos, WorldMap::LevelLocationsInfos{}, true)
        .levelLocationsInfos;
}

}  // namespace Persistence
