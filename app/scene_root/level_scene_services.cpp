#include "app/scene_root/level_scene_services.hpp"

#include <memory>
#include <utility>

#include "app/scene_root/game_manager.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/level.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "progression/cartoon_helper.hpp"
#include "progression/mission_announcer_controller.hpp"
#include "units/main_character.hpp"
#include "windows/floating_joystick.hpp"
#include "world_map/level_locations_data_handler.hpp"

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

bool LevelLocations::CanGoToMap() const { return IsMapUnlocked(); }

bool LevelLocations::IsMapUnlocked() {
    const auto completed = Persistence::SaveManager::LevelSavings().CompletedLevelsKeys();
    if (static_cast<int>(completed.size()) >= Core::CommonObjectsData::UnlockMapLevel()) return true;
    const auto& locations = WorldMap::LevelLocationsDataHandler::LevelLocationsInfos();
    if (locations.empty() || locations.front().levelsInfos.levels.empty()) return false;
    const std::string first = locations.front().levelsInfos.levels.front().LevelKey();
    const std::string toLoad = Level::LevelToLoadSaveData::CurrentGameLevelKey();
    return !toLoad.empty() && toLoad != first;
}

std::string LevelLocations::NextLevelKey(const std::string& levelKey) const {
    return Level::LevelsOpeningController::GetNextLevelKey(levelKey);
}

bool LevelProgression::IsCartoonShown() const { return Progression::CartoonHelper::isCartoonShown; }

void LevelProgression::SetIsAfterRevive(bool value) { Progression::MissionAnnouncerController::IsAfterRevive = value; }

namespace {

// The scene's game camera; a scene without a camera controller gets none
// made for it.
Level::GameCameraController* GameCamera() {
    return Level::SingleCameraController::IsInstanceExist() ? Level::GameCameraController::CameraInstance() : nullptr;
}

Level::Level* CurrentLevel() {
    return Level::BaseLevelManager::IsInstanceExist() ? Level::BaseLevelManager::Instance()->CurrentLevel() : nullptr;
}

Units::MainCharacter* CurrentCharacter() {
    Level::Level* level = CurrentLevel();
    return level != nullptr ? level->CurrentCharacter() : nullptr;
}

}  // namespace

void LevelCamera::SetMainCharacter(Units::MainCharacter* character) {
    if (Level::GameCameraController* camera = GameCamera())
        camera->SetMainCharacter(character != nullptr ? character->transform() : nullptr);
}

void LevelCamera::AddToCameraWatch(Engine::Transform* target, float weight, float radius) {
    if (Level::GameCameraController* camera = GameCamera()) camera->AddToCameraWatch(target, weight, radius);
}

void LevelCamera::ResetCameraPosition() {
    if (Level::GameCameraController* camera = GameCamera()) camera->ResetCameraPosition();
}

void ConnectGameCameraToPlayer() {
    Level::GameCameraController::SetPlayerControlHook([](bool canMove) {
        if (Units::MainCharacter* character = CurrentCharacter()) character->CanMove = canMove;
        if (canMove) return;
        if (Windows::FloatingJoystick* joystick = Windows::FloatingJoystick::Instance()) joystick->ForcePointerUp();
    });
    Level::DebugCameraPlayerHooks hooks;
    hooks.transform = []() -> Engine::Transform* {
        Units::MainCharacter* character = CurrentCharacter();
        return character != nullptr ? character->transform() : nullptr;
    };
    hooks.rotationSpeed = [] {
        Units::MainCharacter* character = CurrentCharacter();
        return character != nullptr ? character->RotationSpeed() : -1.0f;
    };
    hooks.setRotationSpeed = [](float speed) {
        if (Units::MainCharacter* character = CurrentCharacter()) character->SetRotationSpeed(speed);
    };
    hooks.setLocalMovement = [](bool isLocal) {
        Level::Level* level = CurrentLevel();
        if (level == nullptr) return;
        for (const Engine::Ref<Level::BaseLevelController>& controller : level->levelControllers)
            if (auto* movement = dynamic_cast<Level::PlayerMovementLevelController*>(controller.Get()))
                movement->SetIsLocalMovement(isLocal);
    };
    Level::GameCameraController::SetDebugCameraPlayerHooks(std::move(hooks));
}

void BindLevelSceneServices(Engine::DI::DiContainer& container) {
    container.BindOwned<Level::ILevelSceneRoot>(std::make_shared<LevelSceneRoot>());
    container.BindOwned<Level::ILevelLocations>(std::make_shared<LevelLocations>());
    container.BindOwned<Level::ILevelProgression>(std::make_shared<LevelProgression>());
    container.BindOwned<Level::ILevelCamera>(std::make_shared<LevelCamera>());
}

}  // namespace Game
