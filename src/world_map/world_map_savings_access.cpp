// SaveManager's accessors of the world map's savings classes.
#include "persistence/saving/save_manager.hpp"
#include "world_map/map_fog_savings.hpp"
#include "world_map/temporary_locations_savings.hpp"

namespace Persistence {

WorldMap::TemporaryLocationsSavings& SaveManager::TemporaryLocationsSavings() {
    return Instance<WorldMap::TemporaryLocationsSavings>();
}

WorldMap::MapFogSavings& SaveManager::MapFogSavings() { return Instance<WorldMap::MapFogSavings>(); }

}  // namespace Persistence
