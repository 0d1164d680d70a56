#pragma once
// CameraSequenceSettings: an authored chain of cameras (a blend-list camera
// that plays its children one after another) and how long the last one
// stays after it is reached (CameraSequenceController).
#include <boost/describe/class.hpp>

#include "platform/camera_rig/blend_list_camera.hpp"
#include "platform/object/object.hpp"

namespace Level {

struct CameraSequenceSettings {
    Engine::Ref<Engine::CameraRig::BlendListCamera> camerasList;
    float delayForDisableAfterEnd = 0;
};
BOOST_DESCRIBE_STRUCT(CameraSequenceSettings, (), (camerasList, delayForDisableAfterEnd))

}  // namespace Level
