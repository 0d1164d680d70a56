#pragma once
// CameraBrain: sits on the rendering camera's object (or names it in
// outputCamera) and drives it from the virtual cameras. Each frame, after
// every LateUpdate (the camera rig's LateUpdate hook, before the canvases),
// every enabled brain makes one step (ManualUpdate), in the order enabled:
//   1. the live camera is chosen: the highest priority among the live
//      top-level cameras, the most recently activated winning a tie
//      (virtual_camera_base.hpp);
//   2. when it differs from the active one, it becomes active: with a blend
//      from the blend table (customBlends, else defaultBlend; camera_blend.hpp)
//      longer than 0, a blend starts from the view of that moment; else the
//      view cuts. The first camera of a brain always cuts. OnCameraActivated
//      is raised with the incoming and the outgoing camera (none for the
//      first or a destroyed one);
//   3. every live top-level camera makes its update for the step;
//   4. the blend advances and ends when its time is over;
//   5. the view (the blend's mix, else the active camera's state) is written
//      into the rendering camera: its object's pose and its field of view.
// Without a live camera the rendering camera keeps its last view.
//
// The step is the frame's game time (real time with ignoreTimeScale),
// unless the global time-step override is 0 or more: then every brain steps
// by that (0 freezes every virtual camera and blend). -1, the default, is
// the frame's time.
//
// A handler of OnCameraActivated or an extension may destroy cameras or the
// brain itself; the step then goes on without them, or ends.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/camera_rig/camera_blend.hpp"
#include "platform/camera_rig/camera_state.hpp"
#include "platform/camera_rig/component_lookup.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/util/destruction_watch.hpp"

namespace Engine::CameraRig {

class VirtualCameraBase;

class CameraBrain : public Behaviour {
public:
    static constexpr float TIME_STEP_OVERRIDE_NONE = -1.0f;

    CameraBlendDefinition defaultBlend;
    std::vector<CameraCustomBlend> customBlends;
    bool ignoreTimeScale = false;
    Ref<Camera> outputCamera;

    ~CameraBrain() override;

    static void SetGlobalTimeStepOverride(float seconds);
    static float GlobalTimeStepOverride();

    // outputCamera, else the camera on the brain's object.
    Camera* OutputCamera() const;
    VirtualCameraBase* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.has_value() && !blend_->IsComplete(); }
    // The running blend, or none.
    const CameraBlend* ActiveBlend() const { return IsBlending() ? &*blend_ : nullptr; }
    // The view last written.
    const CameraState& CurrentState() const { return state_; }
    // (incoming, outgoing)
    Event<VirtualCameraBase*, VirtualCameraBase*>& OnCameraActivated() { return activated_; }

    CameraBlendDefinition LookupBlend(const std::string& from, const std::string& to);
    float EffectiveDeltaTime() const;
    void ManualUpdate(float deltaTime);

    // The frame hook's work; Install adds the hook (Platform::Initialize).
    static void UpdateBrains();
    static void Install();

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(CameraBrain, (), (defaultBlend, customBlends, ignoreTimeScale, outputCamera), (), ())

private:
    void CollectTopLevelCameras();
    VirtualCameraBase* ChooseLiveCamera() const;
    void Activate(VirtualCameraBase* live, VirtualCameraBase* previous);

    Ref<VirtualCameraBase> active_;
    std::string activeName_;
    std::optional<CameraBlend> blend_;
    CameraState state_;
    bool hasView_ = false;
    // The live top-level cameras, collected again when the camera set or the
    // hierarchy changed since (the versions they had then).
    std::vector<Ref<VirtualCameraBase>> cameras_;
    std::uint64_t camerasAtVersion_ = 0;
    std::uint64_t camerasAtHierarchy_ = 0;
    bool camerasCollected_ = false;
    Event<VirtualCameraBase*, VirtualCameraBase*> activated_;
    DestructionWatch watch_;
    mutable ComponentLookup<Camera> ownCamera_;
};

}  // namespace Engine::CameraRig
