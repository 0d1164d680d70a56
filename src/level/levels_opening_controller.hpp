#pragma once
// LevelsOpeningController: the registry of opened levels. Only its start-up
// and teardown are here: the opening rules come with the level runtime.
// It lives beside the locations it reads (world map records), above the
// level runtime.
#include <vector>

#include "world_map/model/level_locations_infos.hpp"

namespace Level {

class LevelsOpeningController {
public:
    // Takes the list of level locations the opened levels are built from.
    static void Initialize(const std::vector<WorldMap::LevelLocationsInfo>& levelLocationsInfos);
    // Drops what Initialize built.
    static void Dispose();
    static bool IsInitialized();
};

}  // namespace Level
