/*
 * Carries remote entries between a level template's placed objects and plain records, with one
 * export and one paste per kind of object. Every kind but the damage zones goes the same way:
 * ControllerOf looks up the objects controller, the matching list is taken from it, and the kind's
 * own tool reads or writes that list. No state is kept here, so each call looks the controller up
 * again. ExportLevelRemoteInfo and PasteLevelRemoteInfo run all the kinds over one
 * LevelRemoteInfo, with OrEmpty turning a missing controller into empty lists on the way out.
 */
#include "level/objects/level_objects_level_helpers.hpp"

#include <utility>

#include "level/level.hpp"
#include "level/objects/enemy_objects_helper.hpp"
#include "level/objects/fixable_objects_helper.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/looting_objects_helper.hpp"
#include "level/objects/other_objects_helpers.hpp"
#include "level_objects/teleports/teleport_points_helper.hpp"

namespace Level {

namespace {

// Gives null when the level has no such controller, so every caller in this file tests the pointer
// before touching a list. The pointer is used within one call and not kept.
LevelObjectsController* ControllerOf(Level& level) { return level.GetLevelController<LevelObjectsController>(); }

// Turns a list of references into plain pointers, leaving out those whose object is gone. Order is
// kept, so a list of a, a destroyed b and c gives a and c, and positions in the result need not
// match positions in the controller's list.
template <class T>
std::vector<T*> Present(const std::vector<Engine::Ref<T>>& list) {
    std::vector<T*> present;
    for (const Engine::Ref<T>& entry : list)
        if (T* object = entry.Get()) present.push_back(object);
    return present;
}

// The entries, or an empty list for none.
template <class T>
std::vector<T> OrEmpty(std::optional<std::vector<T>> entries) {
    // The parameter is held by value, so its list can be moved out without touching anything of
    // the caller's. After this step a missing controller and a kind without objects look the same:
    // both are an empty list.
    return entries ? std::move(*entries) : std::vector<T>{};
}

}  // namespace

// A missing controller gives nullopt, while a controller with an empty preset list still gives the
// tool's answer for that list, so a caller can tell the two apart. The other getters below keep to
// the same rule.
std::optional<std::vector<EnemyPresetRemoteInfo>> EnemiesLevelHelper::GetEnemyPresetRemoteInfos(Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    return EnemyObjectsHelper::GetEnemyRemoteInfos(controller->enemyPresets);
}

// A level without the controller is left as it was, and the caller gets no sign that nothing was
// pasted. The other pastes through the controller behave the same way.
void EnemiesLevelHelper::PasteRemotesForEnemyLooting(Level& level, const std::vector<EnemyPresetRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        EnemyObjectsHelper::SetEnemyRemoteInfoToTemplate(controller->enemyPresets, infos);
}

std::optional<std::vector<FixableObjectRemoteInfo>> FixableObjectsLevelHelper::GetRemotesForFixableObjects(
    Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    // This tool takes plain pointers, so the references are filtered first and a destroyed object
    // adds no entry. The teleport points are handled alike.
    return FixableObjectsHelper::GetFixableObjectsRemoteInfo(Present(controller->fixableObjects));
}

void FixableObjectsLevelHelper::PasteRemotesForFixableObjects(Level& level,
                                                              const std::vector<FixableObjectRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        FixableObjectsHelper::TrySetOverridenFixableObjectsToTemplate(Present(controller->fixableObjects), infos);
}

std::optional<std::vector<BotRemoteInfo>> BotsLevelHelper::GetBotsRemoteInfos(Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    return BotsObjectsHelper::GetBotsRemoteInfos(controller->botsPresets);
}

void BotsLevelHelper::PasteRemotesForBots(Level& level, const std::vector<BotRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        BotsObjectsHelper::PasteRemotesToTemplate(controller->botsPresets, infos);
}

std::optional<std::vector<LevelObjectsRemoteInfo>> LevelObjectsLevelHelper::GetRemoteInfos(Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    return LevelObjectsHelper::GetRemoteInfos(controller->levelObjects);
}

void LevelObjectsLevelHelper::PasteRemoteInfos(Level& level, const std::vector<LevelObjectsRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        LevelObjectsHelper::SetRemoteInfoToTemplate(controller->levelObjects, infos);
}

std::optional<std::vector<LootingObjectRemoteInfo>> LootingObjectsLevelHelper::GetRemotesForLootingObjects(
    Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    // The references are passed on as they are, because GetLootingObjectsRemoteInfo does its own
    // filtering of destroyed containers.
    return LootingObjectsHelper::GetLootingObjectsRemoteInfo(controller->preSpawnedLootingObjects);
}

void LootingObjectsLevelHelper::PasteRemotesForLootingObjects(Level& level,
                                                              const std::vector<LootingObjectRemoteInfo>& infos) {
    // The tool finds a container's entry by its save key, so the entries need not follow the order
    // of the containers.
    if (LevelObjectsController* controller = ControllerOf(level))
        LootingObjectsHelper::TrySetOverridenLootingObjectsInTemplate(controller->preSpawnedLootingObjects, infos);
}

std::optional<std::vector<UpgradableObjectRemoteInfo>> UpgradableObjectsLevelHelper::GetRemotesForUpgradableObjects(
    Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    // The upgradable objects come from a call on the controller, not from a list field. The paste
    // below makes the same call again, so each works on the set as it is at that moment.
    return UpgradableObjectsHelper::GetUpgradableObjectsRemoteInfo(controller->UpgradableLevelObjects());
}

void UpgradableObjectsLevelHelper::PasteRemotesForUpgradableObjects(
    Level& level, const std::vector<UpgradableObjectRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        UpgradableObjectsHelper::TrySetOverridenUpgradableObjects(controller->UpgradableLevelObjects(), infos);
}

std::optional<std::vector<WeaponRemoteInfo>> WeaponsLevelHelper::GetRemotesForWeaponObjects(Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    return WeaponObjectsHelper::GetWeaponsRemoteInfo(controller->weaponPresets);
}

void WeaponsLevelHelper::PasteRemotesForWeaponObjects(Level& level, const std::vector<WeaponRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        WeaponObjectsHelper::TrySetOverridenWeapons(controller->weaponPresets, infos);
}

std::optional<std::vector<SurvivorRemoteInfo>> SurvivorsLevelHelper::GetRemotesForSurvivors(Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    return SurvivorsObjectsHelper::GetSurvivorsRemoteInfos(controller->survivorUnits);
}

void SurvivorsLevelHelper::PasteRemotesForSurvivors(Level& level, const std::vector<SurvivorRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        SurvivorsObjectsHelper::PasteRemotesToTemplate(controller->survivorUnits, infos);
}

std::optional<std::vector<TeleportPointRemoteInfo>> TeleportPointsLevelHelper::GetRemotesForTeleportPoints(
    Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    return LevelObjects::TeleportPointsHelper::GetTeleportPointsRemoteInfo(Present(controller->teleportPoints));
}

void TeleportPointsLevelHelper::PasteRemotesForTeleportPoints(Level& level,
                                                              const std::vector<TeleportPointRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        LevelObjects::TeleportPointsHelper::TrySetOverridenTeleportPoints(Present(controller->teleportPoints), infos);
}

std::optional<std::vector<NoteObjectRemoteInfo>> NotesLevelHelper::GetRemotesForNotes(Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    return NotesObjectsHelper::GetNotesRemoteInfo(controller->noteObjects);
}

void NotesLevelHelper::PasteRemotesForNotes(Level& level, const std::vector<NoteObjectRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        NotesObjectsHelper::PasteRemotesToTemplate(controller->noteObjects, infos);
}

std::optional<std::vector<BlackoutRemoteInfo>> BlackoutsLevelHelper::GetRemotesForBlackouts(Level& level) {
    LevelObjectsController* controller = ControllerOf(level);
    if (controller == nullptr) return std::nullopt;
    return BlackoutObjectsHelper::GetBlackoutRemoteInfos(controller->blackoutObjects);
}

void BlackoutsLevelHelper::PasteRemotesForBlackouts(Level& level, const std::vector<BlackoutRemoteInfo>& infos) {
    if (LevelObjectsController* controller = ControllerOf(level))
        BlackoutObjectsHelper::PasteRemotesToTemplate(controller->blackoutObjects, infos);
}

// Each kind finds the controller for itself, so a level without one still gives a record with its
// key. Apart from the key and the lists, the fields keep the values a new LevelRemoteInfo starts
// with. A new kind needs a line here and its match in PasteLevelRemoteInfo, or its entries are
// lost on the way round.
LevelRemoteInfo ExportLevelRemoteInfo(Level& level) {
    LevelRemoteInfo info;
    info.levelLink.levelKey = level.LevelKey();
    info.lootingObjectsRemoteInfos = OrEmpty(LootingObjectsLevelHelper::GetRemotesForLootingObjects(level));
    info.weaponsRemoteInfos = OrEmpty(WeaponsLevelHelper::GetRemotesForWeaponObjects(level));
    info.enemyPresetRemoteInfos = OrEmpty(EnemiesLevelHelper::GetEnemyPresetRemoteInfos(level));
    info.fixableObjectsRemoteInfos = OrEmpty(FixableObjectsLevelHelper::GetRemotesForFixableObjects(level));
    info.upgradableObjectsRemoteInfos = OrEmpty(UpgradableObjectsLevelHelper::GetRemotesForUpgradableObjects(level));
    info.teleportPointRemoteInfos = OrEmpty(TeleportPointsLevelHelper::GetRemotesForTeleportPoints(level));
    info.noteObjectRemoteInfos = OrEmpty(NotesLevelHelper::GetRemotesForNotes(level));
    info.blackoutRemoteInfos = OrEmpty(BlackoutsLevelHelper::GetRemotesForBlackouts(level));
    info.survivorsRemoteInfos = OrEmpty(SurvivorsLevelHelper::GetRemotesForSurvivors(level));
    info.botsRemoteInfos = OrEmpty(BotsLevelHelper::GetBotsRemoteInfos(level));
    info.levelObjectsRemoteInfos = OrEmpty(LevelObjectsLevelHelper::GetRemoteInfos(level));
    // The zones are looked up from the level itself, not through ControllerOf, so this list can be
    // filled even when the ones above are all empty.
    info.damageOverTimeZoneInfos = OrEmpty(DamageOverTimeZonesHelper::GetRemoteInfos(level));
    return info;
}

// Hands each kind its own list, in the order the export fills them. An empty list is passed on
// like a full one, and its meaning is up to the tool: for the looting objects no container finds
// an entry and nothing changes. The level link is not read, so the caller chooses the level these
// entries belong to.
void PasteLevelRemoteInfo(Level& level, const LevelRemoteInfo& info) {
    LootingObjectsLevelHelper::PasteRemotesForLootingObjects(level, info.lootingObjectsRemoteInfos);
    WeaponsLevelHelper::PasteRemotesForWeaponObjects(level, info.weaponsRemoteInfos);
    EnemiesLevelHelper::PasteRemotesForEnemyLooting(level, info.enemyPresetRemoteInfos);
    FixableObjectsLevelHelper::PasteRemotesForFixableObjects(level, info.fixableObjectsRemoteInfos);
    UpgradableObjectsLevelHelper::PasteRemotesForUpgradableObjects(level, info.upgradableObjectsRemoteInfos);
    TeleportPointsLevelHelper::PasteRemotesForTeleportPoints(level, info.teleportPointRemoteInfos);
    NotesLevelHelper::PasteRemotesForNotes(level, info.noteObjectRemoteInfos);
    BlackoutsLevelHelper::PasteRemotesForBlackouts(level, info.blackoutRemoteInfos);
    SurvivorsLevelHelper::PasteRemotesForSurvivors(level, info.survivorsRemoteInfos);
    BotsLevelHelper::PasteRemotesForBots(level, info.botsRemoteInfos);
    LevelObjectsLevelHelper::PasteRemoteInfos(level, info.levelObjectsRemoteInfos);
    DamageOverTimeZonesHelper::ApplyRemoteInfoToTemplate(level, info.damageOverTimeZoneInfos);
}

}  // namespace Level
