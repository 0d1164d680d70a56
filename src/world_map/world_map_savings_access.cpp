// SaveManager's accessors of the world map's savings classes.
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "world_map/map_fog_savings.hpp"
#include "world_map/temporary_locations_savings.hpp"

namespace Persistence {

WorldMap::TemporaryLocationsSavings& SaveManager::TemporaryLocationsSavings() {
    return Instance<WorldMap::TemporaryLocationsSavings>();
}

WorldMap::MapFogSavings& SaveManager::MapFogSavings() { return Instance<WorldMap::MapFogSavings>(); }

}  // namespace Persistence

namespace WorldMap {

// Reads as level 0 while nothing is stored under the key.
int MapFogSavings::MapFogLevel() const { return Persistence::CustomPrefs::GetInt(MAP_FOG_LEVEL, 0); }
// Stores the number as given, with no range check, so whoever calls this must keep it within the
// levels the fog knows.
void MapFogSavings::SetMapFogLevel(int value) const { Persistence::CustomPrefs::SetInt(MAP_FOG_LEVEL, value); }

}  // namespace WorldMap
