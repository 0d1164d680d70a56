/*
 * Turns drag steps into clamped x and z moves of the virtual camera and, once the drag has ended,
 * replays the last step each frame while shrinking it. The drag handlers and the frame update
 * share lastDragDelta and isDragEnded, and both move the camera through MoveBy. The subscriptions
 * and the update loop hold this object's address, so Dispose has to undo both before the object
 * goes away.
 */
#include "world_map/map/camera_movement_ui_controller.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/update/update_manager.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/transform.hpp"
#include "ui/widgets/local_drag_controller.hpp"

namespace WorldMap {

CameraMovementUiController::CameraMovementUiController(Map::Ui::LocalDragController* drag,
                                                       const CameraMovementSettings& settings,
                                                       Engine::CameraRig::VirtualCamera* camera)
    : cameraMovementSettings(settings), localDragController(drag), virtualCamera(camera) {
    if (camera != nullptr) {
        startVirtualCameraPosition = camera->transform()->position();
        startFieldOfView = camera->fieldOfView;
    }
    // The bounds are fixed once from the start position, so panning doesn't shift them: a start x
    // of 10 with offsets -4 and 6 allows x from 6 to 16.
    minMaxPosition.minValue = startVirtualCameraPosition + settings.minMaxOffset.minValue;
    minMaxPosition.maxValue = startVirtualCameraPosition + settings.minMaxOffset.maxValue;
    minMaxFieldOfView.minValue = startFieldOfView * settings.minMaxFieldOfViewZoomFactor.minValue;
    minMaxFieldOfView.maxValue = startFieldOfView * settings.minMaxFieldOfViewZoomFactor.maxValue;
    if (drag != nullptr) {
        dragStarted = drag->OnDragStart.Subscribe([this] {
            isDragEnded = false;
            lastDragDelta = glm::vec2(0.0f);
        });
        dragProcessed = drag->OnDragProcess.Subscribe([this](std::pair<float, float> delta) {
            const glm::vec2 step(delta.first, delta.second);
            MoveBy(step);
            lastDragDelta = step;
            OnMove.Raise();
        });
        dragEnded = drag->OnDragEnded.Subscribe([this] { isDragEnded = true; });
    }
    Core::UpdateManager::AddToUpdate(this);
    isInUpdate = true;
}

CameraMovementUiController::~CameraMovementUiController() { Dispose(); }

void CameraMovementUiController::MoveBy(glm::vec2 delta) {
    // Disabling skips just the move: drag steps are still recorded and raise OnMove, and the
    // inertia step still shrinks each frame.
    if (!IsEnabled) return;
    Engine::CameraRig::VirtualCamera* camera = virtualCamera.Get();
    if (camera == nullptr) return;
    glm::vec3 position = camera->transform()->position();
    position.x = std::clamp(position.x + delta.x * cameraMovementSettings.sensitivity.x, minMaxPosition.minValue.x,
                            minMaxPosition.maxValue.x);
    position.z = std::clamp(position.z + delta.y * cameraMovementSettings.sensitivity.y, minMaxPosition.minValue.z,
                            minMaxPosition.maxValue.z);
    camera->transform()->SetPosition(position);
}

void CameraMovementUiController::CustomUpdate(float deltaTime) {
    if (!isDragEnded) return;
    if (lastDragDelta == glm::vec2(0.0f)) return;
    MoveBy(lastDragDelta);
    const float step = std::max(0.0f, cameraMovementSettings.inertiaDrag * deltaTime);
    const float length = glm::length(lastDragDelta);
    // With a last step of length 5, an inertiaDrag of 20 and a frame of 0.1 s, the length drops by
    // 2 to 3. A remainder no longer than the reduction becomes zero, since subtracting more would
    // reverse the pan.
    if (length <= step)
        lastDragDelta = glm::vec2(0.0f);
    else
        lastDragDelta -= lastDragDelta / length * step;
}

void CameraMovementUiController::Dispose() {
    dragStarted.Reset();
    dragProcessed.Reset();
    dragEnded.Reset();
    localDragController = {};
    if (isInUpdate) {
        isInUpdate = false;
        // The flag lets the destructor follow an explicit Dispose without a second removal, and
        // the manager may already be gone by then.
        if (Core::UpdateManager::IsInstanceExist()) Core::UpdateManager::RemoveFromUpdate(this);
    }
}

}  // namespace WorldMap
