#pragma once
// LevelSaver: the keeper of a running level's saved record. The level makes
// it with its save settings and the two functions that read and write the
// level's record (they hide whether the level is a normal level or a
// sub-level; writing none clears the record), and disposes it with the
// level.
//
// Made, it follows the scene root's pause and quit (GameManager's events)
// and the level's finish,
// death and revive decision, then runs Initialize: the record is read (a
// new one when there is none or it cannot be read) and the player is
// placed, the first that applies of:
//   1. after a revive: at the record's death position (camera shifted at
//      once), invulnerable, the mission announcer told; the record's
//      after-revive mark is cleared in memory;
//   2. at the position the record keeps;
// a saved position (1, 2) that is not finite or lies outside the level
// (ISavedLevel::IsPositionInLevel) leaves the player at the start point,
// with one error line;
//   3. at the stored teleport exit, which is cleared in every case (an exit
//      the level does not know leaves the player at the start point);
//   4. at the record's check point.
//
// Every write goes through Save, which writes nothing once the player left
// through an exit, nor for a finished level whose location neither
// refreshes nor is time-limited (the world map's location service).
// Moments:
//   - the level finishes: the record is marked finished and saved;
//   - the application pauses: a tutorial level keeps the player's position
//     in the record; saved;
//   - the application quits: an open revive decision is applied first as a
//     death; saved;
//   - the player dies: the death position is kept until the revive is
//     decided; nothing is written;
//   - revived: the record keeps the death position on the ground (height 0)
//     and the after-revive mark; saved with the general player state;
//   - not revived: saved, then the backpack is lost at the death position
//     (and the next load goes to the base when the map can be opened);
//   - an exit: ExitCollider_OnExit, once.
//
// The permanent looting open counts and the one-time rewarded objects are
// kept here too: the counts change the record's permanent part in memory
// (written with the next save), the one-time ids are written at once.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/level_save_data.hpp"
#include "level/model/level_save_info.hpp"
#include "level/model/looting_object_openings_save_data.hpp"
#include "platform/events/event.hpp"

namespace Units {
class MainCharacter;
}

namespace Level {

class ISavedLevel;

class LevelSaver {
public:
    using ReadRecord = std::function<std::shared_ptr<LevelSaveData>()>;
    using WriteRecord = std::function<void(const std::shared_ptr<LevelSaveData>&)>;

    LevelSaver(ISavedLevel* level, LevelSaveInfo levelSaveInfo, ReadRecord read, WriteRecord write);
    LevelSaver(const LevelSaver&) = delete;
    LevelSaver& operator=(const LevelSaver&) = delete;
    ~LevelSaver();

    // Reads the record and places the player (see above); may run again.
    void Initialize();
    const LevelSaveInfo& SaveInfo() const { return levelSaveInfo_; }
    bool IsDisposed() const { return isDisposed_; }
    // A handle that an object keeping the saver past its set-up holds in
    // place of a plain pointer: it reads none once the saver is destroyed.
    std::weak_ptr<LevelSaver* const> Handle() const { return self_; }
    // Stops following the scene root and the level, and lets go of the
    // level and the record functions; once only.
    void Dispose();

    const std::shared_ptr<LevelSaveData>& GetLevelSaveData() const { return levelSaveData_; }
    Units::MainCharacter* MainCharacter() const;
    bool WasSavedOnExit() const { return wasSavedOnExit_; }
    // Whether the exit's handling moved the level's location on to its next
    // level (a finished level that is not time-limited), so the exit does
    // not move it again.
    bool HasRotatedLocation() const { return hasRotatedLocation_; }
    bool IsLevelFinished() const { return isLevelFinished_; }
    bool IsReadyToDie() const { return isReadyToDie_; }

    // With shouldSavePlayerGeneralInfo the player's general state is saved
    // first. Then the record is written unless the player left through an
    // exit or the level is finished in a location that neither refreshes
    // nor is time-limited; the respawn point follows the record's check
    // point.
    void Save(bool shouldSavePlayerGeneralInfo);
    // Saves, forgets a lost backpack of this level, and clears the record;
    // the permanent part stays.
    void ClearSaveData();
    // Deletes the level's record without saving first; the permanent part
    // and the player's death record stay, so a backpack lost in this level
    // is still restored. Initialize then starts the level afresh.
    void DeleteLevelRecord();
    // For a level whose record is marked finished: the saver stops writing
    // it (unless its location refreshes or is time-limited), moves its
    // location on, records the level to load next and clears the record of
    // a level whose location neither refreshes nor is time-limited.
    void TryLevelFinish();
    // The player leaves through an exit (both exit triggers, the debug
    // menu): handled once.
    void ExitCollider_OnExit();
    // The map can be opened: the next load goes to the base; then the
    // player's backpack is lost at the position in this level.
    void PlayerDeath(const glm::vec3& position);
    // Kept when leaving: always-saved levels, and the level (or a level of
    // its sub-levels) the current story mission is bound to.
    bool IsSaveLevel() const;
    // Moves the respawn point (of a character with a respawn component) to
    // the record's check point; with shouldMovePlayer the player goes there
    // too, with or without one.
    void UpdateRespawnData(bool shouldMovePlayer);

    // The object's record, without creating it; none when the level has no
    // record.
    template <class T>
    std::shared_ptr<T> GetSaveData(const ILevelSaveObject<T>& saveObject) const {
        return levelSaveData_ ? levelSaveData_->GetData<T>(saveObject, false) : nullptr;
    }
    // Changes the object's record (made from its default when missing), in
    // the permanent part when isPermanentData; written with the next save.
    template <class T>
    void SetData(const ILevelSaveObject<T>& saveObject, const std::function<void(T&)>& changeData,
                 bool isPermanentData) {
        if (BaseSaveData* data = Part(isPermanentData)) data->SetData<T>(saveObject, changeData);
    }
    // Hands an object its record (from the chosen part) when it has one.
    template <class T>
    void SetupObject(ILevelSaveObject<T>* levelObject, bool isByPermanentData) {
        if (levelObject == nullptr) return;
        BaseSaveData* data = Part(isByPermanentData);
        if (data == nullptr) return;
        if (std::shared_ptr<T> record = data->GetData<T>(*levelObject, false))
            levelObject->SetupSavedData(record.get(), this);
    }
    template <class T, class Object>
    void SetupObjects(const std::vector<Object*>& levelObjects, bool isByPermanentData) {
        for (Object* levelObject : levelObjects) SetupObject<T>(levelObject, isByPermanentData);
    }

    bool IsEnemyKilled(const ISaveKeyObject& enemyPreset) const;
    void AddCraftedQuestItem(const std::string& key);
    std::vector<std::string> GetCraftedQuestItems() const;
    void SetCheckPoint(const std::string& checkPointSaveKey);
    void AddMovedToVipItem(const std::string& key, int amount);

    // True when the level has no entry yet or the id is not among its ids.
    bool IsOneTimeRewardedObjectActive(const std::string& id) const;
    // Adds the id to the level's entry and writes the list at once.
    void AddKeyToOpenedRewardedObjects(const std::string& id);

    // The permanent open counts of a looting object, by its save key: an
    // opening adds one to each count unless the object was opened before (a
    // count marked to reset goes to 0); a reset zeroes the counts of the
    // given items. A first call makes the object's entry from its counts.
    void LootObjectOpened(const std::string& lootKey,
                          const std::vector<LevelObjects::LootObjectByOpenCount>& openedCount, bool wasOpenedOnce);
    void LootObjectResetOpenedCount(const std::string& lootKey,
                                    const std::vector<LevelObjects::LootObjectByOpenCount>& openedCount,
                                    const std::vector<std::string>& resetItems);
    const LootingObjectOpeningsSaveData* GetPermanentLootingObjectSaveData(const std::string& lootKey) const;

private:
    std::shared_ptr<LevelSaver* const> self_ = std::make_shared<LevelSaver* const>(this);

    BaseSaveData* Part(bool isPermanent) const;
    LootingObjectOpeningsSaveData* LootEntry(const std::string& lootKey,
                                             const std::vector<LevelObjects::LootObjectByOpenCount>& openedCount);
    // Whether a saved position may place the player (one error when not).
    bool IsInLevel(const glm::vec3& position, const char* what) const;
    void PlaceAt(const glm::vec3& position);
    bool IsRefreshing() const;
    bool IsTimeLimited() const;
    bool CanGoToMap() const;
    void SaveGeneralPlayerInfo() const;

    void Application_OnPause(bool isPaused);
    void Application_OnQuit();
    void Level_OnFinished();
    void Level_OnPlayerDeath(glm::vec3 position);
    void Level_OnReviveDecided(bool isRevived, glm::vec3 position);

    ISavedLevel* level_;
    std::string levelKey_;
    LevelSaveInfo levelSaveInfo_;
    ReadRecord read_;
    WriteRecord write_;
    std::shared_ptr<LevelSaveData> levelSaveData_;
    bool isTutorialLevel_ = false;
    bool wasSavedOnExit_ = false;
    bool hasRotatedLocation_ = false;
    bool isLevelFinished_ = false;
    bool isReadyToDie_ = false;
    glm::vec3 cachedDeathPosition_{0.0f};
    bool isDisposed_ = false;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Level
