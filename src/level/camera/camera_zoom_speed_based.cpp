/*
 * Turns the target's movement into a zoom in two steps that share only delta: Sample measures the
 * movement from Update or FixedUpdate, and the pipeline callback later eases the field of view and
 * follow offset towards goals derived from it.
 */
#include "level/camera/camera_zoom_speed_based.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace Level {

void CameraZoomSpeedBased::Validate() {
    shouldChangeFov = (zoomSettings & static_cast<int>(ZoomSettings::FOV)) != 0;
    shouldChangeOffset = (zoomSettings & static_cast<int>(ZoomSettings::Offset)) != 0;
    // The inner max keeps the clamp's upper limit from falling below its lower one: a maxFov of
    // 0.5 gives the range 1..1, so minFov becomes 1.
    minFov = std::clamp(minFov, 1.0f, std::max(maxFov, 1.0f));
}

void CameraZoomSpeedBased::Awake() {
    Validate();
    owner = gameObject()->GetComponent<Engine::CameraRig::VirtualCamera>();
}

void CameraZoomSpeedBased::SetTarget(Engine::Transform* newTarget) {
    target = newTarget;
    // Without this the first sample would count the gap between the old and new targets as
    // movement.
    if (newTarget != nullptr) previousPosition = newTarget->position();
}

void CameraZoomSpeedBased::Sample(float stepTime) {
    Engine::Transform* followed = target.Get();
    if (followed == nullptr) return;
    glm::vec3 position = followed->position();
    // With weight 5, a move of 0.1 in a step of 0.02 gives 0.1 x 5 x 0.02 = 0.01, the curve's
    // input.
    delta = glm::distance(position, previousPosition) * weight * stepTime;
    previousPosition = position;
}

void CameraZoomSpeedBased::Update() {
    if (positionUpdateMethod == UpdateSettings::Update) Sample(Engine::Time::deltaTime());
}

void CameraZoomSpeedBased::FixedUpdate() {
    if (positionUpdateMethod == UpdateSettings::FixedUpdate) Sample(Engine::Time::fixedDeltaTime());
}

void CameraZoomSpeedBased::PostPipelineStageCallback(Engine::CameraRig::VirtualCameraBase& camera,
                                                     Engine::CameraRig::CameraStage stage,
                                                     Engine::CameraRig::CameraState&, float deltaTime) {
    if (stage != cameraStage) return;
    float t = std::clamp(dampingCurve.keys.empty() ? 0.0f : dampingCurve.Evaluate(delta), 0.0f, 1.0f);
    // The upper limit stops a long step from overshooting the goal; damping 1 with a step of 0.02
    // closes 2% of the gap.
    float k = std::clamp(damping * deltaTime, 0.0f, 1.0f);
    if (shouldChangeFov) {
        float goal =
            std::clamp(cameraScaler.Scale(minFov + (maxFov - minFov) * t), MIN_FOV_CONSTRAINT, MAX_FOV_CONSTRAINT);
        camera.fieldOfView += (goal - camera.fieldOfView) * k;
    }
    if (Engine::CameraRig::VirtualCamera* body = owner.Get(); shouldChangeOffset && body != nullptr) {
        glm::vec3 goal = minOffset + (maxOffset - minOffset) * t;
        body->body.followOffset += (goal - body->body.followOffset) * k;
    }
}

}  // namespace Level
