#pragma once
// CameraMovementUiController: pans the map's virtual camera by the drags of
// the map window's drag surface, with inertia after the finger lifts.
//
// Made by the map controller over the drag surface, the settings and the
// virtual camera: it records the camera's start position and field of
// view, the position bounds (start + the settings' offset range, per axis)
// and the field-of-view range (start x the zoom factor range), follows the
// surface's drag start, steps and end, and joins the update loop (it stops
// while updates are locked).
// - Drag start: the inertia stops (the last step is forgotten).
// - Drag step (delta): MoveBy(delta), kept as the last step, then OnMove
//   (the map controller interrupts a camera show on it).
// - Drag end: the inertia starts.
// - MoveBy(delta), only while IsEnabled: x += delta.x x sensitivity.x and
//   z += delta.y x sensitivity.y, each clamped to its bounds; y is kept.
// - Each frame after a drag ended: MoveBy(last step), then the last step
//   moves towards zero by at most inertiaDrag x the frame time.
// Zoom does nothing. Dispose (and the destructor) leaves the surface, when
// it still exists, and the update loop.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>

#include "core/custom_types/min_max_type.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "world_map/model/camera_movement_settings.hpp"

namespace Map::Ui {
class LocalDragController;
}

namespace Engine::CameraRig {
class VirtualCamera;
}

namespace WorldMap {

class CameraMovementUiController final : public Core::IUpdate {
public:
    CameraMovementUiController(Map::Ui::LocalDragController* localDragController,
                               const CameraMovementSettings& cameraMovementSettings,
                               Engine::CameraRig::VirtualCamera* virtualCamera);
    ~CameraMovementUiController() override;
    CameraMovementUiController(const CameraMovementUiController&) = delete;
    CameraMovementUiController& operator=(const CameraMovementUiController&) = delete;

    bool IsEnabled = true;
    Engine::Event<> OnMove;

    void MoveBy(glm::vec2 delta);
    void Zoom(float /*delta*/) {}
    void Dispose();

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    glm::vec2 LastDragDelta() const { return lastDragDelta; }
    bool IsDragEnded() const { return isDragEnded; }
    const CameraOffsetRange& MinMaxPosition() const { return minMaxPosition; }
    const FyrnCommon::CustomTypes::MinMaxType::MinMaxValue& MinMaxFieldOfView() const { return minMaxFieldOfView; }

private:
    CameraMovementSettings cameraMovementSettings;
    Engine::Ref<Map::Ui::LocalDragController> localDragController;
    Engine::Ref<Engine::CameraRig::VirtualCamera> virtualCamera;
    glm::vec3 startVirtualCameraPosition{0.0f};
    float startFieldOfView = 0;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue minMaxFieldOfView;
    CameraOffsetRange minMaxPosition;
    glm::vec2 lastDragDelta{0.0f};
    bool isDragEnded = false;
    bool isInUpdate = false;
    Engine::Subscription dragStarted;
    Engine::Subscription dragProcessed;
    Engine::Subscription dragEnded;
};

}  // namespace WorldMap
