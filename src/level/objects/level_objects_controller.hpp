#pragma once
// LevelObjectsController: the level controller that knows the level's
// placed objects by kind and builds one handler per kind when the level
// starts. Each handler applies the level's remote entries of its kind,
// restores its objects from the level's record and follows their changes.
//
// Initialize (a level controller's step, once per level start), in order:
// the base step; each upgradable base object is initialised as a unit
// without a preset; the level's remote settings are taken (none when the
// level has none); then the handlers: story packs (first, so a record they
// wipe is read by no other handler), enemies, upgradable objects, check
// points, weapons (with the level's character), building health,
// explosives, looting objects (the story packs' looting entries,
// StoryPacksOverrideLootingObjects, override the level's own), fixable
// objects, level objects, notes, teleport points (with the level's
// sub-levels controller), blackout rooms, kill-enemies rooms (with the
// level), survivors, bots and damage-over-time zones; last the enemy pool
// is prepared (PreparePool).
//
// PreparePool: with enemiesPoolCountFactor above 0, each enemy template of
// the presets that can spawn (after the enemy handler's remote step and
// restore) gets a pool preloaded with factor x its preset count copies,
// truncated toward zero.
//
// SaveKeyObjects: the level's saved objects, built on first use and kept:
// survivors, bot presets, level objects, weapon presets, enemy presets and
// upgradable objects, then the check points, the notes, the blackout
// rooms, the fixable objects, the kill-enemies rooms, the teleport points,
// the damage-over-time zones and the story packs.
//
// Destroyed, the controller disposes its handlers in this order: enemies,
// upgradable objects, check points, weapons, building health, teleport
// points, notes, blackout rooms, explosives, looting objects, fixable
// objects, level objects, kill-enemies rooms, bots, damage-over-time zones,
// story packs (the survivors' handler holds nothing);
// handlers never built are skipped.
//
// Content: an entry of an object list that lies outside the level (the
// object of the Level above the controller, or the controller's root), or
// a save key that two of the level's saved objects share, is a content
// error naming the key; so is a blackout room whose triggers, fixable
// objects, enemies, walls or overlay meshes lie outside the level.
//
// The looting containers of preSpawnedLootingObjects get their handler
// (LootingObjectsHelper, level/objects/looting_objects_helper.hpp) with
// the level's remote entries. Before it is built, and for the level's loot conditions,
// FindLevelLootingObject searches the level's components by save key: the
// pre-placed looting objects and the ones spawned under the level at run
// time; asking again after an object is destroyed finds nothing.
//
// FillAllEditor (authoring) refills every list but the hand-set
// botEscapePoints and showBuildingWindowTrigger from the components below
// the controller, active ones only, in hierarchy order: levelObjectLinkHolders
// and levelStoryPacks take inactive ones too. A preset goes to enemyPresets
// when its enemy template's unit type has no flag outside EnemiesWithoutBot,
// to botsPresets when it is exactly Bot, and to neither without a template.
// Each upgradable object is given the level key; upgradableBaseObjects is
// the unit owning each of them, in their order, a unit listed once.
//
// The rival bots (behaviour/bots) read botsPresets, botEscapePoints and
// the looting objects of the looting handler.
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
#include "level/objects/fixable_objects_helper.hpp"
#include "level/objects/kill_enemies_rooms_helper.hpp"
#include "level/objects/looting_objects_helper.hpp"
#include "level/objects/other_objects_helpers.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/presets/weapon_preset.hpp"
#include "level_objects/interactive/check_point.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/notes/note_object.hpp"
#include "level_objects/rooms/kill_enemies_room.hpp"
#include "level_objects/rooms/room_blackout_object.hpp"
#include "level_objects/story_packs/level_story_packs_helper.hpp"
#include "level_objects/teleports/teleport_points_helper.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"
#include "units/level_object.hpp"
#include "units/saving_health_unit_component.hpp"
#include "world_map/map/go_to_collider.hpp"

namespace Level {

class ISaveKeyObject;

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
    std::vector<Engine::Ref<LevelObjects::TeleportPoint>> teleportPoints;
    std::vector<Engine::Ref<LevelObjects::TeleportPointExit>> teleportPointExits;
    std::vector<Engine::Ref<LevelObjects::LevelStoryPack>> levelStoryPacks;
    std::vector<Engine::Ref<LevelObjects::LootingObject>> preSpawnedLootingObjects;
    std::vector<Engine::Ref<LevelObjects::CheckPoint>> checkPoints;
    std::vector<Engine::Ref<LevelObjects::NoteObject>> noteObjects;
    std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>> blackoutObjects;
    std::vector<Engine::Ref<LevelObjects::FixableObject>> fixableObjects;
    std::vector<Engine::Ref<LevelObjects::KillEnemiesRoom>> killEnemiesRooms;

    LevelObjectsController();
    ~LevelObjectsController() override;

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    void OnDestroy() override;
    void FillAllEditor(const std::string& levelKey) override;
    std::string CheckContent() const;

    // The handlers; none before Initialize.
    EnemyObjectsHelper* GetEnemyObjectsHelper() const { return enemyObjectsHelper.get(); }
    BotsObjectsHelper* GetBotsObjectsHelper() const { return botsObjectsHelper.get(); }
    WeaponObjectsHelper* GetWeaponObjectsHelper() const { return weaponObjectsHelper.get(); }
    LevelObjects::TeleportPointsHelper* GetTeleportPointsHelper() const { return teleportPointsHelper.get(); }
    LevelObjects::LevelStoryPacksHelper* GetLevelStoryPacksHelper() const { return levelStoryPacksHelper.get(); }
    CheckPointObjectsHelper* GetCheckPointObjectsHelper() const { return checkPointObjectsHelper.get(); }
    NotesObjectsHelper* GetNotesObjectsHelper() const { return notesObjectsHelper.get(); }
    BlackoutObjectsHelper* GetBlackoutObjectsHelper() const { return blackoutObjectsHelper.get(); }
    // The looting entries of the story packs active at the start (empty
    // before Initialize).
    const std::vector<LootingObjectRemoteInfo>& StoryPacksOverrideLootingObjects() const;
    LootingObjectsHelper* GetLootingObjectsHelper() const { return lootingObjectsHelper.get(); }
    FixableObjectsHelper* GetFixableObjectsHelper() const { return fixableObjectsHelper.get(); }
    KillEnemiesRoomsHelper* GetKillEnemiesRoomsHelper() const { return killEnemiesRoomsHelper.get(); }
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
    const std::vector<Engine::Ref<LevelObjects::TeleportPoint>>& TeleportPoints() const { return teleportPoints; }
    const std::vector<Engine::Ref<LevelObjects::LevelStoryPack>>& LevelStoryPacks() const { return levelStoryPacks; }
    const std::vector<Engine::Ref<LevelObjects::CheckPoint>>& CheckPoints() const { return checkPoints; }
    const std::vector<Engine::Ref<LevelObjects::NoteObject>>& NoteObjects() const { return noteObjects; }
    const std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>>& BlackoutObjects() const {
        return blackoutObjects;
    }
    const std::vector<Engine::Ref<LevelObjects::FixableObject>>& FixableObjects() const { return fixableObjects; }
    const std::vector<Engine::Ref<LevelObjects::KillEnemiesRoom>>& KillEnemiesRooms() const { return killEnemiesRooms; }
    const std::vector<Engine::Ref<Engine::Behaviour>>& CustomUpgradableBuidlings() const {
        return customUpgradableBuidlings;
    }

    // The pre-placed looting object with the save key, or none.
    LevelObjects::LootingObject* GetLootObject(const std::string& key) const { return FindLooting(key, false); }
    // The level's looting object with the save key, pre-placed or spawned;
    // none for an empty key or when the level has none with it.
    LevelObjects::LootingObject* FindLevelLootingObject(const std::string& key) const { return FindLooting(key, true); }
    // The handler's containers (the listed pre-placed ones, then the spawned
    // ones); before it is built, the level's active looting objects in
    // hierarchy order.
    std::vector<LevelObjects::LootingObject*> LootingObjects() const;
    // The level's pre-placed looting objects, active or not, in hierarchy
    // order.
    std::vector<LevelObjects::LootingObject*> PlacedLootingObjects() const;
    // The save keys of the pre-placed looting objects, in order.
    std::vector<std::string> GetLootObjectKeys() const;
    // Built on first use, then the same list.
    const std::vector<ISaveKeyObject*>& SaveKeyObjects();

    // The handler's count; before it is built, the placed objects opened
    // once.
    int OpenedLootsCount() const override;
    float KilledEnemiesPercent() const override;
    // The fixable handler's answers; before it is built, those of the placed
    // objects active in the hierarchy.
    std::vector<std::string> FixedObjectsKeys() const override;
    float FixedObjectsPercent() const override;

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
    LevelObjects::LevelStoryPack* FindLevelStoryPack(const std::string& key) const override;
    std::map<std::string, std::string> LevelStoryPackTitles() const override;

    // The spawn position of the first listed check point with the key.
    std::optional<glm::vec3> CheckPointSpawnPosition(const std::string& saveKey) const override;

    BOOST_DESCRIBE_CLASS(LevelObjectsController, (BaseLevelController),
                         (enemyPresets, botsPresets, enemiesPoolCountFactor, isNeedDrawAllEnemies, isNeedDrawRadius,
                          levelObjects, survivorUnits, weaponPresets, mapColliders, upgradableObjects,
                          showBuildingWindowTrigger, buildingHealthUnitComponents, explosiveObjects, botEscapePoints,
                          customUpgradableBuidlings, upgradableBaseObjects, levelObjectLinkHolders, damageOverTimeZones,
                          teleportPoints, teleportPointExits, levelStoryPacks, preSpawnedLootingObjects, checkPoints,
                          noteObjects, blackoutObjects, fixableObjects, killEnemiesRooms),
                         (), ())

    // The upgradable objects that are IUpgradableLevelObjects, in order.
    std::vector<IUpgradableLevelObject*> UpgradableLevelObjects() const;

private:
    void PreparePool() const;
    std::vector<LevelObjects::FixableObject*> PlacedActiveFixableObjects() const;
    void DisposeHandlers();
    LevelObjects::LootingObject* FindLooting(const std::string& key, bool includeSpawned) const;

    std::unique_ptr<EnemyObjectsHelper> enemyObjectsHelper;
    std::unique_ptr<UpgradableObjectsHelper> upgradableObjectsHelper;
    std::unique_ptr<CheckPointObjectsHelper> checkPointObjectsHelper;
    std::unique_ptr<NotesObjectsHelper> notesObjectsHelper;
    std::unique_ptr<BlackoutObjectsHelper> blackoutObjectsHelper;
    std::unique_ptr<WeaponObjectsHelper> weaponObjectsHelper;
    std::unique_ptr<BuildingHealthObjectsHelper> buildingHealthObjectsHelper;
    std::unique_ptr<ExplosiveObjectsHelper> explosiveObjectsHelper;
    std::unique_ptr<LootingObjectsHelper> lootingObjectsHelper;
    std::unique_ptr<FixableObjectsHelper> fixableObjectsHelper;
    std::unique_ptr<KillEnemiesRoomsHelper> killEnemiesRoomsHelper;
    std::unique_ptr<LevelObjectsHelper> levelObjectsHelper;
    std::unique_ptr<SurvivorsObjectsHelper> survivorsObjectsHelper;
    std::unique_ptr<BotsObjectsHelper> botsObjectsHelper;
    std::unique_ptr<DamageOverTimeZonesHelper> damageOverTimeZonesHelper;
    std::unique_ptr<LevelObjects::TeleportPointsHelper> teleportPointsHelper;
    std::unique_ptr<LevelObjects::LevelStoryPacksHelper> levelStoryPacksHelper;
    std::optional<std::vector<ISaveKeyObject*>> saveKeyObjects;
};

}  // namespace Level
