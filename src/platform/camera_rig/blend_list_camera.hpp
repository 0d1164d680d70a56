#pragma once
// BlendListCamera: a virtual camera that plays its child cameras (cameras
// on objects under its own) one after another. instructions lists them in
// order, each with the blend into it (the first one's is not used) and its
// hold: the seconds it stays live, counted from when it became live and at
// least as long as its blend-in. The last one stays live.
//
// Each activation starts again from the first child. Its update steps the
// live child (and the outgoing one while a blend runs) and mixes their
// states; LiveChild is the child now live, IsBlending whether a blend
// between children runs. An instruction whose camera is gone (destroyed,
// not set) is skipped. Extensions of the list camera itself are called at
// the Finalize stage only.
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "platform/camera_rig/camera_blend.hpp"
#include "platform/camera_rig/virtual_camera_base.hpp"

namespace Engine::CameraRig {

struct BlendListInstruction {
    Ref<VirtualCameraBase> camera;
    CameraBlendDefinition blend;
    float hold = 0;
};
BOOST_DESCRIBE_STRUCT(BlendListInstruction, (), (camera, blend, hold))

class BlendListCamera : public VirtualCameraBase {
public:
    std::vector<BlendListInstruction> instructions;

    VirtualCameraBase* LiveChild() const;
    bool IsBlending() const { return blend_.has_value() && !blend_->IsComplete(); }
    // The children in the order of the instructions (those set and alive).
    std::vector<VirtualCameraBase*> ChildCameras() const;

    BOOST_DESCRIBE_CLASS(BlendListCamera, (VirtualCameraBase), (instructions), (), ())

protected:
    bool ComputeState(CameraState& state, float deltaTime, bool jump) override;
    void OnActivated() override;

private:
    // The next instruction with a camera after `index`, or -1.
    int NextInstruction(int index) const;

    int current_ = -1;
    float timeAtCurrent_ = 0;
    std::optional<CameraBlend> blend_;
};

}  // namespace Engine::CameraRig
