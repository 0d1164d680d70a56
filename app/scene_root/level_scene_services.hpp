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
//   mission announcer's after-revive flag (MissionAnnouncerController).
#include <string>

#include "level/model/i_level_locations.hpp"
#include "level/model/i_level_progression.hpp"
#include "level/model/i_level_scene_root.hpp"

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

// Binds the three in the scene container.
void BindLevelSceneServices(Engine::DI::DiContainer& container);

}  // namespace Game
