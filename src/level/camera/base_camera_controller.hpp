#pragma once
// BaseCameraController<T>: what the concrete camera controllers T share.
//
// CameraInstance is the scene's camera controller when it is a T, else none
// (asking makes the scene singleton when there is none, as
// SingleCameraController::Instance does); the answer is kept until that
// object is destroyed. IsCameraInstanceExist never makes one: a T is known
// once it woke or was asked for.
//
// Fade: SetCameraFade(isOn, callback) tweens the overlay image of the main
// virtual camera (its CameraOverlayImage) from 0 to 1 (on) or 1 to 0 (off)
// over cameraFadeTime, linked to the controller, then calls back. Turning
// off first sets the alpha to 1 and hides the full-screen blackout
// (core/visual/blackout.hpp); a fade on shows the blackout when it ends. An
// alpha already at its goal calls back at once, and so does a camera
// without an overlay.
//
// Base shake: ShakeCurrentCamera(shakeTime, shakeAmplitude, delay) starts,
// after `delay` seconds of game time that pause with the update lock (at
// once when delay is not above 0), a shake of the main virtual camera's
// CameraNoise: a running base shake's timer is dropped, the gain becomes
// shakeAmplitude and IsShakeWorking true; after shakeTime seconds of real
// time (not paused) the gain returns to 0, IsShakeWorking becomes false and
// the shake-ended callbacks run once. Without a noise on the main camera
// nothing happens and no callback runs. When the controller is destroyed,
// callbacks still waiting for the end of a shake run then.
#include <cmath>
#include <memory>
#include <utility>

#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/visual/blackout.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "platform/camera_rig/camera_noise.hpp"
#include "platform/camera_rig/camera_overlay_image.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/value_tween.hpp"

namespace Level {

template <class T>
class BaseCameraController : public SingleCameraController {
public:
    float cameraFadeTime = 1;

    static T* CameraInstance() {
        Engine::Ref<T>& cached = Cached();
        if (!cached) {
            if (auto* typed = dynamic_cast<T*>(SingleCameraController::Instance())) cached = typed;
        }
        return cached.Get();
    }
    static bool IsCameraInstanceExist() { return static_cast<bool>(Cached()); }

    void Construct(Core::PausedDelayedCallsManager* delayedCalls) { pausedDelayedCallsManager = delayedCalls; }

    bool IsShakeWorking() const override { return SingleCameraController::IsShakeWorking(); }
    bool IsBlending() const override { return isBlending; }

    void ShakeCurrentCamera(float shakeTime, float shakeAmplitude, float delay) override {
        if (delay > 0) {
            auto start = [this, shakeTime, shakeAmplitude] { StartBaseShake(shakeTime, shakeAmplitude); };
            Engine::TweenPtr call = pausedDelayedCallsManager != nullptr
                                        ? pausedDelayedCallsManager->DelayedCall(delay, start, false)
                                        : Engine::Tweens::DelayedCall(delay, start, false);
            if (call) call->SetLink(this->gameObject());
            return;
        }
        StartBaseShake(shakeTime, shakeAmplitude);
    }

    void SetCameraFade(bool isOn, Callback callback) {
        Engine::CameraRig::CameraOverlayImage* overlay = Overlay();
        if (!isOn) {
            if (overlay != nullptr) overlay->SetAlpha(1);
            Core::Blackout::Hide();
        }
        float goal = isOn ? 1.0f : 0.0f;
        if (overlay == nullptr || std::abs(overlay->Alpha() - goal) < 1e-4f) {
            if (callback) callback();
            return;
        }
        Engine::Ref<Engine::CameraRig::CameraOverlayImage> kept(overlay);
        auto tween = Engine::TweenTo<float>([kept] { return kept ? kept->Alpha() : 0.0f; },
                                            [kept](const float& alpha) {
                                                if (kept) kept->SetAlpha(alpha);
                                            },
                                            goal, cameraFadeTime);
        tween->ChangeStartValue(isOn ? 0.0f : 1.0f);
        tween->SetLink(this->gameObject());
        tween->OnComplete([isOn, callback = std::move(callback)] {
            if (isOn) Core::Blackout::Show();
            if (callback) callback();
        });
    }

    BOOST_DESCRIBE_CLASS(BaseCameraController, (SingleCameraController), (cameraFadeTime), (), ())

protected:
    void Awake() override { Cached() = static_cast<T*>(this); }
    void OnDestroy() override {
        if (shakeTween) shakeTween->Kill();
        shakeTween.reset();
        RunShakeEndedCallbacks();
    }

    // The overlay image the fade drives, of the main virtual camera.
    virtual Engine::CameraRig::CameraOverlayImage* Overlay() const {
        Engine::CameraRig::VirtualCamera* camera = mainVirtualCamera.Get();
        return camera != nullptr ? camera->gameObject()->template GetComponent<Engine::CameraRig::CameraOverlayImage>()
                                 : nullptr;
    }

    Core::PausedDelayedCallsManager* pausedDelayedCallsManager = nullptr;
    bool isBlending = false;

private:
    static Engine::Ref<T>& Cached() {
        static Engine::Ref<T> cached;
        static const bool registered = Engine::StaticReset::Register([] { cached.Reset(); });
        (void)registered;
        return cached;
    }

    Engine::CameraRig::CameraNoise* ShakeComponent() {
        if (!currentShakeComponent) {
            if (Engine::CameraRig::VirtualCamera* camera = mainVirtualCamera.Get())
                currentShakeComponent = camera->gameObject()->template GetComponent<Engine::CameraRig::CameraNoise>();
        }
        return currentShakeComponent.Get();
    }

    void StartBaseShake(float shakeTime, float shakeAmplitude) {
        if (shakeTween) shakeTween->Kill();
        shakeTween.reset();
        Engine::CameraRig::CameraNoise* noise = ShakeComponent();
        if (noise == nullptr) return;
        SetShakeWorking(true);
        noise->amplitudeGain = shakeAmplitude;
        shakeTween = Engine::Tweens::DelayedCall(
            shakeTime,
            [this] {
                if (Engine::CameraRig::CameraNoise* shaking = currentShakeComponent.Get()) shaking->amplitudeGain = 0;
                SetShakeWorking(false);
                shakeTween.reset();
                RunShakeEndedCallbacks();
            },
            true);
        shakeTween->SetLink(this->gameObject());
    }

    Engine::TweenPtr shakeTween;
    Engine::Ref<Engine::CameraRig::CameraNoise> currentShakeComponent;
};

}  // namespace Level
