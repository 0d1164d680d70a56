#pragma once
// GameCameraController: the level's view switcher between the main virtual
// camera and the others (show-target shots). Declared here with what the UI
// needs of it; the level runtime completes it and calls SetCurrentCameraMain
// when the view changes.
//
// The static events OnCameraChangedOnMain and OnCameraChangedOnAdditional
// tell of a change to the main camera and away from it. The callbacks of
// AddCameraChangedToMainCallback run once, when the view next returns to
// the main camera (after the event), and only while a single camera
// controller exists; without one the callback is dropped. Callers that may
// die before the view returns hold a guard of their own in the callback.
//
// The main virtual camera (currentMainVirtualCamera, held by reference: a
// destroyed one reads as none) is the rig the player's camera target feeds;
// SetMainVirtualCamera replaces it and raises the static OnMainCameraChanged
// with the new one (also none).
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/util/static_reset.hpp"

namespace Level {

class GameCameraController : public FyrnCommon::Singleton::Singleton<GameCameraController> {
public:
    static Engine::Event<>& OnCameraChangedOnMain() { return Events().main; }
    static Engine::Event<>& OnCameraChangedOnAdditional() { return Events().additional; }
    static Engine::Event<Engine::CameraRig::VirtualCamera*>& OnMainCameraChanged() { return Events().mainCamera; }
    static bool IsCameraInstanceExist() { return IsInstanceExist(); }
    static GameCameraController* CameraInstance() { return Instance(); }

    bool IsCurrentCameraMain() const { return isCurrentCameraMain; }
    Engine::CameraRig::VirtualCamera* CurrentMainVirtualCamera() const { return currentMainVirtualCamera.Get(); }
    void SetMainVirtualCamera(Engine::CameraRig::VirtualCamera* camera) {
        currentMainVirtualCamera = camera;
        OnMainCameraChanged().Raise(camera);
    }
    static void AddCameraChangedToMainCallback(std::function<void()> callback) {
        if (!callback || !SingleCameraController::IsInstanceExist()) return;
        Events().toMainCallbacks.push_back(std::move(callback));
    }

    void SetCurrentCameraMain(bool isMain) {
        if (isMain == isCurrentCameraMain) return;
        isCurrentCameraMain = isMain;
        if (!isMain) {
            OnCameraChangedOnAdditional().Raise();
            return;
        }
        OnCameraChangedOnMain().Raise();
        std::vector<std::function<void()>> callbacks;
        callbacks.swap(Events().toMainCallbacks);
        for (auto& callback : callbacks) callback();
    }

    Engine::Ref<Engine::CameraRig::VirtualCamera> currentMainVirtualCamera;

    BOOST_DESCRIBE_CLASS(GameCameraController, (), (currentMainVirtualCamera), (), ())

private:
    struct StaticEvents {
        Engine::Event<> main;
        Engine::Event<> additional;
        Engine::Event<Engine::CameraRig::VirtualCamera*> mainCamera;
        std::vector<std::function<void()>> toMainCallbacks;
    };
    static StaticEvents& Events() {
        static StaticEvents events;
        static const bool registered = Engine::StaticReset::Register([] {
            events.main.Clear();
            events.additional.Clear();
            events.mainCamera.Clear();
            events.toMainCallbacks.clear();
        });
        (void)registered;
        return events;
    }

    bool isCurrentCameraMain = true;
};

}  // namespace Level
