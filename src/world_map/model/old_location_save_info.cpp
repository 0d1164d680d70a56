/*
 * Converts a location's old path-based record to one based on level keys.
 */
#include "world_map/model/old_location_save_info.hpp"

#include "level/model/all_levels_settings.hpp"

namespace WorldMap {

LocationSaveInfo OldLocationSaveInfo::ConvertToNew() const {
    LocationSaveInfo info;
    info.currentLevelKey = Level::AllLevelsSettings::GetLevelKeyForFix(currentLevelPath, true);
    info.playedOnceLevels.reserve(playedOnceLevels.size());
    // Each path adds one key, duplicates included, so both lists keep the same length.
    for (const std::string& path : playedOnceLevels)
        info.playedOnceLevels.push_back(Level::AllLevelsSettings::GetLevelKeyForFix(path, true));
    return info;
}

}  // namespace WorldMap
