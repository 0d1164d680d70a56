#pragma once
// SavedObjectType: the kind of placed object a saved record belongs to; it
// selects the record list of a level's saved data. Saved as its number.
// Player, LocalMissionController, WaveZombies and LockedByCodeObject exist
// for stored data only.
#include <boost/describe/enum.hpp>

namespace Level {

enum class SavedObjectType {
    None = 0,
    LootingObject = 1,
    FixableObject = 2,
    Weapon = 3,
    Enemy = 4,
    Checkpoint = 5,
    Player = 6,
    LootingObjectsController = 7,
    LocalMissionController = 8,
    WaveZombies = 9,
    LevelObjectHealth = 10,
    LockedByCodeObject = 11,
    DialogWithItemsObject = 12,
    KillEnemiesRoom = 13,
    ExplosiveObject = 14,
    LevelObject = 15,
};
BOOST_DESCRIBE_ENUM(SavedObjectType, None, LootingObject, FixableObject, Weapon, Enemy, Checkpoint, Player,
                    LootingObjectsController, LocalMissionController, WaveZombies, LevelObjectHealth,
                    LockedByCodeObject, DialogWithItemsObject, KillEnemiesRoom, ExplosiveObject, LevelObject)

}  // namespace Level
