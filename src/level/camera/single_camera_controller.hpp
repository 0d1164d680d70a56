#pragma once
// SingleCameraController: the camera controller of a scene (a scene
// singleton): its main virtual camera, its rendering camera and the camera
// of world-space UI, and the camera operations code without a concrete
// controller uses. The game level's controller is GameCameraController
// (game_camera_controller.hpp), the map's its own; both derive from
// BaseCameraController<T> (base_camera_controller.hpp).
//
// MainCamera is the authored camera, else the engine's main camera
// (platform/render/camera.hpp), else none; WorldUiCamera the authored one,
// else MainCamera.
//
// This class is also the controller of a scene without a concrete one (the
// singleton made on demand), so its operations have plain forms: no blend,
// no show (ShowTarget runs its callbacks at once), a shake only as a state:
// StartShake and EndShake around one, IsShakeWorking true between them.
// AddShakeEndedCallback adds a callback to the one-shot callbacks that the
// end of the next shake to end runs, once each, in the order added; with no
// shake working it waits for one (a shake that never starts, as a base
// shake on a camera without a noise component, runs none). Callers that
// may die before the shake ends hold a guard of their own in the callback.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"

namespace Level {

class SingleCameraController : public FyrnCommon::Singleton::Singleton<SingleCameraController> {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::CameraRig::VirtualCamera> mainVirtualCamera;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Camera> worldUiCamera;

    Engine::Camera* MainCamera() const { return mainCamera ? mainCamera.Get() : Engine::Camera::main(); }
    Engine::Camera* WorldUiCamera() const { return worldUiCamera ? worldUiCamera.Get() : MainCamera(); }

    virtual bool IsShakeWorking() const { return isShakeWorking; }
    virtual bool IsBlending() const { return false; }
    virtual void TryInterruptCurrentShowTarget() {}
    virtual void ShowTarget(Engine::Transform* target, float holdTime, Callback startShowCallback,
                            Callback shownCallback, Callback callback);
    virtual void ShakeCurrentCamera(float shakeTime, float shakeAmplitude, float delay);
    virtual void AddShakeEndedCallback(Callback callback);

    void StartShake() { isShakeWorking = true; }
    void EndShake();

    BOOST_DESCRIBE_CLASS(SingleCameraController, (), (mainVirtualCamera, mainCamera, worldUiCamera), (), ())

protected:
    void SetShakeWorking(bool working) { isShakeWorking = working; }
    // Takes the queued shake-ended callbacks and runs them once.
    void RunShakeEndedCallbacks();

private:
    bool isShakeWorking = false;
    std::vector<Callback> shakeEndedCallbacks;
};

}  // namespace Level
