#pragma once
// CameraStage: the steps of a virtual camera's update, in order. After each
// one the camera's extensions are called with the stage and the time step
// (camera_extension.hpp).
//   Body: the position follows the follow target (follow_offset_body.hpp);
//   Aim: the rotation turns to the look-at target;
//   Noise: the shake is added (camera_noise.hpp);
//   Finalize: the state is complete, before the brain reads it.
#include <boost/describe/enum.hpp>

namespace Engine::CameraRig {

enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };
BOOST_DESCRIBE_ENUM(CameraStage, Body, Aim, Noise, Finalize)

}  // namespace Engine::CameraRig
