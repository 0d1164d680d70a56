/*
 * Copies the camera's rotation to the object in LateUpdate and adds the angle that OnEnable chose,
 * which then holds until the next enabling.
 */
#include "level/look_at_camera.hpp"

#include <glm/geometric.hpp>

#include "level/camera/single_camera_controller.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

void LookAtCamera::OnEnable() {
    currentAngle = isRandomAngle ? additionalRandomEulerAngles.RandomValue() : additionalEulerAngles;
}

void LookAtCamera::LateUpdate() {
    // The search is repeated on later frames for as long as no camera has been found.
    if (!cameraTransform && SingleCameraController::IsInstanceExist())
        if (Engine::Camera* camera = SingleCameraController::Instance()->MainCamera())
            cameraTransform = Engine::Ref<Engine::Transform>(camera->transform());
    Engine::Transform* cameraPose = cameraTransform.Get();
    if (cameraPose == nullptr) return;
    Engine::Transform* own = transform();
    // Starting from the camera's rotation each time keeps the extra turn from adding up: an extra
    // y of 10 stays 10 on the next frame instead of becoming 20.
    own->SetRotation(cameraPose->rotation());
    if (glm::dot(currentAngle, currentAngle) >= 1e-10f) own->SetEulerAngles(own->eulerAngles() + currentAngle);
}

}  // namespace Level
