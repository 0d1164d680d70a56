/*
 * Stores the current and the previously shown fog level as two integers under separate keys.
 * Setting one never updates the other, so the caller must bring them level itself; values are
 * passed to the store as given, with no range check.
 */
#include "world_map/model/map_fog_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace WorldMap {

int MapFogSavings::MapFogLevel() const { return Persistence::CustomPrefs::GetInt(MAP_FOG_LEVEL, 0); }
void MapFogSavings::SetMapFogLevel(int value) const { Persistence::CustomPrefs::SetInt(MAP_FOG_LEVEL, value); }
int MapFogSavings::PreviousMapFogLevel() const { return Persistence::CustomPrefs::GetInt(PREVIOUS_MAP_FOG_LEVEL, 0); }
void MapFogSavings::SetPreviousMapFogLevel(int value) const {
    Persistence::CustomPrefs::SetInt(PREVIOUS_MAP_FOG_LEVEL, value);
}

}  // namespace WorldMap

namespace Persistence {

WorldMap::MapFogSavings& SaveManager::MapFogSavings() { return Instance<WorldMap::MapFogSavings>(); }

}  // namespace Persistence
