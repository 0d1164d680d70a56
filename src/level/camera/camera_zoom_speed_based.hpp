#pragma once
// CameraZoomSpeedBased: an extension of a virtual camera that widens the
// view and moves the camera back as its Target moves faster.
//
// Sampling (only while Target is set): every frame (Update) or every physics
// step (FixedUpdate) as positionUpdateMethod says, never with None:
// delta = the distance Target moved since the last sample x weight x the
// step's time. SetTarget starts sampling from the new target's position.
//
// At each update of the camera, after the stage cameraStage:
//   t = dampingCurve(delta) clamped to 0..1, k = damping x the update's time
//   step clamped to 0..1;
//   with FOV in zoomSettings: the lens's field of view moves by k towards
//   cameraScaler.Scale(minFov + (maxFov - minFov) x t), kept within
//   MIN_FOV_CONSTRAINT..MAX_FOV_CONSTRAINT;
//   with Offset: the follow offset moves by k towards
//   minOffset + (maxOffset - minOffset) x t.
// Validate (run at Awake) takes the two flags from zoomSettings and keeps
// minFov within 1..maxFov.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

#include "level/model/camera_scaler.hpp"
#include "platform/camera_rig/camera_extension.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Engine::CameraRig {
class VirtualCamera;
}

namespace Level {

enum class UpdateSettings { None = 0, Update = 1, FixedUpdate = 2 };
BOOST_DESCRIBE_ENUM(UpdateSettings, None, Update, FixedUpdate)

enum class ZoomSettings { None = 0, FOV = 1, Offset = 2 };
BOOST_DESCRIBE_ENUM(ZoomSettings, None, FOV, Offset)

class CameraZoomSpeedBased : public Engine::CameraRig::CameraExtension {
public:
    static constexpr float MIN_FOV_CONSTRAINT = 1;
    static constexpr float MAX_FOV_CONSTRAINT = 178;

    float weight = 5;
    float damping = 1;
    Engine::AnimationCurve dampingCurve;
    UpdateSettings positionUpdateMethod = UpdateSettings::FixedUpdate;
    Engine::CameraRig::CameraStage cameraStage = Engine::CameraRig::CameraStage::Body;
    // Flags: FOV 1, Offset 2 (both 3).
    int zoomSettings = 3;
    CameraScaler cameraScaler;
    float minFov = 50;
    float maxFov = 100;
    glm::vec3 minOffset{0.0f};
    glm::vec3 maxOffset{0.0f};

    Engine::Transform* Target() const { return target.Get(); }
    void SetTarget(Engine::Transform* newTarget);
    float Delta() const { return delta; }
    bool ShouldChangeFov() const { return shouldChangeFov; }
    bool ShouldChangeOffset() const { return shouldChangeOffset; }
    void Validate();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void PostPipelineStageCallback(Engine::CameraRig::VirtualCameraBase& camera, Engine::CameraRig::CameraStage stage,
                                   Engine::CameraRig::CameraState& state, float deltaTime) override;

    BOOST_DESCRIBE_CLASS(CameraZoomSpeedBased, (Engine::CameraRig::CameraExtension),
                         (weight, damping, dampingCurve, positionUpdateMethod, cameraStage, zoomSettings, cameraScaler,
                          minFov, maxFov, minOffset, maxOffset),
                         (), ())

private:
    void Sample(float stepTime);

    Engine::Ref<Engine::CameraRig::VirtualCamera> owner;
    Engine::Ref<Engine::Transform> target;
    glm::vec3 previousPosition{0.0f};
    float delta = 0;
    bool shouldChangeFov = true;
    bool shouldChangeOffset = true;
};

}  // namespace Level
