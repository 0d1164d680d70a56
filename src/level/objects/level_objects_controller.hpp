#pragma once
// LevelObjectsController: the level controller that knows the level's
// placed objects by kind and builds one handler per kind when the level
// starts. Each handler applies the level's remote entries of its kind,
// restores its objects from the level's record and follows their changes.
//
// Initialize (a level controller's step, once per level start), in order:
// the base step; each upgradable base object is initialised as a unit
// without a preset; the level's remote settings are taken (none when the
// level has none); then the handlers: enemies, upgradable objects, weapons
// (with the level's character), building health, explosives, level
// objects, survivors, bots and damage-over-time zones; last the enemy pool
// is prepared (PreparePool).
//
// PreparePool: with enemiesPoolCountFactor above 0, each enemy template of
// the presets that can spawn (after the enemy handler's remote step and
// restore) gets a pool preloaded with factor x its preset count copies,
// truncated toward zero.
//
// SaveKeyObjects: the level's saved objects, built on first use and kept:
// survivors, bot presets, level objects, weapon presets, enemy presets and
// upgradable objects, then the damage-over-time zones.
//
// Destroyed, the controller disposes its handlers in this order: enemies,
// upgradable objects, weapons, building health, explosives, level objects,
// bots, damage-over-time zones (the survivors' handler holds nothing);
// handlers never built are skipped.
//
// Content: an entry of an object list that lies outside the level (the
// object of the Level above the controller, or the controller's root), or
// a save key that two of the level's saved objects share, is a content
// error naming the key.
//
// The lost backpack's search (LootingObjectsHelper) finds the looting
// objects among the components of the level: the pre-placed ones and the
// ones spawned under it at run time; asking again after an object is
// destroyed finds nothing, so no list can go stale.
//
// The rival bots (behaviour/bots) read botsPresets, botEscapePoints and
// the looting objects of lootingObjectsHelper.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/interaction/survivor_unit.hpp"
#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "combat/objects/explosive_object.hpp"
#include "level/base_level_controller.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/model/i_level_check_points.hpp"
#include "level/model/i_level_objects_controller.hpp"
#include "level/objects/enemy_objects_helper.hpp"
#include "level/objects/other_objects_helpers.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/presets/weapon_preset.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"
#include "units/level_object.hpp"
#include "units/saving_health_unit_component.hpp"
#include "world_map/map/go_to_collider.hpp"

namespace LevelObjects {
class LootingObject;
}

namespace Level {

class ISaveKeyObject;

// The lost backpack's search over the level's looting objects, with the
// opened count the analytics read (set by whoever needs it until the
// looting handler is built).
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
    // The pre-placed looting objects, active or not, in hierarchy order.
    std::vector<LevelObjects::LootingObject*> PlacedLootingObjects() const;

private:
    LevelObjects::LootingObject* Find(const std::string& key, bool includeSpawned) const;
    const Engine::Component* owner_;
};

struct FixableObjectsHelper {
    std::vector<std::string> fixedObjectsKeys;
    float fixedObjectsCountPercent = 0;
    const std::vector<std::string>& FixedObjectsKeys() const { return fixedObjectsKeys; }
    float FixedObjectsCountPercent() const { return fixedObjectsCountPercent; }
};

class LevelObjectsController : public BaseLevelController,
                               public Persistence::IAnalyticLevelObjects,
                               public ILevelObjectsController,
                               public ILevelCheckPoints {
public:
    // Authored, in order.
    std::vector<Engine::Ref<EnemyPreset>> enemyPresets;
    std::vector<Engine::Ref<EnemyPreset>> botsPresets;
    float enemiesPoolCountFactor = 0.4f;
    bool isNeedDrawAllEnemies = false;
    bool isNeedDrawRadius = false;
    std::vector<Engine::Ref<Units::LevelObject>> levelObjects;
    std::vector<Engine::Ref<::Behaviour::SurvivorUnit>> survivorUnits;
    std::vector<Engine::Ref<WeaponPreset>> weaponPresets;
    std::vector<Engine::Ref<WorldMap::GoToMapCollider>> mapColliders;
    // The base's upgradable objects (IUpgradableLevelObject), its building
    // trigger and its in-world popups, which stand above the level.
    std::vector<Engine::Ref<Engine::Behaviour>> upgradableObjects;
    Engine::Ref<Engine::Behaviour> showBuildingWindowTrigger;
    std::vector<Engine::Ref<Units::SavingHealthUnitComponent>> buildingHealthUnitComponents;
    std::vector<Engine::Ref<ExplosiveObjects::ExplosiveObject>> explosiveObjects;
    std::vector<Engine::Ref<Engine::Transform>> botEscapePoints;
    std::vector<Engine::Ref<Engine::Behaviour>> customUpgradableBuidlings;
    std::vector<Engine::Ref<Units::BaseObject>> upgradableBaseObjects;
    std::vector<Engine::Ref<LevelObjectLinkHolder>> levelObjectLinkHolders;
    std::vector<Engine::Ref<Combat::DamageOverTimeZoneOverlap>> damageOverTimeZones;

    LevelObjectsController();
    ~LevelObjectsController() override;

    LootingObjectsHelper lootingObjectsHelper;
    FixableObjectsHelper fixableObjectsHelper;

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    void OnDestroy() override;
    std::string CheckContent() const;

    // The handlers; none before Initialize.
    EnemyObjectsHelper* GetEnemyObjectsHelper() const { return enemyObjectsHelper.get(); }
    BotsObjectsHelper* GetBotsObjectsHelper() const { return botsObjectsHelper.get(); }
    WeaponObjectsHelper* GetWeaponObjectsHelper() const { return weaponObjectsHelper.get(); }
    // The enemy handler's active presets (empty before Initialize).
    const std::vector<Engine::Ref<EnemyPreset>>& ActiveEnemyPresets() const;
    const std::vector<Engine::Ref<WeaponPreset>>& ActiveWeaponPresets() const;

    // The read-only lists.
    const std::vector<Engine::Ref<EnemyPreset>>& AllEnemyPresets() const { return enemyPresets; }
    const std::vector<Engine::Ref<EnemyPreset>>& BotsPresets() const { return botsPresets; }
    const std::vector<Engine::Ref<::Behaviour::SurvivorUnit>>& SurvivorUnits() const { return survivorUnits; }
    const std::vector<Engine::Ref<Units::LevelObject>>& LevelObjects() const { return levelObjects; }
    const std::vector<Engine::Ref<WeaponPreset>>& WeaponPresets() const { return weaponPresets; }
    const std::vector<Engine::Ref<Engine::Behaviour>>& UpgradableObjects() const { return upgradableObjects; }
    Engine::Behaviour* BuildingWindowTrigger() const { return showBuildingWindowTrigger.Get(); }
    const std::vector<Engine::Ref<WorldMap::GoToMapCollider>>& MapColliders() const { return mapColliders; }
    const std::vector<Engine::Ref<Engine::Transform>>& BotEscapePoints() const { return botEscapePoints; }
    const std::vector<Engine::Ref<LevelObjectLinkHolder>>& LevelObjectLinkHolders() const {
        return levelObjectLinkHolders;
    }
    const std::vector<Engine::Ref<Engine::Behaviour>>& CustomUpgradableBuidlings() const {
        return customUpgradableBuidlings;
    }

    // The pre-placed looting object with the save key, or none.
    LevelObjects::LootingObject* GetLootObject(const std::string& key) const {
        return lootingObjectsHelper.GetPlacedLootingObject(key);
    }
    // The save keys of the pre-placed looting objects, in order.
    std::vector<std::string> GetLootObjectKeys() const;
    // Built on first use, then the same list.
    const std::vector<ISaveKeyObject*>& SaveKeyObjects();

    int OpenedLootsCount() const override { return lootingObjectsHelper.OpenedLootsCountNonCached(); }
    float KilledEnemiesPercent() const override;
    std::vector<std::string> FixedObjectsKeys() const override { return fixableObjectsHelper.FixedObjectsKeys(); }
    float FixedObjectsPercent() const override { return fixableObjectsHelper.FixedObjectsCountPercent(); }

    // The level-object links' lookups.
    LevelObjectLinkHolder* FindLevelObjectLinkHolder(const std::string& key) const override;
    std::map<std::string, std::string> LevelObjectLinkHolderTitles() const override;
    LevelObjects::LootingObject* FindPreSpawnedLootingObject(const std::string& key) const override;
    std::map<std::string, std::string> PreSpawnedLootingObjectTitles() const override;
    IUpgradableLevelObject* FindUpgradableObject(const std::string& key) const override;
    std::map<std::string, std::string> UpgradableObjectTitles() const override;
    ::Behaviour::SurvivorUnit* FindSurvivorUnit(const std::string& unitKey) const override;
    std::map<std::string, std::string> SurvivorUnitTitles() const override;
    Base::SurvivorUnitType SurvivorUnitTypeOf(const std::string& unitKey) const override;

    // The check points (none until the level has check points).
    std::optional<glm::vec3> CheckPointSpawnPosition(const std::string& saveKey) const override;

    BOOST_DESCRIBE_CLASS(LevelObjectsController, (BaseLevelController),
                         (enemyPresets, botsPresets, enemiesPoolCountFactor, isNeedDrawAllEnemies, isNeedDrawRadius,
                          levelObjects, survivorUnits, weaponPresets, mapColliders, upgradableObjects,
                          showBuildingWindowTrigger, buildingHealthUnitComponents, explosiveObjects, botEscapePoints,
                          customUpgradableBuidlings, upgradableBaseObjects, levelObjectLinkHolders,
                          damageOverTimeZones),
                         (), ())

private:
    void PreparePool() const;
    std::vector<IUpgradableLevelObject*> UpgradableLevelObjects() const;
    void DisposeHandlers();

    std::unique_ptr<EnemyObjectsHelper> enemyObjectsHelper;
    std::unique_ptr<UpgradableObjectsHelper> upgradableObjectsHelper;
    std::unique_ptr<WeaponObjectsHelper> weaponObjectsHelper;
    std::unique_ptr<BuildingHealthObjectsHelper> buildingHealthObjectsHelper;
    std::unique_ptr<ExplosiveObjectsHelper> explosiveObjectsHelper;
    std::unique_ptr<LevelObjectsHelper> levelObjectsHelper;
    std::unique_ptr<SurvivorsObjectsHelper> survivorsObjectsHelper;
    std::unique_ptr<BotsObjectsHelper> botsObjectsHelper;
    std::unique_ptr<DamageOverTimeZonesHelper> damageOverTimeZonesHelper;
    std::optional<std::vector<ISaveKeyObject*>> saveKeyObjects;
};

}  // namespace Level
