/*
 * Hands one reference from the camera controller to a canvas, once, at start; if either of them is
 * absent, the canvas keeps the camera it already had.
 */
#include "level/world_camera_ui_connector.hpp"

#include "level/camera/single_camera_controller.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

void WorldCameraUiConnector::Start() {
    Engine::UI::Canvas* target = canvas.Get();
    if (target == nullptr || !SingleCameraController::IsInstanceExist()) return;
    target->worldCamera = Engine::Ref<Engine::Camera>(SingleCameraController::Instance()->WorldUiCamera());
}

void WorldCameraUiConnector::Reset() { canvas = Engine::Ref<Engine::UI::Canvas>(GetComponent<Engine::UI::Canvas>()); }

}  // namespace Level
