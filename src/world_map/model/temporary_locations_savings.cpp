#include "world_map/model/temporary_locations_savings.hpp"

#include "persistence/saving/save_manager.hpp"

namespace Persistence {

WorldMap::TemporaryLocationsSavings& SaveManager::TemporaryLocationsSavings() {
    return Instance<WorldMap::TemporaryLocationsSavings>();
}

}  // namespace Persistence
