#pragma once
// CameraTargetUnitComponent: keeps the point the game camera follows
// ("CameraPoint", a scene object made on first use of Target, then placed
// at once). Every frame of the update loop (not while it is locked, only
// while the component is enabled):
//   1. with a follow body, its damping becomes targetDamp when the unit's
//      body speed is at most unitVelocityToSlowDownCamera, else defaultDamp;
//   2. the point to follow is cameraPointOffset in the unit's space; with an
//      enemy near (the unit's OnAnyEnemyNear), the unit's own position when
//      it moves faster than 1, else its target unit's position;
//   3. the follow point takes its x and z clamped to the box (LeftDown ..
//      RightUp) and the component's own height.
// The follow body is the one of the game camera controller's main virtual
// camera, taken again whenever the main camera changes. ShiftCamera moves
// the follow point and forces the camera along (a teleport is not seen as a
// glide).
//
// Edge rules:
// - With an enemy near, a slow unit and no target unit (the target has just
//   died), the point to follow is the offset point.
// - Box corners authored the wrong way round (the left corner's x or y
//   above the right one's) would give a clamp whose low end lies above its
//   high end: each axis is ordered when the component is initialised, with
//   one warning.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/unit_component.hpp"
#include "units/update_registration.hpp"

namespace Engine::CameraRig {
class FollowOffsetBody;
class VirtualCamera;
}  // namespace Engine::CameraRig

namespace Units {

class BaseObject;
class BaseUnit;

class CameraTargetUnitComponent : public UnitComponent<BaseObject>, public Core::IUpdate {
public:
    glm::vec3 cameraPointOffset{0.0f};
    glm::vec3 defaultDamp{1.0f};
    glm::vec3 targetDamp{1.0f};
    float unitVelocityToSlowDownCamera = 1;
    glm::vec2 boxLeftPoint{0.0f};
    glm::vec2 boxRightPoint{0.0f};

    ~CameraTargetUnitComponent() override;

    // The follow point, made on first use.
    Engine::Transform* Target();

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Moves the follow point (and the camera) by (x, 0, y) of the delta.
    void ShiftCamera(const glm::vec2& xzDelta);

    glm::vec3 LeftUp() const;
    glm::vec3 LeftDown() const;
    glm::vec3 RightUp() const;
    glm::vec3 RightDown() const;
    bool IsEnemyNear() const { return isEnemyNear; }
    Engine::CameraRig::FollowOffsetBody* FollowBody() const;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(CameraTargetUnitComponent, (),
                         (cameraPointOffset, defaultDamp, targetDamp, unitVelocityToSlowDownCamera, boxLeftPoint,
                          boxRightPoint),
                         (), ())

private:
    void UpdatePoint();
    void TakeCamera(Engine::CameraRig::VirtualCamera* camera);
    void OrderBox();

    Engine::Ref<BaseObject> unit;
    Engine::Ref<Engine::CameraRig::VirtualCamera> camera_;
    bool isEnemyNear = false;
    bool isBoxOrdered = false;
    Engine::Ref<Engine::Transform> cameraPoint;
    Engine::Subscription enemyNear_;
    Engine::Subscription cameraChanged_;
    UpdateRegistration update_;
};

}  // namespace Units
