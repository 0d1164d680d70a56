#include "level/level_records.hpp"

#include "level/level_save_data.hpp"
#include "level/looting_object_saved_data.hpp"
#include "level/player_object_old_saved_data.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Level {

void RegisterLevelRecords() {
    Engine::RegisterRecord<LootingObjectSavedData, SavedObjectData>("Level.LootingObjectSavedData");
    Engine::RegisterRecord<PlayerObjectOldSavedData, SavedObjectData>("Level.PlayerObjectOldSavedData");
    Engine::RegisterRecord<LevelSaveData, BaseSaveData>("Level.LevelSaveData");
}

}  // namespace Level
