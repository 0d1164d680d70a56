/*
 * Steers the follow point and the camera damping for one unit. Initialize binds the unit, its
 * enemy signal and the current main camera, and keeps listening for camera changes. While enabled,
 * the component sits in the update loop, and each CustomUpdate runs UpdatePoint, which reads the
 * unit and writes the damping and the point. The point exists only once Target has been called;
 * until then only the damping is kept up to date.
 */
#include "units/camera_target_unit_component.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "level/camera/game_camera_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_object.hpp"

namespace Units {

CameraTargetUnitComponent::~CameraTargetUnitComponent() { update_.Remove(); }

Engine::Transform* CameraTargetUnitComponent::Target() {
    // A point that was destroyed reads as none too, so the next call makes a fresh one.
    if (!cameraPoint) {
        cameraPoint = Engine::GameObject::Create("CameraPoint")->transform();
        // Needs cameraPoint to be set already, since UpdatePoint moves only the stored point;
        // without this call the camera would see the point at its creation position until the next
        // update.
        UpdatePoint();
    }
    return cameraPoint.Get();
}

void CameraTargetUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    OrderBox();
    unit = model;
    // Dropped before the null check, so initialising with no unit also ends the subscription to
    // the former one.
    enemyNear_.Reset();
    if (model != nullptr) enemyNear_ = model->OnAnyEnemyNear.Subscribe([this](bool isNear) { isEnemyNear = isNear; });
    Level::GameCameraController* controller =
        Level::GameCameraController::IsCameraInstanceExist() ? Level::GameCameraController::CameraInstance() : nullptr;
    // The event below reports only later changes, so the camera that is current now has to be
    // fetched by hand.
    TakeCamera(controller != nullptr ? controller->CurrentMainVirtualCamera() : nullptr);
    cameraChanged_ = Level::GameCameraController::OnMainCameraChanged().Subscribe(
        [this](Engine::CameraRig::VirtualCamera* camera) { TakeCamera(camera); });
}

void CameraTargetUnitComponent::OrderBox() {
    // Runs once per component, so a repeated Initialize does not repeat the check or the warning.
    if (isBoxOrdered) return;
    isBoxOrdered = true;
    if (boxLeftPoint.x <= boxRightPoint.x && boxLeftPoint.y <= boxRightPoint.y) return;
    Engine::Log::Warning("CameraTargetUnitComponent of " + gameObject()->name() +
                         ": the box corners are the wrong way round; they are ordered");
    // Both results are computed before either corner is written, because each needs both old
    // values. Left (3, -1) and right (-2, 4) become (-2, -1) and (3, 4).
    glm::vec2 low = glm::min(boxLeftPoint, boxRightPoint);
    glm::vec2 high = glm::max(boxLeftPoint, boxRightPoint);
    boxLeftPoint = low;
    boxRightPoint = high;
}

void CameraTargetUnitComponent::TakeCamera(Engine::CameraRig::VirtualCamera* camera) { camera_ = camera; }

Engine::CameraRig::FollowOffsetBody* CameraTargetUnitComponent::FollowBody() const {
    Engine::CameraRig::VirtualCamera* camera = camera_.Get();
    return camera != nullptr ? camera->FollowBody() : nullptr;
}

void CameraTargetUnitComponent::OnEnable() { update_.Add(this); }
void CameraTargetUnitComponent::OnDisable() { update_.Remove(); }

void CameraTargetUnitComponent::OnDestroy() {
    update_.Remove();
    cameraChanged_.Reset();
    enemyNear_.Reset();
    if (Engine::Transform* point = cameraPoint.Get()) Engine::Destroy(point->gameObject());
    cameraPoint.Reset();
}

void CameraTargetUnitComponent::ShiftCamera(const glm::vec2& xzDelta) {
    glm::vec3 delta(xzDelta.x, 0.0f, xzDelta.y);
    // UpdatePoint sets the point afresh from the unit and the box, so the shift lasts only if the
    // unit and this component are moved by the same delta.
    if (Engine::Transform* point = cameraPoint.Get()) point->SetPosition(point->position() + delta);
    Engine::CameraRig::VirtualCamera* camera = camera_.Get();
    if (Engine::CameraRig::FollowOffsetBody* body = FollowBody(); body != nullptr && camera != nullptr)
        body->ForceCameraPosition(camera->transform()->position() + delta, camera->transform()->rotation());
}

// The y of a box corner is an offset along world z. The offsets are added without rotation, so the
// box stays aligned to the world axes however the unit turns.
glm::vec3 CameraTargetUnitComponent::LeftUp() const {
    return transform()->position() + glm::vec3(boxLeftPoint.x, 0.0f, boxRightPoint.y);
}
glm::vec3 CameraTargetUnitComponent::LeftDown() const {
    return transform()->position() + glm::vec3(boxLeftPoint.x, 0.0f, boxLeftPoint.y);
}
glm::vec3 CameraTargetUnitComponent::RightUp() const {
    return transform()->position() + glm::vec3(boxRightPoint.x, 0.0f, boxRightPoint.y);
}
glm::vec3 CameraTargetUnitComponent::RightDown() const {
    return transform()->position() + glm::vec3(boxRightPoint.x, 0.0f, boxLeftPoint.y);
}

void CameraTargetUnitComponent::CustomUpdate(float) { UpdatePoint(); }

void CameraTargetUnitComponent::UpdatePoint() {
    BaseObject* owner = unit.Get();
    if (owner == nullptr) return;
    Engine::Rigidbody* body = owner->MainRigidbody();
    // A unit without a rigidbody counts as standing still.
    float speed = body != nullptr ? glm::length(body->velocity()) : 0.0f;
    if (Engine::CameraRig::FollowOffsetBody* follow = FollowBody())
        follow->damping = speed <= unitVelocityToSlowDownCamera ? targetDamp : defaultDamp;
    Engine::Transform* point = cameraPoint.Get();
    if (point == nullptr) return;
    glm::vec3 follow = owner->Transform()->TransformPoint(cameraPointOffset);
    if (isEnemyNear) {
        if (speed > 1.0f)
            follow = owner->Position();
        else if (BaseObject* target = owner->TargetUnit())
            follow = target->Position();
    }
    // With the component at x 10 and a box from -2 to 3, the limits are 8 and 13, so a unit at x
    // 20 leaves the point at 13.
    glm::vec3 low = LeftDown();
    glm::vec3 high = RightUp();
    point->SetPosition(
        glm::vec3(std::clamp(follow.x, low.x, high.x), transform()->position().y, std::clamp(follow.z, low.z, high.z)));
}

}  // namespace Units
