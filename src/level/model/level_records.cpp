/*
 * Registers the level's saved-state classes under fixed names, together with the base types they
 * are held by. A new saved-state class needs its own entry here, beside the others.
 */
#include "level/model/level_records.hpp"

#include "level/model/enabled_object_saved_data.hpp"
#include "level/model/enemy_object_saved_data.hpp"
#include "level/model/explosive_object_saved_data.hpp"
#include "level/model/fixable_object_saved_data.hpp"
#include "level/model/health_object_save_data.hpp"
#include "level/model/kill_enemies_room_saved_data.hpp"
#include "level/model/level_object_saved_data.hpp"
#include "level/model/level_save_data.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level/model/looting_objects_controller_saved_data.hpp"
#include "level/model/player_object_old_saved_data.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Level {

void RegisterLevelRecords() {
    Engine::RegisterRecord<LootingObjectSavedData, SavedObjectData>("Level.LootingObjectSavedData");
    Engine::RegisterRecord<PlayerObjectOldSavedData, SavedObjectData>("Level.PlayerObjectOldSavedData");
    // The one entry whose base is BaseSaveData; the rest belong to the SavedObjectData family.
    Engine::RegisterRecord<LevelSaveData, BaseSaveData>("Level.LevelSaveData");
    // Registered as a record in its own right, although it also serves as a base for the next two.
    Engine::RegisterRecord<EnabledObjectSavedData, SavedObjectData>("Level.EnabledObjectSavedData");
    // Names both the direct base and the root, where classes derived straight from SavedObjectData
    // name just that one. A further class derived from EnabledObjectSavedData should follow this
    // form.
    Engine::RegisterRecord<EnemyObjectSavedData, EnabledObjectSavedData, SavedObjectData>("Level.EnemyObjectSavedData");
    Engine::RegisterRecord<LevelObjectSavedData, EnabledObjectSavedData, SavedObjectData>("Level.LevelObjectSavedData");
    Engine::RegisterRecord<HealthObjectSaveData, SavedObjectData>("Level.HealthObjectSaveData");
    Engine::RegisterRecord<FixableObjectSavedData, SavedObjectData>("Level.FixableObjectSavedData");
    Engine::RegisterRecord<ExplosiveObjectSavedData, SavedObjectData>("Level.ExplosiveObjectSavedData");
    Engine::RegisterRecord<KillEnemiesRoomSavedData, SavedObjectData>("Level.KillEnemiesRoomSavedData");
    Engine::RegisterRecord<LootingObjectsControllerSavedData, SavedObjectData>(
        "Level.LootingObjectsControllerSavedData");
}

}  // namespace Level
