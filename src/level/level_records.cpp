/*
 * Registers the saved record types for serialization, pairing each with its base record type and a
 * text name.
 */
#include "level/level_records.hpp"

#include "level/level_save_data.hpp"
#include "level/looting_object_saved_data.hpp"
#include "level/player_object_old_saved_data.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/core/enemy_object_saved_data.hpp"
#include "units/core/level_object_saved_data.hpp"
#include "units/damage/health_object_save_data.hpp"

namespace Level {

void RegisterLevelRecords() {
    // The name is a literal, so renaming or moving the C++ class leaves it unchanged.
    Engine::RegisterRecord<LootingObjectSavedData, SavedObjectData>("Level.LootingObjectSavedData");
    Engine::RegisterRecord<PlayerObjectOldSavedData, SavedObjectData>("Level.PlayerObjectOldSavedData");
    // The level record derives from BaseSaveData; the other five are registered under
    // SavedObjectData.
    Engine::RegisterRecord<LevelSaveData, BaseSaveData>("Level.LevelSaveData");
    Engine::RegisterRecord<EnemyObjectSavedData, SavedObjectData>("Level.EnemyObjectSavedData");
    Engine::RegisterRecord<LevelObjectSavedData, SavedObjectData>("Level.LevelObjectSavedData");
    Engine::RegisterRecord<HealthObjectSaveData, SavedObjectData>("Level.HealthObjectSaveData");
}

}  // namespace Level
