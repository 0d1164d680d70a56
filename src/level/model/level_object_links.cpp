/*
 * Implements the links to looting objects, upgradable objects and survivor units, each passing its
 * objectKey to the matching lookup of the controller it is given. Nothing found is cached, so a
 * changed key takes effect at the next call; the survivor link also remembers the type last found.
 */
#include "level/model/i_level_objects_controller.hpp"
#include "level/model/level_loot_object_link.hpp"
#include "level/model/level_upgradable_object_link.hpp"
#include "level/model/survivor_unit_link.hpp"

namespace Level {

std::map<std::string, std::string> LevelLootObjectLink::GetAllObjectTitleByKeyEditor(
    const ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.PreSpawnedLootingObjectTitles();
}

LevelObjects::LootingObject* LevelLootObjectLink::GetObject(
    const ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.FindPreSpawnedLootingObject(objectKey);
}

// Copies through the concrete class, so the clone keeps its own lookup behind the base pointer.
std::unique_ptr<LevelObjectLink<LevelObjects::LootingObject>> LevelLootObjectLink::Clone() const {
    return std::make_unique<LevelLootObjectLink>(*this);
}

std::map<std::string, std::string> LevelUpgradableObjectLink::GetAllObjectTitleByKeyEditor(
    const ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.UpgradableObjectTitles();
}

IUpgradableLevelObject* LevelUpgradableObjectLink::GetObject(
    const ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.FindUpgradableObject(objectKey);
}

std::unique_ptr<LevelObjectLink<IUpgradableLevelObject>> LevelUpgradableObjectLink::Clone() const {
    return std::make_unique<LevelUpgradableObjectLink>(*this);
}

std::map<std::string, std::string> SurvivorUnitLink::GetAllObjectTitleByKeyEditor(
    const ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.SurvivorUnitTitles();
}

Behaviour::SurvivorUnit* SurvivorUnitLink::GetObject(const ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.FindSurvivorUnit(objectKey);
}

std::unique_ptr<LevelObjectLink<Behaviour::SurvivorUnit>> SurvivorUnitLink::Clone() const {
    return std::make_unique<SurvivorUnitLink>(*this);
}

// Compares the type of the unit now under objectKey with the remembered one, then remembers the
// new one. A second call with the same key and an unchanged unit therefore reports no update.
bool SurvivorUnitLink::EditorKeyChanged(const ILevelObjectsController& levelObjectsController,
                                        bool& shouldUpdateObject) {
    // Must run before the comparison: the base writes false into shouldUpdateObject and would wipe
    // the result if called later. The base also returns false, so the news reaches the caller
    // through shouldUpdateObject.
    const bool changed =
        LevelObjectLink<Behaviour::SurvivorUnit>::EditorKeyChanged(levelObjectsController, shouldUpdateObject);
    const Base::SurvivorUnitType found = levelObjectsController.SurvivorUnitTypeOf(objectKey);
    // Has to precede the assignment below, which would make both sides equal.
    shouldUpdateObject = found != survivorUnitType;
    survivorUnitType = found;
    return changed;
}

}  // namespace Level
