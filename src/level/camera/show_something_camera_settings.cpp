/*
 * Shows something through the first means that is set: a dedicated virtual camera, else a
 * transform handed to the scene's camera controller, else nothing but the callback.
 */
#include "level/model/show_something_camera_settings.hpp"

#include <utility>

#include "level/camera/game_camera_controller.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "platform/tween/tween.hpp"

namespace Level {

void ShowSomethingCameraSettings::TryShowCamera(Engine::GameObject* linkedObject,
                                                std::function<void()> callback) const {
    if (Engine::CameraRig::VirtualCamera* camera = virtualCamera.Get()) {
        camera->priority = SHOW_CAMERA_PRIORITY;
        camera->gameObject()->SetActive(true);
        Engine::Ref<Engine::CameraRig::VirtualCamera> kept(camera);
        Engine::Ref<Engine::GameObject> linked(linkedObject);
        // Remembers whether an object was given at all, since a null Ref later could mean either
        // none given or one destroyed meanwhile.
        bool hasLinked = linkedObject != nullptr;
        Engine::TweenPtr call = Engine::Tweens::DelayedCall(
            delayForReturnCamera,
            [kept, linked, hasLinked, callback = std::move(callback)]() mutable {
                if (Engine::CameraRig::VirtualCamera* shown = kept.Get()) {
                    shown->priority = 0;
                    shown->gameObject()->SetActive(false);
                }
                // The camera is already switched off by now, so a destroyed linked object drops
                // only the callback.
                if (hasLinked && !linked) return;
                GameCameraController::AddCameraChangedCallback(std::move(callback));
            },
            false);
        call->SetLink(camera->gameObject());
        return;
    }
    if (Engine::Transform* pointer = pointerTransform.Get()) {
        // The callback goes in as shownCallback, so with a delay of 3 GameCameraController runs it
        // before the 3 s hold, not after.
        SingleCameraController::Instance()->ShowTarget(pointer, delayForReturnCamera, nullptr, std::move(callback),
                                                       nullptr);
        return;
    }
    if (callback) callback();
}

}  // namespace Level
