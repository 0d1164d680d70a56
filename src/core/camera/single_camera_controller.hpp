#pragma once
// SingleCameraController: the level's camera controller (a scene
// singleton). Declared here with what the application core needs of it,
// its main camera; the level runtime completes it (shakes, targets).
//
// MainCamera is the authored camera, else the engine's main camera
// (platform/render/camera.hpp), else none.
#include <boost/describe/class.hpp>

#include "core/singleton/singleton.hpp"
#include "platform/render/camera.hpp"

namespace Level {

class SingleCameraController : public FyrnCommon::Singleton::Singleton<SingleCameraController> {
public:
    Engine::Ref<Engine::Camera> mainCamera;

    Engine::Camera* MainCamera() const { return mainCamera ? mainCamera.Get() : Engine::Camera::main(); }

    BOOST_DESCRIBE_CLASS(SingleCameraController, (), (mainCamera), (), ())
};

}  // namespace Level
