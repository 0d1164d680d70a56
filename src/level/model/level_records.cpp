#include "level/model/level_records.hpp"

#include "level/model/enemy_object_saved_data.hpp"
#include "level/model/health_object_save_data.hpp"
#include "level/model/level_object_saved_data.hpp"
#include "level/model/level_save_data.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level/model/player_object_old_saved_data.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Level {

void RegisterLevelRecords() {
    Engine::RegisterRecord<LootingObjectSavedData, SavedObjectData>("Level.LootingObjectSavedData");
    Engine::RegisterRecord<PlayerObjectOldSavedData, SavedObjectData>("Level.PlayerObjectOldSavedData");
    Engine::RegisterRecord<LevelSaveData, BaseSaveData>("Level.LevelSaveData");
    Engine::RegisterRecord<EnemyObjectSavedData, SavedObjectData>("Level.EnemyObjectSavedData");
    Engine::RegisterRecord<LevelObjectSavedData, SavedObjectData>("Level.LevelObjectSavedData");
    Engine::RegisterRecord<HealthObjectSaveData, SavedObjectData>("Level.HealthObjectSaveData");
}

}  // namespace Level
