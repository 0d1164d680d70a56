#pragma once
// VirtualCameraBase: a camera the brain (camera_brain.hpp) may make live and
// blend between. It does not draw; its update computes a state (pose and
// field of view, camera_state.hpp) that the brain writes into the rendering
// camera.
//
// A camera counts for the brain while it is live: its component enabled and
// its object active (isActiveAndEnabled). Among live cameras the brain takes
// the highest priority, the most recently activated winning a tie; cameras
// under another camera's object (a blend list's children) are the parent's
// to play and never compete themselves.
//
// Name is the object's name (the blend table matches it). follow and lookAt
// are the targets; a target whose object holds a CameraTargetGroup stands
// for the group's point (camera_target_group.hpp). fieldOfView is the
// lens's vertical field of view in degrees.
//
// Previous state invalid: the next update places the camera on its goal at
// once, without damping. Set on every activation and by
// SetPreviousStateInvalid; a negative time step does the same.
//
// Extensions (camera_extension.hpp) on the camera's object are called after
// each stage of the update, in the order they were enabled. The camera keeps
// them by reference: one destroyed or disabled during an update is not
// called again, and one destroying the camera itself ends the update there.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/camera_rig/camera_stage.hpp"
#include "platform/camera_rig/camera_state.hpp"
#include "platform/camera_rig/component_lookup.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/destruction_watch.hpp"

namespace Engine::CameraRig {

class CameraExtension;
class CameraTargetGroup;

class VirtualCameraBase : public Behaviour {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float fieldOfView = 60.0f;

    VirtualCameraBase();
    ~VirtualCameraBase() override;

    const std::string& Name() const;
    bool IsLive() const { return isActiveAndEnabled(); }
    // The order of the last activation; a later activation is larger.
    std::uint64_t ActivationOrder() const { return activationOrder_; }
    // The camera on the nearest ancestor object, or none (a top-level camera).
    VirtualCameraBase* ParentCamera() const;

    const CameraState& State() const { return state_; }
    void SetPreviousStateInvalid() { previousStateInvalid_ = true; }
    bool IsPreviousStateValid() const { return !previousStateInvalid_; }

    // One update for `deltaTime` seconds (negative: a jump).
    void UpdateCameraState(float deltaTime);

    void AddExtension(CameraExtension* extension);
    void RemoveExtension(CameraExtension* extension);

    // The point a target stands for: its group's point, else its position.
    static glm::vec3 TargetPoint(const Transform& target);
    // The same, with the look-up of the target's group kept in `groups`.
    static glm::vec3 TargetPoint(const Transform& target, ComponentLookup<CameraTargetGroup>& groups);

    // Live cameras, in the order of activation.
    static const std::vector<VirtualCameraBase*>& LiveCameras();
    // Grows whenever a camera is made, enabled, disabled or destroyed: while
    // it and the hierarchy stay the same, so do LiveCameras and every live
    // camera's ParentCamera.
    static std::uint64_t CameraSetVersion();

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(VirtualCameraBase, (), (priority, follow, lookAt, fieldOfView), (), ())

protected:
    // Computes the state for the step; `jump` places the camera on its goal.
    // Calls the extensions (InvokeExtensions) after each stage, and returns
    // false when the camera was destroyed meanwhile.
    virtual bool ComputeState(CameraState& state, float deltaTime, bool jump) = 0;
    // False when an extension destroyed the camera. Inline: most cameras
    // have no extension, and each update asks four times.
    bool InvokeExtensions(CameraStage stage, CameraState& state, float deltaTime) {
        return extensions_.empty() || CallExtensions(stage, state, deltaTime);
    }
    // Whether InvokeExtensions would call any extension now.
    bool HasLiveExtension() const;
    // Previous-state-invalid of children (blend lists).
    virtual void OnActivated() {}

    DestructionWatch watch_;

private:
    bool CallExtensions(CameraStage stage, CameraState& state, float deltaTime);

    CameraState state_;
    bool previousStateInvalid_ = true;
    std::uint64_t activationOrder_ = 0;
    std::vector<Ref<CameraExtension>> extensions_;
};

}  // namespace Engine::CameraRig
