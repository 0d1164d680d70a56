/*
 * Checks a level's teleport entries when it starts, answers questions about them, and carries out
 * a teleport. A teleport passes its destination through the level savings: UseTeleport writes the
 * arrival key and target level there, then loads the game scene, whose start reads them. The
 * queries about points leading to a level all go through PointsTo, which scans the entries in
 * order. Points and exits are held as references that may be empty, so each lookup skips the dead
 * ones.
 */
#include "level/objects/sub_levels_level_controller.hpp"

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/level.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/saving/level_saver.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace Level {

namespace {

// Names the level's root object, so that an error points to the template to open; without a level
// above, the owner's own object is named instead.
std::string TemplateName(const Engine::Component& owner) {
    const Level* level = owner.GetComponentInParent<Level>(true);
    const Engine::GameObject* root = level != nullptr ? level->gameObject() : owner.gameObject();
    return root != nullptr ? root->name() : std::string();
}

}  // namespace

void SubLevelsLevelController::Initialize(Level* startedLevel, LevelSaver* saver) {
    BaseLevelController::Initialize(startedLevel, saver);
    // Errors are only logged, as one message with a line for each; the level starts all the same,
    // and UseTeleport checks the target again.
    const std::string errors = CheckContent();
    if (!errors.empty()) Engine::Log::Error(errors);
}

void SubLevelsLevelController::FillAllEditor(const std::string& levelKey) {
    BaseLevelController::FillAllEditor(levelKey);
    teleportPointExits = FoundBelow<LevelObjects::TeleportPointExit>();
}

// Dead references are left out, so the result can be shorter than teleportPointExits and its
// indexes need not match.
std::vector<std::string> SubLevelsLevelController::TeleportPointExitsKeys() const {
    std::vector<std::string> keys;
    for (const Engine::Ref<LevelObjects::TeleportPointExit>& entry : teleportPointExits)
        if (const LevelObjects::TeleportPointExit* exit = entry.Get()) keys.push_back(exit->SaveKey());
    return keys;
}

// All checks come before the first save or write, so a refused teleport leaves the savings as they
// were.
void SubLevelsLevelController::UseTeleport(LevelObjects::TeleportPoint* teleportPoint) {
    if (teleportPoint == nullptr) return;
    const SubLevelTeleportPointsInfo* entry = nullptr;
    // If a point is listed twice, its first entry decides the target.
    for (const SubLevelTeleportPointsInfo& info : subLevelTeleportPointsInfos)
        if (info.teleportPoint.Get() == teleportPoint) {
            entry = &info;
            break;
        }
    if (entry == nullptr) return;
    const std::string target = entry->targetLevelLink.levelKey;
    if (!AllLevelsSettings::IsLevelKeyValid(target)) {
        Engine::Log::Error("Content error: the teleport point " + Engine::Log::Printable(teleportPoint->SaveKey()) +
                           " of " + Engine::Log::Printable(TemplateName(*this)) + " leads to the level " +
                           Engine::Log::Printable(target) + ", which the catalogue does not list; it is not used");
        return;
    }
    // Copied: the save may run listeners that change the entries.
    const std::string exitKey = entry->teleportPointExit;
    // After this call entry may point into a changed vector, so only the copies target and exitKey
    // are used below.
    if (levelSaver != nullptr) levelSaver->Save(true);

    Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    savings.SetCurrentTeleportPointExit(exitKey);
    // A copy is changed and written back, so the other fields of the record keep their values.
    LevelToLoadSaveData toLoad = savings.LevelToLoadSaveData();
    toLoad.currentGameLevelKey = target;
    savings.SetLevelToLoadSaveData(toLoad);
    // A main level records itself as the parent, a sub-level clears that record. Going from main
    // level A to sub-level B stores A; a teleport used in B then empties it and leaves the current
    // location untouched.
    if (isSubLevel) {
        savings.SetLastLoadedParentLevelKey("");
    } else {
        const Level* current = level.Get();
        const std::string key = current != nullptr ? current->levelKey : std::string();
        savings.SetLastLoadedParentLevelKey(key);
        savings.SetCurrentLocation(WorldMap::LevelLocationsDataHandler::GetLocationByLevel(key));
    }
    Engine::Log::Info("Level " + Engine::Log::Printable(level.Get() != nullptr ? level->levelKey : std::string()) +
                      ": teleport " + Engine::Log::Printable(teleportPoint->SaveKey()) + " to " +
                      Engine::Log::Printable(target) + " at " + Engine::Log::Printable(exitKey));
    // Comes last, since the next start takes its level and arrival point from the savings written
    // above.
    Core::SceneLoader::LoadScene(Core::SceneType::Game, Core::LoadingViewType::Fade);
}

// The first live exit with the key wins when several share it.
Engine::Transform* SubLevelsLevelController::GetExitTransform(const std::string& teleportExitKey) const {
    for (const Engine::Ref<LevelObjects::TeleportPointExit>& entry : teleportPointExits)
        if (LevelObjects::TeleportPointExit* exit = entry.Get(); exit != nullptr && exit->SaveKey() == teleportExitKey)
            return exit->transform();
    return nullptr;
}

// A point listed in two entries for the same level appears twice.
std::vector<LevelObjects::TeleportPoint*> SubLevelsLevelController::PointsTo(const std::string& targetLevelKey) const {
    std::vector<LevelObjects::TeleportPoint*> points;
    for (const SubLevelTeleportPointsInfo& info : subLevelTeleportPointsInfos)
        if (info.targetLevelLink.levelKey == targetLevelKey)
            if (LevelObjects::TeleportPoint* point = info.teleportPoint.Get()) points.push_back(point);
    return points;
}

// The caller's list is replaced in both cases, so it is emptied when the result is false.
bool SubLevelsLevelController::HasTeleportPointsToLevel(
    const std::string& targetLevelKey, std::vector<LevelObjects::TeleportPoint*>& teleportPoints) const {
    teleportPoints = PointsTo(targetLevelKey);
    return !teleportPoints.empty();
}

// Decides by the parent key, not by isSubLevel. The early return keeps entries whose target key is
// empty from matching an empty parent key.
std::vector<LevelObjects::TeleportPoint*> SubLevelsLevelController::GetTeleportPointToParentLevel() const {
    if (ParentLevelKey().empty()) return {};
    return PointsTo(ParentLevelKey());
}

// The map is ordered by save key, not by entry. If two points share a key, the first one's state
// stays. activeSelf is the object's own flag and does not tell whether a parent is inactive.
std::map<std::string, bool> SubLevelsLevelController::GetPointsToSubLevel(const std::string& subLevelKey) const {
    std::map<std::string, bool> points;
    for (LevelObjects::TeleportPoint* point : PointsTo(subLevelKey))
        points.emplace(point->SaveKey(), point->gameObject()->activeSelf());
    return points;
}

// Both checks run for each entry, so one entry can give two lines: with no point and an unlisted
// target, entry 1 is reported twice. Entries are numbered from 0.
std::string SubLevelsLevelController::CheckContent() const {
    std::string errors;
    const std::string name = TemplateName(*this);
    for (std::size_t i = 0; i < subLevelTeleportPointsInfos.size(); ++i) {
        const SubLevelTeleportPointsInfo& info = subLevelTeleportPointsInfos[i];
        const std::string what =
            "Content error: teleport entry " + std::to_string(i) + " of " + Engine::Log::Printable(name);
        if (info.teleportPoint.Get() == nullptr) {
            // The break goes before each line but the first, so the text never ends in an empty
            // line.
            if (!errors.empty()) errors += "\n";
            errors += what + " names no teleport point";
        }
        if (!AllLevelsSettings::IsLevelKeyValid(info.targetLevelLink.levelKey)) {
            if (!errors.empty()) errors += "\n";
            errors += what + " leads to the level " + Engine::Log::Printable(info.targetLevelLink.levelKey) +
                      ", which the catalogue does not list";
        }
    }
    return errors;
}

}  // namespace Level
