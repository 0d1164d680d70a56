#pragma once
// KillEnemiesRoom: an arena of a level. When the player walks in, its doors
// close behind the player; they open again once every target enemy preset
// has lost an enemy. A death inside fails the room, a revive puts it back in
// progress. The level's kill-enemies-rooms handler restores it
// (SetupSavedData, before Initialize), starts it with the level
// (Initialize) and saves {isInProgress, isCompleted} on its events.
//
// First frame: the active presets become the targets (each counts once, at
// its first killed enemy). A room restored in progress puts the level's
// player at spawnPlayerPosition (the camera focused at once) and starts
// with its doors closed at once. A room that has no target there completes
// at once, without doors or camera show, so nothing waiting on it is stuck.
//
// StartRoom (the entrance zone, or the restore): once; in progress, doors
// closed when it has targets, the player's death and the level's revive
// decision followed, OnStarted, the entrance zone forgotten. CompleteRoom:
// not in progress, completed, doors opened, the camera shows the room while
// the game's update loop waits (both keyed by the room, released by the
// show's callback or by the room's destruction), OnCompleted, Dispose. The
// player's death fails it (OnFailed; the doors stay); the revive decision
// sets the progress to whether the player was revived.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/kill_enemies_room_saved_data.hpp"
#include "level/model/level_save_object.hpp"
#include "level/model/show_something_camera_settings.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/player_entrance_checker.hpp"

namespace Level {
class Level;
}
namespace Units {
class BaseObject;
class Enemy;
}  // namespace Units

namespace LevelObjects {

class KillEnemiesRoom : public Engine::Behaviour, public Level::ILevelSaveObject<Level::KillEnemiesRoomSavedData> {
public:
    // Authored.
    std::string saveKey;
    std::string nameForAnalytic;
    std::vector<Engine::Ref<Level::EnemyPreset>> enemyPresets;
    Engine::Ref<Engine::Transform> spawnPlayerPosition;
    Engine::Ref<ObjectTweens> openObjectTweens;
    Engine::Ref<ObjectTweens> closeObjectTweens;
    Engine::Ref<Units::TriggerPlayerEntranceChecker> closePlayerEntranceChecker;
    Level::ShowSomethingCameraSettings completeRoomCameraSettings;

    Engine::Event<KillEnemiesRoom&> OnStarted;
    Engine::Event<KillEnemiesRoom&> OnCompleted;
    Engine::Event<KillEnemiesRoom&> OnFailed;
    Engine::Event<KillEnemiesRoom&, bool> OnIsProgressChanged;

    KillEnemiesRoom();
    ~KillEnemiesRoom() override;

    // Level::ILevelSaveObject.
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    Level::SavedObjectType SavedObjectType() const override { return Level::SavedObjectType::KillEnemiesRoom; }
    std::shared_ptr<Level::KillEnemiesRoomSavedData> GetDefaultData() const override;
    void SetupSavedData(const Level::KillEnemiesRoomSavedData* record, Level::LevelSaver* levelSaver) override;

    const std::string& NameForAnalytic() const { return nameForAnalytic; }

    void Initialize(Level::Level* level);
    void Dispose();

    bool IsInProgress() const { return isInProgress_; }
    bool IsCompleted() const { return isCompleted_; }
    // True while the completion's show holds the update lock.
    bool IsShowing() const { return isHoldingShow_; }
    const std::vector<Engine::Ref<Level::EnemyPreset>>& TargetEnemyPresets() const { return targetEnemyPresets_; }

    void StartRoom(Units::BaseObject* character, bool isImmediate);

    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(KillEnemiesRoom, (),
                         (saveKey, nameForAnalytic, enemyPresets, spawnPlayerPosition, openObjectTweens,
                          closeObjectTweens, closePlayerEntranceChecker, completeRoomCameraSettings),
                         (), ())

private:
    void SetIsInProgress(bool value);
    void PlayerEntered(Units::MainCharacter* character);
    void EnemyKilled(Level::EnemyPreset* preset, Units::Enemy* enemy, Units::BaseObject* killer);
    void CharacterKilled(Units::BaseObject* killed, Units::BaseObject* killer);
    void ReviveWindowPreHided(bool isRevive);
    void CompleteRoom(bool isShown);
    void RoomFailed();
    void FollowEntrance(bool isOn);
    void ForgetCharacter();
    void ReleaseShow();

    std::vector<Engine::Ref<Level::EnemyPreset>> targetEnemyPresets_;
    Engine::Ref<Units::BaseObject> mainCharacter_;
    Engine::Ref<Level::Level> level_;
    Engine::Ref<Units::TriggerPlayerEntranceChecker> followedEntrance_;
    bool isFollowingRevive_ = false;
    bool isInProgress_ = false;
    bool shouldStartRoomOnStart_ = false;
    bool isCompleted_ = false;
    bool isHoldingShow_ = false;
};

}  // namespace LevelObjects
