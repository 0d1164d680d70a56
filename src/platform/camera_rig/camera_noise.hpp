#pragma once
// CameraNoise: shakes its camera's view at the Noise stage. The shake is a
// fixed function of the noise's own time (which runs with the camera's
// time step times frequencyGain), so a run repeats exactly: each axis is a
// sine of its own frequency and phase, scaled by the amplitudes (world
// units for the position, degrees for the rotation) times amplitudeGain.
// A gain of 0 leaves the view still.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/camera_rig/camera_extension.hpp"

namespace Engine::CameraRig {

class CameraNoise : public CameraExtension {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    glm::vec3 positionAmplitude{0.1f, 0.1f, 0.0f};
    glm::vec3 rotationAmplitude{0.5f, 0.5f, 0.2f};

    // The shake at noise time `time`, for a gain of 1.
    glm::vec3 PositionOffset(float time) const;
    glm::vec3 RotationOffset(float time) const;
    float NoiseTime() const { return time_; }

    void PostPipelineStageCallback(VirtualCameraBase& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) override;

    BOOST_DESCRIBE_CLASS(CameraNoise, (CameraExtension),
                         (amplitudeGain, frequencyGain, positionAmplitude, rotationAmplitude), (), ())

private:
    float time_ = 0;
};

}  // namespace Engine::CameraRig
