#include "level_objects/level_objects_types.hpp"

#include "level_objects/body_looting_object.hpp"
#include "level_objects/looting_object.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "level_objects/player_storage_chest.hpp"
#include "platform/resources/content_registration.hpp"

namespace LevelObjects {

void RegisterLevelObjectsTypes() {
    Engine::RegisterComponent<LootingObject>("LevelObjects.LootingObject");
    Engine::RegisterComponent<BodyLootingObject>("LevelObjects.BodyLootingObject");
    Engine::RegisterComponent<LostBackPackLootingObject>("LevelObjects.LostBackPackLootingObject");
    Engine::RegisterComponent<PlayerStorageChest>("LevelObjects.PlayerStorageChest");
}

}  // namespace LevelObjects
