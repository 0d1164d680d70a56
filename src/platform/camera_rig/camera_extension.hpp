#pragma once
// CameraExtension: a component beside a virtual camera (on the same object)
// that takes part in the camera's update: while the extension is enabled,
// the camera calls PostPipelineStageCallback after each stage of its update
// (camera_stage.hpp) with the state so far and the update's time step. An
// extension changes the camera's settings (its lens, its body) or the state
// it is given; the lens is read into the state after the Aim stage.
#include <boost/describe/class.hpp>

#include "platform/camera_rig/camera_stage.hpp"
#include "platform/camera_rig/camera_state.hpp"
#include "platform/object/behaviour.hpp"

namespace Engine::CameraRig {

class VirtualCameraBase;

class CameraExtension : public Behaviour {
public:
    // The camera of this object, or none.
    VirtualCameraBase* VirtualCamera() const;

    virtual void PostPipelineStageCallback(VirtualCameraBase& camera, CameraStage stage, CameraState& state,
                                           float deltaTime) = 0;

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(CameraExtension, (), (), (), ())
};

}  // namespace Engine::CameraRig
