#include "level/level.hpp"

#include "inventory/storage/player_storage_controller.hpp"
#include "level/level_objects_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/main_character.hpp"

namespace Level {

const Persistence::IAnalyticLevelObjects* Level::AnalyticLevelObjects() const {
    return gameObject()->GetComponentInChildren<LevelObjectsController>();
}

void Level::Initialize(const Units::MainCharacter* mainCharacterTemplate) {
    if (mainCharacterTemplate != nullptr)
        currentCharacter = Engine::Ref<Units::BaseObject>(Engine::Instantiate(mainCharacterTemplate, transform()));
    Inventory::PlayerStorageController::TryCreateLostBackpack(levelKey, *gameObject());
}

}  // namespace Level
