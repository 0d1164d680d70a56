#pragma once
// The boot scene's splash: a logo, a progress bar and a percentage over the
// first real scene, which loads additively behind it.
//
// SplashScreenController (a component of the boot scene) makes a copy of
// the template "SplashScreen/SplashScreen" under its own object when it
// wakes.
//
// SplashScreen, when it starts: 60 frames per second; the tablet adaptation
// of its canvas scaler when asked; IsLoaded = false and the bar at 0; the
// first run on the device is told by the absence of "is_first_loading" in
// the key-value store; after delayBeforeLoad seconds loading starts; with a
// system language whose name contains "Chi" and a Chinese logo set, the logo
// shows it at its own size.
//
// Loading starts the hide and the tutorial-event routines; then, once the
// SDK is ready (isNeedLoadSceneAfterNuvoKit) or at once, it raises
// OnNuvoKitFetched and loads the first scene (LoadFirstSceneController)
// additively; when that load is done the first scene becomes the active one
// and touch input is held off by the splash. Meanwhile the bar runs from 0
// to 96 % over minLoadTime seconds (never further).
//
// On a first run, "start_loading" of "tutorial_name" is reported once the
// SDK is ready. The hide routine waits for the scene, the bar's end and the
// SDK; then, on a first run, "finish_loading" is reported and 0 is stored
// under "is_first_loading" (straight in the store); OnSplashEndLoading is
// raised; the canvas group fades to 0 over 0.5 s (OnSplashStartHide as the
// fade starts); when it ends the event system's object (when set) is
// destroyed, IsLoaded = true, the canvas is deactivated, OnGameSceneLoad is
// raised, the touch hold is released and the SDK is told the application
// has loaded.
//
// The SDK counts as ready once the
// start-up settings' time-out has passed since the splash started (one
// warning), so an offline device does not stay on the splash for good.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>

#include "core/scene_loading/splash_screen_events.hpp"
#include "platform/async/task.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/scene/async_operation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"
#include "ui/model/tablet_canvas_scaler.hpp"

namespace Core {

class SplashScreen : public Engine::Behaviour, public SplashScreenEvents {
public:
    static constexpr const char* HIDE_CANVAS_TWEEN_ID = "hide_canvas";
    static constexpr const char* TUTORIAL_NAME = "tutorial_name";
    static constexpr const char* START_LOADING = "start_loading";
    static constexpr const char* FINISH_LOADING = "finish_loading";
    static constexpr const char* IS_FIRST_LOADING = "is_first_loading";
    static constexpr float MAX_VISUAL_PROGRESS = 0.96f;
    static constexpr float HIDE_DURATION = 0.5f;

    void Start() override;
    void OnDestroy() override;

    // The bar's fill; the percentage (rounded, halves to even) with "%".
    void SetVisualProgress(float progressAmount);

    BOOST_DESCRIBE_CLASS(SplashScreen, (), (),
                         (delayBeforeLoad, minLoadTime, canvas, group, progressImage, progressText, eventSystem,
                          isNeedLoadSceneAfterNuvoKit, logoImage, chinaLogoSprite, shouldUseTableCanvasScaler,
                          canvasScaler),
                         ())

protected:
    float delayBeforeLoad = 1.0f;
    float minLoadTime = 2.0f;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::UI::Image> progressImage;
    Engine::Ref<Engine::UI::Text> progressText;
    Engine::Ref<Engine::UI::EventSystem> eventSystem;
    bool isNeedLoadSceneAfterNuvoKit = false;
    Engine::Ref<Engine::UI::Image> logoImage;
    Engine::Ref<Engine::Sprite> chinaLogoSprite;
    bool shouldUseTableCanvasScaler = false;
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;

private:
    void StartLoading();
    void LoadFirstScene();
    void Hide();
    void Hidden();
    // The SDK reports itself initialised, or the time-out has passed.
    bool IsSdkReady();
    Engine::Task<void> WaitForSdkThenLoad();
    Engine::Task<void> LoadRoutine();
    Engine::Task<void> TutorialEventRoutine();
    Engine::Task<void> HideRoutine();

    bool scenesLoaded = false;
    bool isEnded = false;
    std::shared_ptr<Engine::AsyncOperation> async;
    bool isFirstLoading = false;
    std::optional<UI::TabletCanvasScaler> tabletCanvasScaler;
    double startedAt = 0;
    bool timeoutWarned = false;
    bool holdsTouch = false;
};

class SplashScreenController : public Engine::Behaviour {
public:
    static constexpr const char* SPLASH_SCREEN_PATH = "SplashScreen/SplashScreen";

    void Awake() override;

    BOOST_DESCRIBE_CLASS(SplashScreenController, (), (), (), ())
};

}  // namespace Core
