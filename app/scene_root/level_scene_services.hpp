#pragma once
// What a running level asks of the game above it, for the scene container:
// - LevelSceneRoot: the scene root's pause and quit (GameManager's events,
//   raised after the player's general state is saved), saving that state,
//   whether the scene's level manager runs a test level, and the reload of
//   the game after a death (SceneLoader.ReloadGame);
// - LevelLocations: the world map's answers about a level's location (a
//   refreshing location is one the refreshing settings list; time-limited
//   locations as the location service says), whether the map can be
//   opened (MapController::CanGoToMap), and the next level of the opening
//   order. Moving a location on
//   to its next level is the location service's rotation, which keeps its
//   current level until the world map rotates it;
// - LevelProgression: the intro cartoon's flag (CartoonHelper) and the
//   mission announcer's after-revive flag (MissionAnnouncerController);
// - LevelCamera: the scene's game camera (GameCameraController), which
//   follows the level's player and watches its camera target; a scene
//   without one moves no camera;
// - LevelWindows: the revive, death and death-pointer windows through the
//   scene's window manager. A window that cannot be shown (no window
//   manager, no template, or one of its type open already) decides at once
//   as its hide would without a choice: a refused revive, a closed death
//   window; so a death never waits for a window that does not come. The
//   death pointer window is followed by the world map's death pointer;
// - LevelMissions: the story missions' start after the scene load and
//   their level keys (MissionsManager), and the daily missions' start (the
//   application's DailyMissionsManager, none without one).
#include <string>

#include "level/model/i_level_camera.hpp"
#include "level/model/i_level_locations.hpp"
#include "level/model/i_level_missions.hpp"
#include "level/model/i_level_progression.hpp"
#include "level/model/i_level_scene_root.hpp"
#include "level/model/i_level_windows.hpp"

namespace Engine::DI {
class DiContainer;
}

namespace Game {

class LevelSceneRoot : public Level::ILevelSceneRoot {
public:
    Engine::Event<bool>& OnApplicationPause() override;
    Engine::Event<>& OnApplicationQuit() override;
    void SaveGeneralPlayerInfo() override;
    bool IsTestLevel() const override;
    void ReloadGame() override;
};

class LevelLocations : public Level::ILevelLocations {
public:
    bool IsRefreshingLocation(const std::string& levelKey) const override;
    bool IsTimeLimitedLocation(const std::string& levelKey) const override;
    void TrySetNextLevelKey(const std::string& levelKey) override;
    bool CanGoToMap() const override;
    std::string NextLevelKey(const std::string& levelKey) const override;
};

class LevelProgression : public Level::ILevelProgression {
public:
    bool IsCartoonShown() const override;
    void SetIsAfterRevive(bool value) override;
};

class LevelCamera : public Level::ILevelCamera {
public:
    void SetMainCharacter(Units::MainCharacter* character) override;
    void AddToCameraWatch(Engine::Transform* target, float weight, float radius) override;
    void ResetCameraPosition() override;
};

class LevelWindows : public Level::ILevelWindows {
public:
    void ShowReviveWindow(bool isNewWindow, bool isWithTimer, ReviveDecided onRewardHide) override;
    void ShowDeathWindow(bool isNewWindow, Units::BaseObject* killer, bool isNewHints,
                         std::function<void()> onHided) override;
    void ShowDeathPointer(Engine::Transform* centerObject) override;
};

class LevelMissions : public Level::ILevelMissions {
public:
    void TryStartMissionAfterSceneLoad() override;
    void TryStartDailyMissions() override;
    std::string LocalLevelKey() const override;
    std::string LockOnLevelKey() const override;
};

// Binds the six in the scene container.
void BindLevelSceneServices(Engine::DI::DiContainer& container);

}  // namespace Game
