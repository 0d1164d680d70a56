/*
 * Decides from saved progress whether the map may be opened, using two conditions of which either
 * one is enough.
 */
#include "world_map/map_controller.hpp"

#include <string>

#include "core/model/common_objects_data.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "world_map/level_locations_data_handler.hpp"

namespace WorldMap {

bool MapController::CanGoToMap() {
    const auto completed = Persistence::SaveManager::LevelSavings().CompletedLevelsKeys();
    if (static_cast<int>(completed.size()) >= Core::CommonObjectsData::UnlockMapLevel()) return true;
    const auto& locations = LevelLocationsDataHandler::LevelLocationsInfos();
    // With no first level to compare against, the second condition counts as not met.
    if (locations.empty() || locations.front().levelsInfos.levels.empty()) return false;
    const std::string first = locations.front().levelsInfos.levels.front().LevelKey();
    const std::string toLoad = Level::LevelToLoadSaveData::CurrentGameLevelKey();
    // An empty saved key names no level, so it is ruled out before the comparison.
    return !toLoad.empty() && toLoad != first;
}

}  // namespace WorldMap
