/*
 * Registers nine level camera components with the engine in a single call, pairing each C++ type
 * with a fixed string name.
 */
#include "level/camera/level_camera_types.hpp"

#include "level/camera/camera_bounds.hpp"
#include "level/camera/camera_sequence_controller.hpp"
#include "level/camera/camera_zoom_speed_based.hpp"
#include "level/camera/copy_camera_settings.hpp"
#include "level/camera/copy_virtual_camera_settings.hpp"
#include "level/camera/disabled_by_camera_object.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "level/camera/virtual_camera_scale.hpp"
#include "platform/resources/content_registration.hpp"

namespace Level {

void RegisterLevelCameraTypes() {
    // The names are literals and are not derived from the classes, so renaming a C++ class leaves
    // its registered name as it was. Nothing here discovers types by itself: each one needs its
    // own line.
    Engine::RegisterComponent<SingleCameraController>("Level.SingleCameraController");
    // The concrete controller is what gets registered; its template base BaseCameraController<T>
    // has no entry in this list.
    Engine::RegisterComponent<GameCameraController>("Level.GameCameraController");
    Engine::RegisterComponent<CameraZoomSpeedBased>("Level.CameraZoomSpeedBased");
    Engine::RegisterComponent<VirtualCameraScale>("Level.VirtualCameraScale");
    Engine::RegisterComponent<CopyCameraSettings>("Level.CopyCameraSettings");
    Engine::RegisterComponent<CopyVirtualCameraSettings>("Level.CopyVirtualCameraSettings");
    Engine::RegisterComponent<CameraBounds>("Level.CameraBounds");
    Engine::RegisterComponent<CameraSequenceController>("Level.CameraSequenceController");
    Engine::RegisterComponent<DisabledByCameraObject>("Level.DisabledByCameraObject");
}

}  // namespace Level
