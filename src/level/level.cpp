#include "level/level.hpp"

#include "inventory/storage/player_storage_controller.hpp"
#include "level/level_objects_controller.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

void Level::Initialize() { Inventory::PlayerStorageController::TryCreateLostBackpack(levelKey, *gameObject()); }

const Persistence::IAnalyticLevelObjects* Level::AnalyticLevelObjects() const {
    return gameObject()->GetComponentInChildren<LevelObjectsController>();
}

}  // namespace Level
