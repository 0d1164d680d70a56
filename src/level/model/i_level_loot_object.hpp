#pragma once
// ILevelLootObject: a looting object of the level as the level's objects
// controller finds it: its save key, whether it was spawned at run time
// (the lost backpack) rather than placed with the level, and the looting
// object itself. The level objects' LootingObject implements it; the
// controller finds its implementers among the level's components, so the
// level layer needs no looting-object type of its own.
#include <string>

namespace LevelObjects {
class LootingObject;
}

namespace Level {

class ILevelLootObject {
public:
    virtual ~ILevelLootObject() = default;
    virtual const std::string& LootKey() const = 0;
    virtual bool IsSpawnedLoot() const = 0;
    virtual LevelObjects::LootingObject* AsLevelLootingObject() = 0;
};

}  // namespace Level
