#include "level/camera/level_camera_types.hpp"

#include "level/camera/game_camera_controller.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "platform/resources/content_registration.hpp"

namespace Level {

void RegisterLevelCameraTypes() {
    Engine::RegisterComponent<SingleCameraController>("Level.SingleCameraController");
    Engine::RegisterComponent<GameCameraController>("Level.GameCameraController");
}

}  // namespace Level
