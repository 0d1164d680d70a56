#include "app/scene_root/level_scene_services.hpp"

#include <memory>

#include "app/scene_root/game_manager.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "progression/cartoon_helper.hpp"
#include "progression/mission_announcer_controller.hpp"
#include "world_map/level_locations_data_handler.hpp"
#include "world_map/map_controller.hpp"

namespace Game {

Engine::Event<bool>& LevelSceneRoot::OnApplicationPause() { return Core::GameManager::OnApplicationPauseEvent(); }

Engine::Event<>& LevelSceneRoot::OnApplicationQuit() { return Core::GameManager::OnApplicationQuitEvent(); }

void LevelSceneRoot::SaveGeneralPlayerInfo() { Core::GameManager::SaveGeneralPlayerInfo(); }

bool LevelSceneRoot::IsTestLevel() const {
    const auto* manager = Engine::FindFirstObjectByType<Level::BaseLevelManager>();
    return manager != nullptr && manager->IsTestLevel();
}

void LevelSceneRoot::ReloadGame() { Core::SceneLoader::ReloadGame(); }

bool LevelLocations::IsRefreshingLocation(const std::string& levelKey) const {
    const WorldMap::LocationType location = WorldMap::LevelLocationsDataHandler::GetLocationByLevel(levelKey);
    if (location == WorldMap::LocationType::None) return false;
    return WorldMap::LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(location).has_value();
}

bool LevelLocations::IsTimeLimitedLocation(const std::string& levelKey) const {
    const WorldMap::LocationType location = WorldMap::LevelLocationsDataHandler::GetLocationByLevel(levelKey);
    return location != WorldMap::LocationType::None &&
           WorldMap::LevelLocationsDataHandler::IsTimeLimitedLocation(location);
}

void LevelLocations::TrySetNextLevelKey(const std::string& levelKey) { (void)levelKey; }

bool LevelLocations::CanGoToMap() const { return WorldMap::MapController::CanGoToMap(); }

std::string LevelLocations::NextLevelKey(const std::string& levelKey) const {
    return Level::LevelsOpeningController::GetNextLevelKey(levelKey);
}

bool LevelProgression::IsCartoonShown() const { return Progression::CartoonHelper::isCartoonShown; }

void LevelProgression::SetIsAfterRevive(bool value) { Progression::MissionAnnouncerController::IsAfterRevive = value; }

void BindLevelSceneServices(Engine::DI::DiContainer& container) {
    container.BindOwned<Level::ILevelSceneRoot>(std::make_shared<LevelSceneRoot>());
    container.BindOwned<Level::ILevelLocations>(std::make_shared<LevelLocations>());
    container.BindOwned<Level::ILevelProgression>(std::make_shared<LevelProgression>());
}

}  // namespace Game
