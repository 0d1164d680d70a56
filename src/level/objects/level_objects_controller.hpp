#pragma once
// LevelObjectsController: the level controller that lists the level's
// placed objects: the link holders that the level-object links use, in
// authoring order, the looting objects found by save key, and the counts
// that the analytics read.
//
// The enemy presets (enemyPresets, the level's spawn points of zombies,
// raiders and robots) are initialised in list order by
// InitializeEnemyPresets, which the level calls once its controllers are
// initialised; an entry that names no preset is skipped.
//
// The rival bots' points (behaviour/bots): botsPresets, the level's bot
// spawn points, and botEscapePoints, where bots leave the level; the bots'
// loot points are the transforms of LootingObjects.
//
// Looting objects are found among the components of the level (the object
// of the Level above the controller, or the controller's own object when
// there is none) that are LevelObjects::LootingObjects: the pre-placed ones, and
// the ones spawned under the level at run time, such as the lost backpack
// that PlayerStorageController::OnLoseLootSpawned announces. Asking again
// after an object is destroyed finds nothing, so no list can go stale.
#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

#include "level/level_object_link_holder.hpp"
#include "level/model/i_level_objects_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace LevelObjects {
class LootingObject;
}

namespace Level {

// The helpers over the controller's object lists, with the values they
// answer. Until the level objects exist the values are set by whoever needs
// them (tests), and start at nothing there.
class LootingObjectsHelper {
public:
    explicit LootingObjectsHelper(const Engine::Component& owner) : owner_(&owner) {}
    LootingObjectsHelper(const LootingObjectsHelper&) = delete;
    LootingObjectsHelper& operator=(const LootingObjectsHelper&) = delete;

    int openedLootsCount = 0;
    // Loot containers opened at least once, counted afresh.
    int OpenedLootsCountNonCached() const { return openedLootsCount; }

    // The looting object with the save key, pre-placed or spawned; none for
    // an empty key or when the level has none with it.
    LevelObjects::LootingObject* GetLootingObject(const std::string& key) const;
    // The same among the pre-placed looting objects only.
    LevelObjects::LootingObject* GetPlacedLootingObject(const std::string& key) const;
    // A new list of the level's active looting objects, pre-placed and
    // spawned, in hierarchy order.
    std::vector<LevelObjects::LootingObject*> LootingObjects() const;

private:
    LevelObjects::LootingObject* Find(const std::string& key, bool includeSpawned) const;
    const Engine::Component* owner_;
};

struct EnemyObjectsHelper {
    float killedEnemiesPercent = 0;
    // Killed enemies x 100 / the active enemy presets.
    float KilledEnemiesPercent() const { return killedEnemiesPercent; }
};

struct FixableObjectsHelper {
    std::vector<std::string> fixedObjectsKeys;
    float fixedObjectsCountPercent = 0;
    const std::vector<std::string>& FixedObjectsKeys() const { return fixedObjectsKeys; }
    float FixedObjectsCountPercent() const { return fixedObjectsCountPercent; }
};

class LevelObjectsController : public Engine::Behaviour,
                               public Persistence::IAnalyticLevelObjects,
                               public ILevelObjectsController {
public:
    std::vector<Engine::Ref<EnemyPreset>> enemyPresets;
    std::vector<Engine::Ref<LevelObjectLinkHolder>> levelObjectLinkHolders;
    std::vector<Engine::Ref<EnemyPreset>> botsPresets;
    std::vector<Engine::Ref<Engine::Transform>> botEscapePoints;

    LevelObjectsController() : lootingObjectsHelper(*this) {}

    LootingObjectsHelper lootingObjectsHelper;
    EnemyObjectsHelper enemyObjectsHelper;
    FixableObjectsHelper fixableObjectsHelper;

    // The pre-placed looting object with the save key, or none.
    LevelObjects::LootingObject* GetLootObject(const std::string& key) const {
        return lootingObjectsHelper.GetPlacedLootingObject(key);
    }

    int OpenedLootsCount() const override { return lootingObjectsHelper.OpenedLootsCountNonCached(); }
    float KilledEnemiesPercent() const override { return enemyObjectsHelper.KilledEnemiesPercent(); }
    std::vector<std::string> FixedObjectsKeys() const override { return fixableObjectsHelper.FixedObjectsKeys(); }
    float FixedObjectsPercent() const override { return fixableObjectsHelper.FixedObjectsCountPercent(); }

    // Initialize of every listed preset, in list order.
    void InitializeEnemyPresets();
    const std::vector<Engine::Ref<EnemyPreset>>& AllEnemyPresets() const { return enemyPresets; }

    LevelObjectLinkHolder* FindLevelObjectLinkHolder(const std::string& key) const override;
    std::map<std::string, std::string> LevelObjectLinkHolderTitles() const override;

    BOOST_DESCRIBE_CLASS(LevelObjectsController, (),
                         (enemyPresets, levelObjectLinkHolders, botsPresets, botEscapePoints), (), ())
};

}  // namespace Level
