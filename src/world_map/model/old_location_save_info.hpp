#pragma once
// OldLocationSaveInfo: a location's saved state as older builds kept it, by
// level paths; read only by the save migration.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "world_map/model/vocabulary/location_save_info.hpp"

namespace WorldMap {

struct OldLocationSaveInfo {
    std::string currentLevelPath;
    std::vector<std::string> playedOnceLevels;

    // Every path turned into its catalogue key, in order (an error line for
    // a path the catalogue does not know).
    LocationSaveInfo ConvertToNew() const;
};
BOOST_DESCRIBE_STRUCT(OldLocationSaveInfo, (), (currentLevelPath, playedOnceLevels))

}  // namespace WorldMap
