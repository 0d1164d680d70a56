/*
 * Works on one in-memory record: Initialize reads it through read_, the event handlers and setters
 * change it, and Save hands it to write_. Changes that do not end in a Save wait in memory for the
 * next one. isLevelFinished_ and wasSavedOnExit_ close that path, while ClearSaveData and
 * DeleteLevelRecord call write_ directly with null and leave the in-memory record in place. On an
 * exit the order is TryLevelFinish, then Save or ClearSaveData, then wasSavedOnExit_.
 */
#include "level/saving/level_saver.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

#include "core/game/game_manager.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/enemy_object_saved_data.hpp"
#include "level/model/i_level_check_points.hpp"
#include "level/model/i_level_teleport_exits.hpp"
#include "level/model/i_saved_level.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/log/log.hpp"
#include "platform/object/transform.hpp"
#include "progression/mission_announcer_controller.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/respawn_unit_component.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/map_controller.hpp"

namespace Level {

// The key is copied out of the level, so it can still be used after Dispose has dropped level_.
LevelSaver::LevelSaver(ISavedLevel* level, LevelSaveInfo levelSaveInfo, ReadRecord read, WriteRecord write)
    : level_(level),
      levelKey_(level != nullptr ? level->LevelKey() : std::string()),
      levelSaveInfo_(levelSaveInfo),
      read_(std::move(read)),
      write_(std::move(write)) {
    if (level_ != nullptr) isTutorialLevel_ = level_->IsTutorialLevel();
    // The handlers capture this, so the subscriptions must not outlive the saver; Dispose clears
    // them and the destructor calls Dispose.
    subscriptions_.push_back(
        Core::GameManager::OnApplicationPauseEvent().Subscribe([this](bool paused) { Application_OnPause(paused); }));
    subscriptions_.push_back(Core::GameManager::OnApplicationQuitEvent().Subscribe([this] { Application_OnQuit(); }));
    if (level_ != nullptr) {
        subscriptions_.push_back(level_->OnLevelFinished().Subscribe([this] { Level_OnFinished(); }));
        subscriptions_.push_back(level_->OnPlayerDeath().Subscribe([this](glm::vec3 at) { Level_OnPlayerDeath(at); }));
        subscriptions_.push_back(level_->OnPlayerDeathReviveWindowHided().Subscribe(
            [this](bool revived, const ISavedLevel::BackpackItems&, glm::vec3 at) {
                Level_OnReviveDecided(revived, at);
            }));
    }
    // Runs last because it needs read_, level_ and levelKey_ already set.
    Initialize();
}

LevelSaver::~LevelSaver() { Dispose(); }

void LevelSaver::Dispose() {
    // Makes a second call harmless, such as the destructor's after an explicit Dispose.
    // levelSaveData_ is not released, so the getters still answer afterwards, but Save no longer
    // writes.
    if (isDisposed_) return;
    isDisposed_ = true;
    subscriptions_.clear();
    level_ = nullptr;
    read_ = nullptr;
    write_ = nullptr;
}

Units::MainCharacter* LevelSaver::MainCharacter() const {
    return level_ != nullptr ? level_->CurrentCharacter() : nullptr;
}

// The placement cases are tried in order and each one returns, so at most one of them moves the
// player. Only the check point case sets the respawn point here; after the others it is set by the
// next Save that writes.
void LevelSaver::Initialize() {
    if (isDisposed_) return;
    levelSaveData_ = read_ ? read_() : nullptr;
    if (levelSaveData_ == nullptr) {
        levelSaveData_ = std::make_shared<LevelSaveData>();
        levelSaveData_->checkPointSaveKey = "";
        // The permanent part comes from the level savings by key, so the looting counts survive a
        // record that was cleared.
        levelSaveData_->SetPermanentLevelSaveData(
            Persistence::SaveManager::LevelSavings().GetPermanentLevelSaveData(levelKey_));
    }
    // A record that was read may lack its permanent part; an empty one is added so that permanent
    // changes have somewhere to go.
    if (levelSaveData_->PermanentLevelSaveData() == nullptr)
        levelSaveData_->SetPermanentLevelSaveData(std::make_shared<PermanentLevelSaveData>());

    const std::string teleportExitKey = Persistence::SaveManager::LevelSavings().CurrentTeleportPointExit();
    Units::MainCharacter* character = MainCharacter();

    if (levelSaveData_->isAfterRevive) {
        Progression::MissionAnnouncerController::SetIsAfterRevive(true);
        // A rejected position skips only the move: the player is still made invulnerable and the
        // mark is still cleared.
        if (IsInLevel(levelSaveData_->deathPosition, "death position")) PlaceAt(levelSaveData_->deathPosition);
        if (character != nullptr)
            if (auto* damageable = character->GetUnitComponent<Units::DamageableUnitComponent>())
                damageable->SetInvulnerable();
        levelSaveData_->isAfterRevive = false;
        return;
    }
    if (levelSaveData_->shouldUsePlayerPosition) {
        if (IsInLevel(levelSaveData_->playerPosition, "player position")) PlaceAt(levelSaveData_->playerPosition);
        return;
    }
    if (!teleportExitKey.empty()) {
        // Cleared before the lookup, so a key this level does not know is not tried again on the
        // next load.
        Persistence::SaveManager::LevelSavings().SetCurrentTeleportPointExit("");
        ILevelTeleportExits* exits = level_ != nullptr ? level_->TeleportExits() : nullptr;
        Engine::Transform* exit = exits != nullptr ? exits->GetExitTransform(teleportExitKey) : nullptr;
        if (exit != nullptr) {
            PlaceAt(exit->position());
            if (character != nullptr) character->transform()->SetRotation(exit->rotation());
        } else {
            Engine::Log::Warning("Level " + Engine::Log::Printable(levelKey_) + " has no teleport exit " +
                                 Engine::Log::Printable(teleportExitKey));
        }
        return;
    }
    if (!levelSaveData_->checkPointSaveKey.empty()) UpdateRespawnData(true);
}

bool LevelSaver::IsInLevel(const glm::vec3& position, const char* what) const {
    // Without a level there are no bounds to check against, so the position is accepted.
    if (level_ == nullptr || level_->IsPositionInLevel(position)) return true;
    // Each %g of a float takes at most 12 characters, as in -3.40282e+38, so the text needs 3 * 12
    // + 6 = 42 characters and a terminator.
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(position.x), static_cast<double>(position.y),
                  static_cast<double>(position.z));
    Engine::Log::Error("Level " + Engine::Log::Printable(levelKey_) + ": the saved " + what + " " + text +
                       " is not finite or lies outside the level; the player starts at the start point");
    return false;
}

void LevelSaver::PlaceAt(const glm::vec3& position) {
    Units::MainCharacter* character = MainCharacter();
    if (character == nullptr) return;
    character->SetPosition(position, true);
    // The body's move lands at the next physics step; the transform goes
    // there at once, so that what the level sets up after its saver (the
    // camera's follow point) finds the character where it stands.
    character->transform()->SetPosition(position);
}

// Everything is looked up before anything changes: with no check points, no spawn position for the
// key or no character, the respawn point and the player stay as they were.
void LevelSaver::UpdateRespawnData(bool shouldMovePlayer) {
    if (level_ == nullptr || levelSaveData_ == nullptr) return;
    ILevelCheckPoints* checkPoints = level_->CheckPoints();
    if (checkPoints == nullptr) return;
    const std::optional<glm::vec3> spawn = checkPoints->CheckPointSpawnPosition(levelSaveData_->checkPointSaveKey);
    Units::MainCharacter* character = MainCharacter();
    if (!spawn || character == nullptr) return;
    // A character that does not respawn in place still starts the level at
    // its check point.
    if (auto* respawn = character->GetUnitComponent<Units::RespawnUnitComponent>())
        respawn->UpdateRespawnPosition(*spawn);
    if (shouldMovePlayer) character->SetPosition(*spawn);
}

// A refreshing location is one the refreshing settings list (or one that
// has a saved refresh record).
bool LevelSaver::IsRefreshing() const {
    // None means the level belongs to no location; such a level never counts as refreshing, and
    // the location service is not asked for a record.
    const WorldMap::LocationType location = WorldMap::LevelLocationsDataHandler::GetLocationByLevel(levelKey_);
    return location != WorldMap::LocationType::None &&
           WorldMap::LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(location).has_value();
}

bool LevelSaver::IsTimeLimited() const {
    const WorldMap::LocationType location = WorldMap::LevelLocationsDataHandler::GetLocationByLevel(levelKey_);
    return location != WorldMap::LocationType::None &&
           WorldMap::LevelLocationsDataHandler::IsTimeLimitedLocation(location);
}

bool LevelSaver::CanGoToMap() const { return WorldMap::MapController::CanGoToMap(); }

void LevelSaver::SaveGeneralPlayerInfo() const { Core::GameManager::SaveGeneralPlayerInfo(); }

// The general state is saved before the guard below, so it is stored even when the level record is
// not written.
void LevelSaver::Save(bool shouldSavePlayerGeneralInfo) {
    if (isDisposed_) return;
    if (shouldSavePlayerGeneralInfo) SaveGeneralPlayerInfo();
    const bool keepsFinished = IsRefreshing() || IsTimeLimited();
    // For example, a finished level in an ordinary location has keepsFinished false and stops
    // here, while one in a refreshing location goes on to write until the exit has been handled.
    if ((isLevelFinished_ && !keepsFinished) || wasSavedOnExit_) return;
    if (write_) write_(levelSaveData_);
    UpdateRespawnData(false);
}

// Save runs first for the general state, and for the record if it may still be written; the null
// written at the end then removes that record. Called from TryLevelFinish, where isLevelFinished_
// is already set, Save stores only the general state.
void LevelSaver::ClearSaveData() {
    if (isDisposed_) return;
    Save(true);
    Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    // The stored death info may belong to another level, so it is reset only on a key match; the
    // empty check keeps a level without a key from matching an empty stored key.
    if (!levelKey_.empty() && savings.PlayerDeathLevelKey() == levelKey_)
        savings.SetPlayerDeathInfo(Core::PlayerDeathInfo{});
    if (write_) write_(nullptr);
}

// The in-memory record is untouched, so a Save that comes before the next Initialize would write
// it back.
void LevelSaver::DeleteLevelRecord() {
    if (isDisposed_) return;
    if (write_) write_(nullptr);
}

void LevelSaver::TryLevelFinish() {
    // The record's mark, set by Level_OnFinished, is what counts here; an exit from an unfinished
    // level passes through without effect.
    if (isDisposed_ || levelSaveData_ == nullptr || !levelSaveData_->isLevelFinished) return;
    isLevelFinished_ = true;
    // Both answers are taken before the location moves on, so the decision at the end rests on the
    // state from before the move.
    const bool isTimeLimited = IsTimeLimited();
    const bool isRefreshing = IsRefreshing();
    if (!isTimeLimited) {
        WorldMap::LevelLocationsDataHandler::TrySetNextLevelKey(levelKey_);
        hasRotatedLocation_ = true;
    }
    // A test level leaves the stored level to load as it was.
    if (level_ == nullptr || !level_->IsTestLevel()) {
        LevelToLoadSaveData next;
        next.lastCompletedLevelKey = levelKey_;
        if (CanGoToMap()) {
            next.isOnBase = true;
        } else {
            next.isOnBase = false;
            next.currentGameLevelKey = LevelsOpeningController::GetNextLevelKey(levelKey_);
        }
        Persistence::SaveManager::LevelSavings().SetLevelToLoadSaveData(next);
    }
    // The record is left for the exit to decide: a refreshing location has it saved, and a
    // time-limited one that does not refresh has it cleared unless IsSaveLevel holds.
    if (isRefreshing || isTimeLimited) return;
    ClearSaveData();
}

void LevelSaver::ExitCollider_OnExit() {
    if (isDisposed_ || wasSavedOnExit_) return;
    TryLevelFinish();
    if (IsRefreshing() || IsSaveLevel()) {
        Save(true);
    } else {
        ClearSaveData();
        SaveGeneralPlayerInfo();
    }
    // Set last, because Save writes no record once this is true and the calls above still depend
    // on it.
    wasSavedOnExit_ = true;
}

// With sub-levels S1 and S2, for example, the level is kept when either mission key names the
// level itself, S1 or S2.
bool LevelSaver::IsSaveLevel() const {
    if (levelSaveInfo_.isAlwaysSave) return true;
    std::vector<std::string> subLevels;
    AllLevelsSettings::HasSubLevels(levelKey_, subLevels);
    const auto isThisLevel = [this, &subLevels](const std::string& key) {
        // An unset mission key must not match a level whose own key is empty.
        if (key.empty()) return false;
        return key == levelKey_ || std::find(subLevels.begin(), subLevels.end(), key) != subLevels.end();
    };
    return isThisLevel(Missions::MissionsManager::LocalLevelKey()) ||
           isThisLevel(Missions::MissionsManager::LockOnLevelKey());
}

// Does not write the level record; both callers pair it with a Save of their own.
void LevelSaver::PlayerDeath(const glm::vec3& position) {
    if (CanGoToMap()) LevelToLoadSaveData::SetIsOnBase(true);
    Inventory::PlayerStorageController::LoseBackpack(levelKey_, position);
}

void LevelSaver::Application_OnPause(bool isPaused) {
    // Resuming sends false and saves nothing.
    if (!isPaused || levelSaveData_ == nullptr) return;
    if (isTutorialLevel_)
        if (Units::MainCharacter* character = MainCharacter()) levelSaveData_->SetPlayerPosition(character->Position());
    Save(false);
}

void LevelSaver::Application_OnQuit() {
    if (isReadyToDie_) {
        // Cleared before the death is applied, so a repeated quit does not lose the backpack
        // twice.
        isReadyToDie_ = false;
        PlayerDeath(cachedDeathPosition_);
    }
    Save(false);
}

void LevelSaver::Level_OnFinished() {
    if (levelSaveData_ == nullptr) return;
    // Marks only the record. isLevelFinished_ stays false until TryLevelFinish, so this Save and
    // later ones can still write the finished mark.
    levelSaveData_->isLevelFinished = true;
    Save(true);
}

void LevelSaver::Level_OnPlayerDeath(glm::vec3 position) {
    // Kept for Application_OnQuit, which receives no position; the revive decision brings its own.
    cachedDeathPosition_ = position;
    isReadyToDie_ = true;
}

void LevelSaver::Level_OnReviveDecided(bool isRevived, glm::vec3 position) {
    // Reset before the null check, so that a later quit never applies a death already decided.
    isReadyToDie_ = false;
    if (levelSaveData_ == nullptr) return;
    if (isRevived) {
        // A death at (3, 1.5, 7) is kept as (3, 0, 7). Position and mark are set before Save so
        // that both are in the written record, where the next Initialize finds them.
        levelSaveData_->deathPosition = glm::vec3(position.x, 0.0f, position.z);
        levelSaveData_->isAfterRevive = true;
        Save(true);
    } else {
        Save(true);
        PlayerDeath(position);
    }
}

// The pointer is borrowed from levelSaveData_, and Initialize may replace that record, so use it
// at once and do not store it.
BaseSaveData* LevelSaver::Part(bool isPermanent) const {
    if (levelSaveData_ == nullptr) return nullptr;
    if (!isPermanent) return levelSaveData_.get();
    return levelSaveData_->PermanentLevelSaveData().get();
}

bool LevelSaver::IsEnemyKilled(const ISaveKeyObject& enemyPreset) const {
    if (levelSaveData_ == nullptr) return false;
    // A missing record or one of another type casts to null and counts as not killed; only a
    // disabled enemy record means killed.
    const auto record = std::dynamic_pointer_cast<EnemyObjectSavedData>(
        levelSaveData_->FindData(SavedObjectType::Enemy, enemyPreset.SaveKey()));
    return record != nullptr && !record->isEnabled;
}

void LevelSaver::AddCraftedQuestItem(const std::string& key) {
    if (levelSaveData_ == nullptr) return;
    levelSaveData_->AddCraftedQuestItem(key);
    Save(true);
}

std::vector<std::string> LevelSaver::GetCraftedQuestItems() const {
    return levelSaveData_ != nullptr ? levelSaveData_->craftedQuestItems : std::vector<std::string>{};
}

void LevelSaver::SetCheckPoint(const std::string& checkPointSaveKey) {
    if (levelSaveData_ == nullptr) return;
    levelSaveData_->checkPointSaveKey = checkPointSaveKey;
    // Save also calls UpdateRespawnData(false), which moves the respawn point to the new check
    // point while the player stays put.
    Save(true);
}

// Amounts add up per key: 2 and then 3 of one item leave a single entry of 5. Nothing is saved
// here; the change goes out with the next Save.
void LevelSaver::AddMovedToVipItem(const std::string& key, int amount) {
    if (levelSaveData_ == nullptr) return;
    for (Combat::ItemInfo& item : levelSaveData_->movedToVipItems) {
        if (item.key == key) {
            item.value += amount;
            return;
        }
    }
    Combat::ItemInfo item;
    item.key = key;
    item.value = amount;
    levelSaveData_->movedToVipItems.push_back(item);
}

bool LevelSaver::IsOneTimeRewardedObjectActive(const std::string& id) const {
    const OneTimeRewardedObjectsSaveData stored =
        Persistence::SaveManager::LevelSavings().OneTimeOpenedRewardedObjectsIdsByLevelKeys();
    for (const OneTimeObjectIds& entry : stored.objectsInfo) {
        if (entry.levelKey != levelKey_) continue;
        // The first entry for the level decides, which relies on AddKeyToOpenedRewardedObjects
        // keeping one entry per level.
        return std::find(entry.objectIds.begin(), entry.objectIds.end(), id) == entry.objectIds.end();
    }
    return true;
}

void LevelSaver::AddKeyToOpenedRewardedObjects(const std::string& id) {
    Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    // This is a copy, so the change takes effect only through the setter at the end.
    OneTimeRewardedObjectsSaveData stored = savings.OneTimeOpenedRewardedObjectsIdsByLevelKeys();
    auto entry = std::find_if(stored.objectsInfo.begin(), stored.objectsInfo.end(),
                              [this](const OneTimeObjectIds& ids) { return ids.levelKey == levelKey_; });
    if (entry == stored.objectsInfo.end()) {
        stored.objectsInfo.push_back(OneTimeObjectIds{levelKey_, {}});
        // push_back may reallocate the vector and invalidates the old end iterator, so the entry
        // is looked up again.
        entry = std::prev(stored.objectsInfo.end());
    }
    entry->objectIds.push_back(id);
    savings.SetOneTimeOpenedRewardedObjectsIdsByLevelKeys(stored);
}

// openedCount only seeds a new entry; an existing one keeps its own counts. The pointer leads into
// the vector and may dangle once another entry is added, so callers use it straight away.
LootingObjectOpeningsSaveData* LevelSaver::LootEntry(
    const std::string& lootKey, const std::vector<LevelObjects::LootObjectByOpenCount>& openedCount) {
    if (levelSaveData_ == nullptr) return nullptr;
    PermanentLevelSaveData* permanent = levelSaveData_->PermanentLevelSaveData().get();
    if (permanent == nullptr) return nullptr;
    for (LootingObjectOpeningsSaveData& entry : permanent->levelLootingObjectSaveDatas)
        if (entry.lootKey == lootKey) return &entry;
    permanent->levelLootingObjectSaveDatas.push_back(LootingObjectOpeningsSaveData{lootKey, openedCount});
    return &permanent->levelLootingObjectSaveDatas.back();
}

void LevelSaver::LootObjectOpened(const std::string& lootKey,
                                  const std::vector<LevelObjects::LootObjectByOpenCount>& openedCount,
                                  bool wasOpenedOnce) {
    LootingObjectOpeningsSaveData* entry = LootEntry(lootKey, openedCount);
    if (entry == nullptr) return;
    for (LevelObjects::LootObjectByOpenCount& count : entry->openedCount) {
        // The reset mark wins over wasOpenedOnce. A count of 2 becomes 0 when marked, 3 on a first
        // opening, and stays 2 if the object was opened before.
        if (count.shouldResetOpenedCount)
            count.openCount = 0;
        else if (!wasOpenedOnce)
            ++count.openCount;
    }
}

void LevelSaver::LootObjectResetOpenedCount(const std::string& lootKey,
                                            const std::vector<LevelObjects::LootObjectByOpenCount>& openedCount,
                                            const std::vector<std::string>& resetItems) {
    LootingObjectOpeningsSaveData* entry = LootEntry(lootKey, openedCount);
    if (entry == nullptr) return;
    // Counts of items not listed keep their value, and an empty list changes none.
    for (LevelObjects::LootObjectByOpenCount& count : entry->openedCount)
        if (std::find(resetItems.begin(), resetItems.end(), count.itemKey) != resetItems.end()) count.openCount = 0;
}

// Unlike LootEntry this never adds an entry, so null means nothing is recorded for the key. The
// pointer leads into the same vector and must not be kept across calls that may add one.
const LootingObjectOpeningsSaveData* LevelSaver::GetPermanentLootingObjectSaveData(const std::string& lootKey) const {
    if (levelSaveData_ == nullptr || levelSaveData_->PermanentLevelSaveData() == nullptr) return nullptr;
    for (const LootingObjectOpeningsSaveData& entry :
         levelSaveData_->PermanentLevelSaveData()->levelLootingObjectSaveDatas)
        if (entry.lootKey == lootKey) return &entry;
    return nullptr;
}

}  // namespace Level
