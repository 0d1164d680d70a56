/*
 * Adds a repeatable sine shake to the state in the Noise stage callback: noise time advances
 * first, then the offsets for that time are scaled by the gain and applied in the camera's own
 * axes.
 */
#include "platform/camera_rig/camera_noise.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace Engine::CameraRig {
namespace {

constexpr float kTwoPi = 6.283185307f;

// Incommensurate frequencies (Hz) and phases, so the axes never line up.
glm::vec3 Wave(float time, const glm::vec3& frequency, const glm::vec3& phase) {
    return {std::sin(kTwoPi * frequency.x * time + phase.x), std::sin(kTwoPi * frequency.y * time + phase.y),
            std::sin(kTwoPi * frequency.z * time + phase.z)};
}

}  // namespace

glm::vec3 CameraNoise::PositionOffset(float time) const {
    return positionAmplitude * Wave(time, {1.7f, 2.3f, 1.1f}, {0.0f, 1.3f, 2.1f});
}

glm::vec3 CameraNoise::RotationOffset(float time) const {
    return rotationAmplitude * Wave(time, {2.9f, 1.9f, 0.7f}, {0.4f, 2.6f, 1.0f});
}

void CameraNoise::PostPipelineStageCallback(VirtualCameraBase&, CameraStage stage, CameraState& state,
                                            float deltaTime) {
    if (stage != CameraStage::Noise) return;
    // Time runs on even at zero amplitude, so turning the gain up later joins the wave where it
    // would have been.
    time_ += deltaTime * frequencyGain;
    if (amplitudeGain == 0.0f) return;
    // The position goes first because it needs the rotation from before the shake.
    state.position += state.rotation * (PositionOffset(time_) * amplitudeGain);
    state.rotation = state.rotation * glm::quat(glm::radians(RotationOffset(time_) * amplitudeGain));
}

}  // namespace Engine::CameraRig
