#pragma once
// SingleCameraController: the level's camera controller (a scene
// singleton). Declared here with what the application core and the UI need
// of it, its main camera and its shake state; the level runtime completes
// it (targets, the shake itself).
//
// MainCamera is the authored camera, else the engine's main camera
// (platform/render/camera.hpp), else none.
//
// Shakes: the level runtime calls StartShake and EndShake around a shake;
// IsShakeWorking is true between them. AddShakeEndedCallback queues a
// callback for the end of the current shake, run once, in the order added;
// with no shake working it is called at once. Callers that may die before
// the shake ends hold a guard of their own in the callback.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/render/camera.hpp"

namespace Level {

class SingleCameraController : public FyrnCommon::Singleton::Singleton<SingleCameraController> {
public:
    Engine::Ref<Engine::Camera> mainCamera;

    Engine::Camera* MainCamera() const { return mainCamera ? mainCamera.Get() : Engine::Camera::main(); }

    bool IsShakeWorking() const { return isShakeWorking; }
    void AddShakeEndedCallback(std::function<void()> callback) {
        if (!callback) return;
        if (!isShakeWorking) {
            callback();
            return;
        }
        shakeEndedCallbacks.push_back(std::move(callback));
    }
    void StartShake() { isShakeWorking = true; }
    void EndShake() {
        isShakeWorking = false;
        std::vector<std::function<void()>> callbacks;
        callbacks.swap(shakeEndedCallbacks);
        for (auto& callback : callbacks) callback();
    }

    BOOST_DESCRIBE_CLASS(SingleCameraController, (), (mainCamera), (), ())

private:
    bool isShakeWorking = false;
    std::vector<std::function<void()>> shakeEndedCallbacks;
};

}  // namespace Level
