#include "app/scene_root/level_scene_services.hpp"

#include <memory>
#include <utility>

#include "app/scene_root/game_manager.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/level.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "missions/daily_missions_manager.hpp"
#include "missions/missions_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "progression/cartoon_helper.hpp"
#include "progression/mission_announcer_controller.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/main_character.hpp"
#include "windows/death_windows.hpp"
#include "world_map/death_pointer_controller.hpp"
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

namespace {

// The scene's game camera; a scene without a camera controller gets none
// made for it.
Level::GameCameraController* GameCamera() {
    return Level::SingleCameraController::IsInstanceExist() ? Level::GameCameraController::CameraInstance() : nullptr;
}

UI::WindowManager* SceneWindowManager() {
    return UI::WindowManager::IsInstanceExist() ? UI::WindowManager::Instance() : nullptr;
}

// Shows the new or the older form of a window with its record; none when
// the scene has no window manager or the window cannot be shown.
template <class TNew, class TOld, class TInfo>
UI::BaseWindow* ShowNewOrOld(bool isNewWindow, const std::shared_ptr<TInfo>& info) {
    UI::WindowManager* manager = SceneWindowManager();
    if (manager == nullptr) return nullptr;
    if (isNewWindow) return manager->ShowWindowWithInfo<TNew>(info);
    return manager->ShowWindowWithInfo<TOld>(info);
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

void LevelWindows::ShowReviveWindow(bool isNewWindow, bool isWithTimer, ReviveDecided onRewardHide) {
    auto info = std::make_shared<Windows::ReviveWindowInfo>(onRewardHide, isWithTimer);
    if (ShowNewOrOld<Windows::NewReviveWindow, Windows::ReviveWindow>(isNewWindow, info) != nullptr) return;
    Engine::Log::Error("The revive window cannot be shown: the revive is refused");
    if (onRewardHide) onRewardHide(false, false);
}

void LevelWindows::ShowDeathWindow(bool isNewWindow, Units::BaseObject* killer, bool isNewHints,
                                   std::function<void()> onHided) {
    auto info = std::make_shared<Windows::DeathWindowInfo>(killer, isNewHints, [onHided](UI::BaseWindow*, bool) {
        if (onHided) onHided();
    });
    if (ShowNewOrOld<Windows::NewDeathWindow, Windows::DeathWindow>(isNewWindow, info) != nullptr) return;
    Engine::Log::Error("The death window cannot be shown: it counts as closed");
    if (onHided) onHided();
}

void LevelWindows::ShowDeathPointer(Engine::Transform* centerObject) {
    if (UI::WindowManager* manager = SceneWindowManager())
        manager->ShowWindowWithInfo<Windows::DeathPointerWindow>(
            std::make_shared<Windows::BasePointerWindowInfo>(centerObject));
    WorldMap::DeathPointerController::TryShowPointer(centerObject);
}

void LevelMissions::TryStartMissionAfterSceneLoad() { Missions::MissionsManager::TryStartMissionAfterSceneLoad(); }

void LevelMissions::TryStartDailyMissions() {
    Engine::DI::DiContainer* container = Core::GameExtensions::ApplicationContainer();
    auto* daily = container != nullptr ? container->TryResolve<Missions::DailyMissionsManager>() : nullptr;
    if (daily != nullptr) daily->model.TryStartMissions();
}

std::string LevelMissions::LocalLevelKey() const { return Missions::MissionsManager::LocalLevelKey(); }

std::string LevelMissions::LockOnLevelKey() const { return Missions::MissionsManager::LockOnLevelKey(); }

void BindLevelSceneServices(Engine::DI::DiContainer& container) {
    container.BindOwned<Level::ILevelSceneRoot>(std::make_shared<LevelSceneRoot>());
    container.BindOwned<Level::ILevelLocations>(std::make_shared<LevelLocations>());
    container.BindOwned<Level::ILevelProgression>(std::make_shared<LevelProgression>());
    container.BindOwned<Level::ILevelCamera>(std::make_shared<LevelCamera>());
    container.BindOwned<Level::ILevelWindows>(std::make_shared<LevelWindows>());
    container.BindOwned<Level::ILevelMissions>(std::make_shared<LevelMissions>());
}

}  // namespace Game
