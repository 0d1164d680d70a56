#pragma once
// ILevelObjectsController: what the level-object links ask of a level's
// objects controller to find the object they name. The controller
// (level/objects/level_objects_controller.hpp) answers from its lists.
#include <map>
#include <string>

#include "base/model/vocabulary/survivor_unit_type.hpp"

namespace LevelObjects {
class LevelStoryPack;
class LootingObject;
}  // namespace LevelObjects

namespace Behaviour {
class SurvivorUnit;
}

namespace Level {

class LevelObjectLinkHolder;
class IUpgradableLevelObject;

class ILevelObjectsController {
public:
    virtual ~ILevelObjectsController() = default;
    // The first link holder of the list whose key equals the key exactly
    // (destroyed holders skipped), or null.
    virtual LevelObjectLinkHolder* FindLevelObjectLinkHolder(const std::string& key) const = 0;
    // Each link holder's key with its object's name; the first holder wins
    // for a repeated key.
    virtual std::map<std::string, std::string> LevelObjectLinkHolderTitles() const = 0;
    // The first pre-placed looting object with the save key, or null.
    virtual LevelObjects::LootingObject* FindPreSpawnedLootingObject(const std::string& key) const = 0;
    // Each pre-placed looting object's save key with its object's name; the
    // first object wins for a repeated key.
    virtual std::map<std::string, std::string> PreSpawnedLootingObjectTitles() const = 0;
    // The first upgradable object with the save key, or null.
    virtual IUpgradableLevelObject* FindUpgradableObject(const std::string& key) const = 0;
    // Each upgradable object's save key with its object's name; a repeated
    // key is an error (logged; the first stays).
    virtual std::map<std::string, std::string> UpgradableObjectTitles() const = 0;
    // The first survivor with the unit key, or null.
    virtual Behaviour::SurvivorUnit* FindSurvivorUnit(const std::string& unitKey) const = 0;
    // Each survivor's unit key with its object's name and "(save key)"; a
    // repeated key is an error (logged; the first stays).
    virtual std::map<std::string, std::string> SurvivorUnitTitles() const = 0;
    // The type of the survivor with the unit key; None when there is none.
    virtual Base::SurvivorUnitType SurvivorUnitTypeOf(const std::string& unitKey) const = 0;
    // The first story pack of the level with the save key, or null.
    virtual LevelObjects::LevelStoryPack* FindLevelStoryPack(const std::string& key) const = 0;
    // Each story pack's save key with its object's name; the first pack
    // wins for a repeated key.
    virtual std::map<std::string, std::string> LevelStoryPackTitles() const = 0;
};

}  // namespace Level
