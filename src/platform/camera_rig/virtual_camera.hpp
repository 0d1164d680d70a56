#pragma once
// VirtualCamera: the plain virtual camera. Its update, in stages:
//   Body: with a follow target, the follow-offset body moves the camera
//         towards the target's point plus the offset (follow_offset_body.hpp);
//         without one the camera stays where its object is;
//   Aim: with a look-at target, the camera turns to look at its point (up
//        along world +y); without one it keeps its object's rotation;
//   the lens is read into the state and the camera's object takes the pose;
//   Noise, Finalize: extensions only (a CameraNoise shakes the state, not
//   the object, so the shake never accumulates).
// Moving the camera's object (ForceCameraPosition, SetPosition) moves the
// camera: the next update damps from there.
#include <boost/describe/class.hpp>

#include "platform/camera_rig/follow_offset_body.hpp"
#include "platform/camera_rig/virtual_camera_base.hpp"

namespace Engine::CameraRig {

class VirtualCamera : public VirtualCameraBase {
public:
    FollowOffsetBody body;

    FollowOffsetBody* FollowBody() {
        body.Bind(transform());
        return &body;
    }

    BOOST_DESCRIBE_CLASS(VirtualCamera, (VirtualCameraBase), (body), (), ())

protected:
    bool ComputeState(CameraState& state, float deltaTime, bool jump) override;

private:
    ComponentLookup<CameraTargetGroup> followGroup_;
    ComponentLookup<CameraTargetGroup> lookAtGroup_;
};

}  // namespace Engine::CameraRig
