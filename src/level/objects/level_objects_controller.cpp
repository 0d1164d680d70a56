/*
 * Holds the level's authored object lists and hands them to one helper per kind of object, which
 * Initialize builds and DisposeHandlers shuts down. Several queries ask the helper once it exists
 * and otherwise read the scene or the authored lists, so they also work on a level that was not
 * started. FillAllEditor fills the lists from the hierarchy, CheckContent reports entries that
 * break their rules, and the lookups by key, with their matching title maps, serve the links that
 * point at objects of the level.
 */
#include "level/objects/level_objects_controller.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/upgradable_object_unit_component.hpp"
#include "level/level.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/model/i_save_keys_container.hpp"
#include "level/model/i_upgradable_level_object.hpp"
#include "level/model/level_save_object.hpp"
#include "level/objects/sub_levels_level_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/looting_objects_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace Level {

namespace {

// Gives the object that bounds the level: the one carrying the enclosing Level or, without a Level
// above the owner, the topmost ancestor. An owner without a game object gives null.
const Engine::GameObject* LevelRootOf(const Engine::Component& owner) {
    if (owner.gameObject() == nullptr) return nullptr;
    const Level* level = owner.GetComponentInParent<Level>(true);
    if (level != nullptr) return level->gameObject();
    const Engine::Transform* t = owner.transform();
    while (t->parent() != nullptr) t = t->parent();
    return t->gameObject();
}

// Resolves the references in list order and leaves out those whose object is gone, so the result
// can be shorter than the list.
std::vector<LevelObjects::LootingObject*> PresentLootingObjects(
    const std::vector<Engine::Ref<LevelObjects::LootingObject>>& list) {
    std::vector<LevelObjects::LootingObject*> present;
    for (const auto& entry : list)
        if (LevelObjects::LootingObject* object = entry.Get()) present.push_back(object);
    return present;
}

// The level's random box controllers that are active, and every save key
// its objects hold, for the boxes' new keys.
void FindRandomBoxes(const Engine::GameObject* root, std::vector<LevelObjects::LootingObjectsController*>& controllers,
                     std::vector<std::string>& keys) {
    if (root == nullptr) return;
    // The walk includes inactive objects so that their keys are gathered too: a new key must not
    // collide with that of an object that is merely switched off.
    for (Engine::Component* component : root->GetComponentsInChildren<Engine::Component>(true)) {
        if (auto* saved = dynamic_cast<ISaveKeyObject*>(component)) keys.push_back(saved->SaveKey());
        // An object that is a component itself and is also listed by a container is met twice, so
        // the key list can hold repeats.
        if (auto* container = dynamic_cast<ISaveKeysContainer*>(component))
            for (const ISaveKeyObject* object : container->GetObjects())
                if (object != nullptr) keys.push_back(object->SaveKey());
        auto* controller = dynamic_cast<LevelObjects::LootingObjectsController*>(component);
        if (controller != nullptr && controller->gameObject()->activeInHierarchy()) controllers.push_back(controller);
    }
}

// Climbs from the object through its parents, starting with the object itself, so the root counts
// as lying below itself. The object must not be null.
bool IsBelow(const Engine::GameObject* object, const Engine::GameObject* root) {
    for (const Engine::Transform* t = object->transform(); t != nullptr; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// The getters below return references, so the empty lists they fall back on need static storage; a
// local one would be gone on return.
const std::vector<Engine::Ref<EnemyPreset>> kNoEnemyPresets;
const std::vector<Engine::Ref<WeaponPreset>> kNoWeaponPresets;

}  // namespace

// ---- the level's looting objects, by their components

std::vector<LevelObjects::LootingObject*> LevelObjectsController::PlacedLootingObjects() const {
    std::vector<LevelObjects::LootingObject*> found;
    if (gameObject() == nullptr) return found;
    const Level* level = GetComponentInParent<Level>(true);
    // Without a Level above, the search covers this controller's own object and what lies below
    // it, unlike LevelRootOf, which climbs to the topmost ancestor.
    const Engine::GameObject* root = level != nullptr ? level->gameObject() : gameObject();
    // Inactive objects are included, while loot spawned during play is left out, so the result
    // describes what was placed in the level.
    for (LevelObjects::LootingObject* loot : root->GetComponentsInChildren<LevelObjects::LootingObject>(true))
        if (!loot->IsSpawnedLoot()) found.push_back(loot);
    return found;
}

LevelObjects::LootingObject* LevelObjectsController::FindLooting(const std::string& key, bool includeSpawned) const {
    // An empty key finds nothing, so an object whose key was left empty is not returned by
    // accident.
    if (key.empty() || gameObject() == nullptr) return nullptr;
    const Level* level = GetComponentInParent<Level>(true);
    const Engine::GameObject* root = level != nullptr ? level->gameObject() : gameObject();
    // The first object with the key wins. A spawned object with the same key is passed over unless
    // includeSpawned is set, and the search goes on to a placed one.
    for (LevelObjects::LootingObject* loot : root->GetComponentsInChildren<LevelObjects::LootingObject>(true))
        if (loot->Key() == key && (includeSpawned || !loot->IsSpawnedLoot())) return loot;
    return nullptr;
}

std::vector<LevelObjects::LootingObject*> LevelObjectsController::LootingObjects() const {
    // Once Initialize has built the helper, its list is the answer; the scene search below serves
    // the time before that.
    if (lootingObjectsHelper) return lootingObjectsHelper->LootingObjects();
    std::vector<LevelObjects::LootingObject*> found;
    if (gameObject() == nullptr) return found;
    const Level* level = GetComponentInParent<Level>(true);
    const Engine::GameObject* root = level != nullptr ? level->gameObject() : gameObject();
    // Here inactive objects are left out and spawned loot is kept, the reverse of
    // PlacedLootingObjects.
    for (LevelObjects::LootingObject* loot : root->GetComponentsInChildren<LevelObjects::LootingObject>(false))
        found.push_back(loot);
    return found;
}

// Works from the authored list, not from a scene search, and keeps the entries that are active in
// the hierarchy at the time of the call.
std::vector<LevelObjects::FixableObject*> LevelObjectsController::PlacedActiveFixableObjects() const {
    std::vector<LevelObjects::FixableObject*> active;
    for (const Engine::Ref<LevelObjects::FixableObject>& entry : fixableObjects)
        if (LevelObjects::FixableObject* object = entry.Get();
            object != nullptr && object->gameObject()->activeInHierarchy())
            active.push_back(object);
    return active;
}

// Before the helper exists, the opened state is read from the objects themselves, and inactive
// ones are not counted.
std::vector<std::string> LevelObjectsController::FixedObjectsKeys() const {
    if (fixableObjectsHelper) return fixableObjectsHelper->FixedObjectsKeys();
    std::vector<std::string> keys;
    for (const LevelObjects::FixableObject* object : PlacedActiveFixableObjects())
        if (object->IsOpened()) keys.push_back(object->SaveKey());
    return keys;
}

float LevelObjectsController::FixedObjectsPercent() const {
    if (fixableObjectsHelper) return fixableObjectsHelper->FixedObjectsCountPercent();
    const std::vector<LevelObjects::FixableObject*> active = PlacedActiveFixableObjects();
    // Without active objects the share is 0, which also keeps the division below from dividing by
    // zero.
    if (active.empty()) return 0.0f;
    const auto opened =
        std::count_if(active.begin(), active.end(), [](const auto* object) { return object->IsOpened(); });
    // The result runs from 0 to 100: 3 opened objects out of 8 active ones give 3 * 100 / 8 =
    // 37.5.
    return static_cast<float>(opened) * 100.0f / static_cast<float>(active.size());
}

// The fallback counts placed loot that has been opened at least once, inactive objects included.
int LevelObjectsController::OpenedLootsCount() const {
    if (lootingObjectsHelper) return lootingObjectsHelper->OpenedLootsCountNonCached();
    int opened = 0;
    for (const LevelObjects::LootingObject* loot : PlacedLootingObjects())
        if (loot->WasOpenedOnce()) ++opened;
    return opened;
}

// ---- the controller

LevelObjectsController::LevelObjectsController() = default;

LevelObjectsController::~LevelObjectsController() = default;

void LevelObjectsController::Initialize(Level* startedLevel, LevelSaver* saver) {
    BaseLevelController::Initialize(startedLevel, saver);
    // The units owning upgradable objects are initialized before any helper is built, so
    // UpgradableObjectsHelper receives objects whose unit has already been through Initialize.
    for (const Engine::Ref<Units::BaseObject>& entry : upgradableBaseObjects)
        if (Units::BaseObject* unit = entry.Get()) unit->Initialize(nullptr);
    // Without a level the remote info is null and the key empty, and the helpers are still built.
    const LevelRemoteInfo* remote = startedLevel != nullptr ? startedLevel->LevelRemoteInfo() : nullptr;
    const std::string key = startedLevel != nullptr ? startedLevel->levelKey : std::string();
    auto log = [&key](const std::string& step) {
        Engine::Log::Info("Level " + Engine::Log::Printable(key) + " objects: " + step);
    };

    // Has to come before the looting setup: StoryPacksOverrideLootingObjects reads this helper and
    // gives an empty list while it is missing, so the packs' looting entries would be lost.
    levelStoryPacksHelper =
        std::make_unique<LevelObjects::LevelStoryPacksHelper>(levelStoryPacks, *this, key, saver, remote);
    log("story packs set up, " + std::to_string(levelStoryPacksHelper->CurrentStoryPackKeys().size()) +
        " entries current");
    enemyObjectsHelper = std::make_unique<EnemyObjectsHelper>(enemyPresets, saver, remote);
    log("enemies set up, " + std::to_string(enemyObjectsHelper->ActiveEnemyPresets().size()) + " of " +
        std::to_string(enemyPresets.size()) + " presets active");
    upgradableObjectsHelper = std::make_unique<UpgradableObjectsHelper>(UpgradableLevelObjects(), saver, remote);
    log("upgradable objects set up");
    checkPointObjectsHelper = std::make_unique<CheckPointObjectsHelper>(checkPoints, saver, remote);
    log("check points set up");
    weaponObjectsHelper = std::make_unique<WeaponObjectsHelper>(weaponPresets, AttachedCharacter(), saver, remote);
    log("weapons set up, " + std::to_string(weaponObjectsHelper->ActiveWeapons().size()) + " active");
    buildingHealthObjectsHelper =
        std::make_unique<BuildingHealthObjectsHelper>(buildingHealthUnitComponents, saver, remote);
    log("building health set up");
    explosiveObjectsHelper = std::make_unique<ExplosiveObjectsHelper>(explosiveObjects, saver, remote);
    log("explosives set up");
    // The looting entries of the active story packs win over the level's own.
    const LootingObjectsRemoteInfosGetter lootingInfos(
        remote != nullptr ? remote->lootingObjectsRemoteInfos : std::vector<LootingObjectRemoteInfo>{},
        StoryPacksOverrideLootingObjects());
    std::vector<LevelObjects::LootingObjectsController*> boxControllers;
    std::vector<std::string> levelSaveKeys;
    // Searches from the level's root, not from this controller, so box controllers and save keys
    // elsewhere in the level are found as well.
    FindRandomBoxes(LevelRootOf(*this), boxControllers, levelSaveKeys);
    lootingObjectsHelper = std::make_unique<LootingObjectsHelper>(
        PresentLootingObjects(preSpawnedLootingObjects), lootingInfos.LootingObjectRemoteInfos(),
        lootingInfos.LootingObjectWithoutRandomLoot(), saver, boxControllers, levelSaveKeys);
    log("looting objects set up, " + std::to_string(lootingObjectsHelper->LootingObjects().size()) + " of " +
        std::to_string(preSpawnedLootingObjects.size()) + " active");
    fixableObjectsHelper = std::make_unique<FixableObjectsHelper>(fixableObjects, saver, remote);
    log("fixable objects set up, " + std::to_string(fixableObjectsHelper->ActiveFixableObjects().size()) + " of " +
        std::to_string(fixableObjects.size()) + " active");
    levelObjectsHelper = std::make_unique<LevelObjectsHelper>(levelObjects, saver, remote);
    log("level objects set up");
    notesObjectsHelper = std::make_unique<NotesObjectsHelper>(noteObjects, saver, remote);
    log("notes set up");
    // The sub-level controller is looked up on the level and passed as null when there is no
    // level.
    teleportPointsHelper = std::make_unique<LevelObjects::TeleportPointsHelper>(
        teleportPoints, saver, remote,
        startedLevel != nullptr ? startedLevel->GetLevelController<SubLevelsLevelController>() : nullptr);
    log("teleport points set up, " + std::to_string(teleportPointsHelper->ActiveTeleportPoints().size()) + " of " +
        std::to_string(teleportPoints.size()) + " active");
    blackoutObjectsHelper = std::make_unique<BlackoutObjectsHelper>(blackoutObjects, saver, remote);
    log("blackout rooms set up");
    // This constructor also calls Initialize on each room, so the rooms start at this point, with
    // the helpers above already built and those for survivors, bots and damage zones still to
    // come.
    killEnemiesRoomsHelper = std::make_unique<KillEnemiesRoomsHelper>(killEnemiesRooms, startedLevel, saver, remote);
    log("kill-enemies rooms set up");
    survivorsObjectsHelper = std::make_unique<SurvivorsObjectsHelper>(survivorUnits, saver, remote);
    log("survivors set up");
    botsObjectsHelper = std::make_unique<BotsObjectsHelper>(botsPresets, saver, remote);
    log("bots set up");
    damageOverTimeZonesHelper = std::make_unique<DamageOverTimeZonesHelper>(damageOverTimeZones, saver, remote);
    log("damage-over-time zones set up");
    // Comes after the helpers, so that the CanSpawn answers it counts reflect what their setup did
    // to the presets.
    PreparePool();
}

void LevelObjectsController::PreparePool() const {
    // The negated comparison also holds for NaN, so a NaN factor skips the preloading just as zero
    // or a negative one does.
    if (!(enemiesPoolCountFactor > 0)) return;
    // Templates in the order their presets come, each with its count.
    std::vector<std::pair<const Units::Enemy*, int>> counts;
    for (const Engine::Ref<EnemyPreset>& entry : enemyPresets) {
        const EnemyPreset* preset = entry.Get();
        // Presets that cannot spawn are not counted, so no instances are preloaded on their
        // account.
        if (preset == nullptr || !preset->CanSpawn()) continue;
        const Units::Enemy* enemy = preset->EnemyTemplate();
        if (enemy == nullptr) continue;
        // Counting goes by template, since presets sharing a template draw on one pool: three
        // presets over templates A, B, A give A a count of 2 and B a count of 1.
        auto found = std::find_if(counts.begin(), counts.end(), [enemy](const auto& c) { return c.first == enemy; });
        if (found == counts.end())
            counts.emplace_back(enemy, 1);
        else
            ++found->second;
    }
    for (const auto& [enemy, count] : counts) {
        // The product is cut toward zero: with a factor of 0.5, three presets give 1.5 and preload
        // 1, while a single preset gives 0.5 and preloads 0.
        const int preloaded = static_cast<int>(std::trunc(enemiesPoolCountFactor * static_cast<float>(count)));
        if (Engine::GameObjectPool* pool = Engine::ObjectPool::GetPool(enemy->gameObject())) pool->Preload(preloaded);
    }
}

void LevelObjectsController::OnDestroy() { DisposeHandlers(); }

// The helpers are disposed but not released, so the queries that prefer a helper keep asking it
// afterwards.
void LevelObjectsController::DisposeHandlers() {
    // The order is its own, not the reverse of the construction: the story packs, for instance,
    // are built first and disposed last.
    BaseObjectsHelper* order[] = {
        enemyObjectsHelper.get(),     upgradableObjectsHelper.get(),     checkPointObjectsHelper.get(),
        weaponObjectsHelper.get(),    buildingHealthObjectsHelper.get(), teleportPointsHelper.get(),
        notesObjectsHelper.get(),     blackoutObjectsHelper.get(),       explosiveObjectsHelper.get(),
        lootingObjectsHelper.get(),   fixableObjectsHelper.get(),        levelObjectsHelper.get(),
        killEnemiesRoomsHelper.get(), botsObjectsHelper.get(),           damageOverTimeZonesHelper.get(),
        levelStoryPacksHelper.get()};
    // Runs parallel to the array above: the name at an index is logged for the helper at the same
    // index, so an insertion or a move has to be made in both.
    const char* names[] = {"enemies",
                           "upgradable objects",
                           "check points",
                           "weapons",
                           "building health",
                           "teleport points",
                           "notes",
                           "blackout rooms",
                           "explosives",
                           "looting objects",
                           "fixable objects",
                           "level objects",
                           "kill-enemies rooms",
                           "bots",
                           "damage-over-time zones",
                           "story packs"};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        // Entries are null when Initialize did not run, so destroying a level that was never
        // started passes through without disposing anything.
        if (order[i] == nullptr) continue;
        order[i]->Dispose();
        Engine::Log::Info(std::string("Level objects: ") + names[i] + " disposed");
    }
}

// The list holds plain behaviours, so the interface is reached by a cast. Missing entries and
// those of another type are dropped silently here; CheckContent is what reports the latter.
std::vector<IUpgradableLevelObject*> LevelObjectsController::UpgradableLevelObjects() const {
    std::vector<IUpgradableLevelObject*> found;
    for (const Engine::Ref<Engine::Behaviour>& entry : upgradableObjects)
        if (auto* object = dynamic_cast<IUpgradableLevelObject*>(entry.Get())) found.push_back(object);
    return found;
}

// Before Initialize this is an empty list and not the authored one, unlike the looting and fixable
// queries, which fall back on the level's objects.
const std::vector<Engine::Ref<EnemyPreset>>& LevelObjectsController::ActiveEnemyPresets() const {
    return enemyObjectsHelper ? enemyObjectsHelper->ActiveEnemyPresets() : kNoEnemyPresets;
}

const std::vector<Engine::Ref<WeaponPreset>>& LevelObjectsController::ActiveWeaponPresets() const {
    return weaponObjectsHelper ? weaponObjectsHelper->ActiveWeapons() : kNoWeaponPresets;
}

// Before Initialize the result is 0, which a caller cannot tell apart from a started level without
// kills.
float LevelObjectsController::KilledEnemiesPercent() const {
    return enemyObjectsHelper ? enemyObjectsHelper->KilledEnemiesPercent() : 0.0f;
}

// Covers inactive placed objects as well, in search order; a key shared by two objects appears
// twice.
std::vector<std::string> LevelObjectsController::GetLootObjectKeys() const {
    std::vector<std::string> keys;
    for (const LevelObjects::LootingObject* loot : PlacedLootingObjects()) keys.push_back(loot->Key());
    return keys;
}

const std::vector<ISaveKeyObject*>& LevelObjectsController::SaveKeyObjects() {
    // The list is built on the first call and kept, so later changes to the authored lists do not
    // show. It holds bare pointers, which are valid only as long as the objects live.
    if (saveKeyObjects) return *saveKeyObjects;
    std::vector<ISaveKeyObject*> all;
    auto add = [&all](const auto& list) {
        for (const auto& entry : list)
            if (auto* object = dynamic_cast<ISaveKeyObject*>(entry.Get())) all.push_back(object);
    };
    add(survivorUnits);
    add(botsPresets);
    add(levelObjects);
    add(weaponPresets);
    add(enemyPresets);
    add(upgradableObjects);
    add(checkPoints);
    add(noteObjects);
    add(blackoutObjects);
    add(fixableObjects);
    add(killEnemiesRooms);
    add(teleportPoints);
    add(damageOverTimeZones);
    add(levelStoryPacks);
    saveKeyObjects = std::move(all);
    return *saveKeyObjects;
}

// Returns the faults as one text joined by "; ", empty when none was found. It collects them all
// instead of stopping at the first, so one run shows the whole picture.
std::string LevelObjectsController::CheckContent() const {
    const Engine::GameObject* root = LevelRootOf(*this);
    if (root == nullptr) return {};
    std::string faults;
    auto fault = [&faults](const std::string& text) { faults += (faults.empty() ? "" : "; ") + text; };
    // One set serves all the lists passed to check, so a key used by both a note and an enemy
    // preset is a clash although each list on its own has no repeat.
    std::set<std::string> keys;
    auto check = [&](const char* listName, const auto& list) {
        for (const auto& entry : list) {
            const auto* object = entry.Get();
            if (object == nullptr) continue;
            const auto* saved = dynamic_cast<const ISaveKeyObject*>(object);
            // For an object without a save key, the name stands in for it in the message only; it
            // is not entered in the set.
            const std::string key = saved != nullptr ? saved->SaveKey() : object->gameObject()->name();
            if (!IsBelow(object->gameObject(), root))
                fault(std::string(listName) + " names " + Engine::Log::Printable(key) +
                      ", which lies outside the level");
            // The first holder of a key enters it silently and each further one is reported, so
            // three objects sharing a key give two faults. An object listed twice counts as a
            // clash with itself.
            if (saved != nullptr && !keys.insert(key).second)
                fault("the save key " + Engine::Log::Printable(key) + " is shared by two saved objects");
        }
    };
    // Tests placement alone. A name built at run time is passed in, so the message can tell which
    // blackout room the entry belongs to.
    auto checkPlacementOf = [&](const std::string& listName, const auto& list) {
        for (const auto& entry : list)
            if (const auto* object = entry.Get(); object != nullptr && !IsBelow(object->gameObject(), root))
                fault(listName + " names " + Engine::Log::Printable(object->gameObject()->name()) +
                      ", which lies outside the level");
    };
    check("survivorUnits", survivorUnits);
    check("botsPresets", botsPresets);
    check("levelObjects", levelObjects);
    check("weaponPresets", weaponPresets);
    check("enemyPresets", enemyPresets);
    check("upgradableObjects", upgradableObjects);
    check("damageOverTimeZones", damageOverTimeZones);
    check("preSpawnedLootingObjects", preSpawnedLootingObjects);
    check("checkPoints", checkPoints);
    check("noteObjects", noteObjects);
    check("blackoutObjects", blackoutObjects);
    check("fixableObjects", fixableObjects);
    check("killEnemiesRooms", killEnemiesRooms);
    // The rooms' inner lists are not run through check: a fixable object named by a room and also
    // by the level's own list would then be reported as sharing its key with itself.
    for (const auto& entry : blackoutObjects) {
        const LevelObjects::RoomBlackoutObject* room = entry.Get();
        if (room == nullptr) continue;
        const std::string listName = "the blackout room " + Engine::Log::Printable(room->saveKey) + "'s ";
        checkPlacementOf(listName + "areaTriggers", room->areaTriggers);
        checkPlacementOf(listName + "doorTriggers", room->doorTriggers);
        checkPlacementOf(listName + "fixableObjects", room->fixableObjects);
        checkPlacementOf(listName + "enemiesInRoom", room->enemiesInRoom);
        checkPlacementOf(listName + "blackoutRenderers", room->blackoutRenderers);
        // The walls are referenced as game objects and not as components, so the helper lambda,
        // which asks an entry for its gameObject, does not fit them.
        for (const auto& wall : room->blackoutWalls)
            if (const Engine::GameObject* object = wall.Get(); object != nullptr && !IsBelow(object, root))
                fault(listName + "blackoutWalls names " + Engine::Log::Printable(object->name()) +
                      ", which lies outside the level");
    }
    auto checkPlacement = [&](const char* listName, const auto& list) {
        for (const auto& entry : list)
            if (const auto* object = entry.Get(); object != nullptr && !IsBelow(object->gameObject(), root))
                fault(std::string(listName) + " names " + Engine::Log::Printable(object->gameObject()->name()) +
                      ", which lies outside the level");
    };
    // For these lists only the position in the hierarchy is tested; save keys are not compared.
    checkPlacement("mapColliders", mapColliders);
    checkPlacement("buildingHealthUnitComponents", buildingHealthUnitComponents);
    checkPlacement("explosiveObjects", explosiveObjects);
    checkPlacement("customUpgradableBuidlings", customUpgradableBuidlings);
    checkPlacement("upgradableBaseObjects", upgradableBaseObjects);
    checkPlacement("levelObjectLinkHolders", levelObjectLinkHolders);
    // The list's element type admits any behaviour, so the interface has to be tested here;
    // UpgradableLevelObjects would skip a wrong entry without a word.
    for (const auto& entry : upgradableObjects)
        if (entry.Get() != nullptr && dynamic_cast<const IUpgradableLevelObject*>(entry.Get()) == nullptr)
            fault("upgradableObjects names " + Engine::Log::Printable(entry->gameObject()->name()) +
                  ", which is no upgradable object");
    return faults;
}

// ---- authoring

void LevelObjectsController::FillAllEditor(const std::string& levelKey) {
    // The lists filled below are replaced, not merged, so entries added to them by hand are lost
    // on the next run.
    BaseLevelController::FillAllEditor(levelKey);
    blackoutObjects = FoundBelow<LevelObjects::RoomBlackoutObject>();
    noteObjects = FoundBelow<LevelObjects::NoteObject>();
    checkPoints = FoundBelow<LevelObjects::CheckPoint>();
    killEnemiesRooms = FoundBelow<LevelObjects::KillEnemiesRoom>();
    levelObjects = FoundBelow<Units::LevelObject>();
    enemyPresets.clear();
    botsPresets.clear();
    for (const Engine::Ref<EnemyPreset>& preset : FoundBelow<EnemyPreset>()) {
        // The enemy template decides where a preset goes. A preset without a template, or with a
        // type that fits neither branch below, ends up in neither list.
        const Units::Enemy* enemy = preset->EnemyTemplate();
        if (enemy == nullptr) continue;
        const Units::UnitType type = enemy->GetUnitType();
        if (Units::HasAllFlags(Units::UnitType::EnemiesWithoutBot, type))
            enemyPresets.push_back(preset);
        else if (type == Units::UnitType::Bot)
            botsPresets.push_back(preset);
    }
    preSpawnedLootingObjects = FoundBelow<LevelObjects::LootingObject>();
    fixableObjects = FoundBelow<LevelObjects::FixableObject>();
    mapColliders = FoundBelow<WorldMap::GoToMapCollider>();
    upgradableObjects.clear();
    upgradableBaseObjects.clear();
    // An interface cannot be searched for as a component, so the search takes the behaviours below
    // the controller and tests each by a cast.
    for (const Engine::Ref<Engine::Behaviour>& entry : FoundBelow<Engine::Behaviour>()) {
        auto* upgradable = dynamic_cast<IUpgradableLevelObject*>(entry.Get());
        if (upgradable == nullptr) continue;
        // Authoring writes to the objects too, not only to the lists: each upgradable object is
        // given the key of the level it stands in.
        upgradable->SetLevelKey(levelKey);
        upgradableObjects.push_back(entry);
        Units::BaseObject* owner = entry->GetComponentInParent<Units::BaseObject>(true);
        const auto listed = [owner](const Engine::Ref<Units::BaseObject>& unit) { return unit.Get() == owner; };
        // A unit carrying three upgradable parts is met three times and listed once, so Initialize
        // runs on it a single time through this list. Parts without an owning unit add none.
        if (owner != nullptr && std::none_of(upgradableBaseObjects.begin(), upgradableBaseObjects.end(), listed))
            upgradableBaseObjects.emplace_back(owner);
    }
    buildingHealthUnitComponents = FoundBelow<Units::SavingHealthUnitComponent>();
    teleportPoints = FoundBelow<LevelObjects::TeleportPoint>();
    teleportPointExits = FoundBelow<LevelObjects::TeleportPointExit>();
    explosiveObjects = FoundBelow<ExplosiveObjects::ExplosiveObject>();
    weaponPresets = FoundBelow<WeaponPreset>();
    survivorUnits = FoundBelow<::Behaviour::SurvivorUnit>();
    customUpgradableBuidlings = FoundBelow<Base::CustomBuildingPopUpController, Engine::Behaviour>();
    // With true, inactive holders and story packs are found as well, whereas the searches without
    // it leave inactive objects out.
    levelObjectLinkHolders = FoundBelow<LevelObjectLinkHolder>(true);
    levelStoryPacks = FoundBelow<LevelObjects::LevelStoryPack>(true);
    damageOverTimeZones = FoundBelow<Combat::DamageOverTimeZoneOverlap>();
}

// ---- the links' lookups

LevelObjectLinkHolder* LevelObjectsController::FindLevelObjectLinkHolder(const std::string& key) const {
    // The first holder with the key wins, in list order.
    for (const auto& holder : levelObjectLinkHolders)
        if (LevelObjectLinkHolder* h = holder.Get(); h != nullptr && h->key == key) return h;
    return nullptr;
}

std::map<std::string, std::string> LevelObjectsController::LevelObjectLinkHolderTitles() const {
    std::map<std::string, std::string> titles;
    for (const auto& holder : levelObjectLinkHolders)
        if (LevelObjectLinkHolder* h = holder.Get()) titles.emplace(h->key, h->gameObject()->name());
    return titles;
}

LevelObjects::LootingObject* LevelObjectsController::FindPreSpawnedLootingObject(const std::string& key) const {
    return GetLootObject(key);
}

std::map<std::string, std::string> LevelObjectsController::PreSpawnedLootingObjectTitles() const {
    std::map<std::string, std::string> titles;
    // Inactive placed objects are listed too, and spawned loot is not. For a repeated key the
    // first object's name stays.
    for (const LevelObjects::LootingObject* loot : PlacedLootingObjects())
        titles.emplace(loot->Key(), loot->gameObject()->name());
    return titles;
}

IUpgradableLevelObject* LevelObjectsController::FindUpgradableObject(const std::string& key) const {
    // Entries that are no upgradable objects are already gone from this list, so SaveKey can be
    // called on each one.
    for (IUpgradableLevelObject* object : UpgradableLevelObjects())
        if (object->SaveKey() == key) return object;
    return nullptr;
}

std::map<std::string, std::string> LevelObjectsController::UpgradableObjectTitles() const {
    std::map<std::string, std::string> titles;
    for (const auto& entry : upgradableObjects) {
        const auto* object = dynamic_cast<const IUpgradableLevelObject*>(entry.Get());
        if (object == nullptr) continue;
        // emplace reports whether the key was new. For a repeated key the first title stays,
        // matching what FindUpgradableObject returns, and the repeat is logged instead of being
        // passed over.
        if (!titles.emplace(object->SaveKey(), entry->gameObject()->name()).second)
            Engine::Log::Error("Upgradable objects of " + Engine::Log::Printable(gameObject()->name()) +
                               ": the save key " + Engine::Log::Printable(object->SaveKey()) + " is repeated");
    }
    return titles;
}

::Behaviour::SurvivorUnit* LevelObjectsController::FindSurvivorUnit(const std::string& unitKey) const {
    // Matches the unit key, which is a separate field from the survivor's save key.
    for (const auto& entry : survivorUnits)
        if (::Behaviour::SurvivorUnit* survivor = entry.Get(); survivor != nullptr && survivor->unitKey == unitKey)
            return survivor;
    return nullptr;
}

std::map<std::string, std::string> LevelObjectsController::SurvivorUnitTitles() const {
    std::map<std::string, std::string> titles;
    for (const auto& entry : survivorUnits) {
        const ::Behaviour::SurvivorUnit* survivor = entry.Get();
        if (survivor == nullptr) continue;
        // The title joins the object's name and its save key, so a survivor named Guard with the
        // save key s1 reads Guard(s1). A repeated unit key keeps the first title and is logged.
        if (!titles.emplace(survivor->unitKey, survivor->gameObject()->name() + "(" + survivor->saveKey + ")").second)
            Engine::Log::Error("Survivors of " + Engine::Log::Printable(gameObject()->name()) + ": the unit key " +
                               Engine::Log::Printable(survivor->unitKey) + " is repeated");
    }
    return titles;
}

Base::SurvivorUnitType LevelObjectsController::SurvivorUnitTypeOf(const std::string& unitKey) const {
    const ::Behaviour::SurvivorUnit* survivor = FindSurvivorUnit(unitKey);
    // None is the answer for an unknown key as well as for a survivor whose type is None, so a
    // caller that must tell them apart has to use FindSurvivorUnit.
    return survivor != nullptr ? survivor->survivorUnitType : Base::SurvivorUnitType::None;
}

LevelObjects::LevelStoryPack* LevelObjectsController::FindLevelStoryPack(const std::string& key) const {
    // Inactive packs can be found as well, since the authored list takes them in.
    for (const auto& entry : levelStoryPacks)
        if (LevelObjects::LevelStoryPack* pack = entry.Get(); pack != nullptr && pack->SaveKey() == key) return pack;
    return nullptr;
}

std::map<std::string, std::string> LevelObjectsController::LevelStoryPackTitles() const {
    std::map<std::string, std::string> titles;
    for (const auto& entry : levelStoryPacks)
        if (const LevelObjects::LevelStoryPack* pack = entry.Get())
            titles.emplace(pack->SaveKey(), pack->gameObject()->name());
    return titles;
}

const std::vector<LootingObjectRemoteInfo>& LevelObjectsController::StoryPacksOverrideLootingObjects() const {
    // The function returns a reference, so the empty fallback is static and outlives the call.
    static const std::vector<LootingObjectRemoteInfo> kNone;
    return levelStoryPacksHelper ? levelStoryPacksHelper->OverrideLootingObjects() : kNone;
}

// An empty optional means that no check point has the key, which keeps that case apart from a
// check point standing at the origin.
std::optional<glm::vec3> LevelObjectsController::CheckPointSpawnPosition(const std::string& saveKey) const {
    for (const auto& entry : checkPoints)
        if (const LevelObjects::CheckPoint* checkPoint = entry.Get();
            checkPoint != nullptr && checkPoint->saveKey == saveKey)
            return checkPoint->SpawnPosition();
    return std::nullopt;
}

}  // namespace Level
