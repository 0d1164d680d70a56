#include "app/scene_root/level_scene_services.hpp"

#include <memory>
#include <utility>

#include "app/scene_root/game_manager.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/level.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "units/main_character.hpp"
#include "windows/floating_joystick.hpp"

namespace Game {

Engine::Event<bool>& LevelSceneRoot::OnApplicationPause() { return Core::GameManager::OnApplicationPauseEvent(); }

Engine::Event<>& LevelSceneRoot::OnApplicationQuit() { return Core::GameManager::OnApplicationQuitEvent(); }

void LevelSceneRoot::SaveGeneralPlayerInfo() { Core::GameManager::SaveGeneralPlayerInfo(); }

bool LevelSceneRoot::IsTestLevel() const {
    const auto* manager = Engine::FindFirstObjectByType<Level::BaseLevelManager>();
    return manager != nullptr && manager->IsTestLevel();
}

namespace {

Level::Level* CurrentLevel() {
    return Level::BaseLevelManager::IsInstanceExist() ? Level::BaseLevelManager::Instance()->CurrentLevel() : nullptr;
}

Units::MainCharacter* CurrentCharacter() {
    Level::Level* level = CurrentLevel();
    return level != nullptr ? level->CurrentCharacter() : nullptr;
}

}  // namespace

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
}

}  // namespace Game
