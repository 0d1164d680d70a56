/*
 * Runs the splash as coroutines that poll once per frame and meet through member flags. Start
 * schedules StartLoading; from there the bar's tween sets isEnded and LoadRoutine sets
 * scenesLoaded, while HideRoutine waits for both and for the SDK, then calls Hide, which leads to
 * Hidden. Events are raised in the middle of these steps and a listener may destroy the splash, so
 * a method that uses its members afterwards holds a Ref to itself and tests it first.
 */
#include "core/runtime/scene_loading/splash_screen.hpp"

#include <cmath>
#include <string>

#include "core/input/touch_manager.hpp"
#include "core/scene_loading/load_first_scene_controller.hpp"
#include "core/scene_loading/start_up_settings.hpp"
#include "persistence/api/api_service.hpp"
#include "platform/device/system_info.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/value_tween.hpp"

namespace Core {
namespace {

constexpr int kTargetFrameRate = 60;

Persistence::ApiService* Api() { return Persistence::ApiService::Instance(); }

}  // namespace

void SplashScreen::Start() {
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    // Taken before the delay, so delayBeforeLoad counts towards the SDK time-out: with a delay of
    // 1 s and a time-out of 10 s, the routines wait at most about 9 s.
    startedAt = Engine::Time::unscaledTimeAsDouble();
    if (shouldUseTableCanvasScaler && canvasScaler) {
        tabletCanvasScaler.emplace(canvasScaler.Get());
        tabletCanvasScaler->Initialize();
    }
    SetIsLoaded(false);
    SetVisualProgress(0);
    // Only the key's presence counts, since the value stored is 0. Hide writes it, so a run that
    // ends before Hide is followed by another first run.
    isFirstLoading = !Engine::DevicePrefs::HasKey(IS_FIRST_LOADING);
    Engine::SequencePtr delay = Engine::NewSequence();
    delay->AppendInterval(delayBeforeLoad).OnComplete([this] { StartLoading(); });
    // The target is what lets KillTarget in OnDestroy find this sequence, whose callback captures
    // this.
    delay->SetTarget(this);
    delay->SetLink(gameObject());
    if (chinaLogoSprite && logoImage && Engine::SystemInfo::systemLanguage().find("Chi") != std::string::npos) {
        logoImage->sprite = chinaLogoSprite;
        logoImage->SetNativeSize();
    }
}

void SplashScreen::OnDestroy() {
    Engine::Tweens::KillTarget(this);
    // Covers a splash destroyed after LoadRoutine took the hold but before Hidden released it;
    // otherwise the hold would outlive its owner.
    if (holdsTouch) TouchManager::EnableInput(this);
    holdsTouch = false;
}

void SplashScreen::SetVisualProgress(float progressAmount) {
    if (progressImage) progressImage->SetFillAmount(progressAmount);
    if (progressText) {
        // nearbyint does the rounding, halves to even in the default mode, and lround then only
        // converts: 0.125 gives 12.5 and shows 12%, where lround alone would give 13%.
        const long percent = std::lround(std::nearbyint(static_cast<double>(progressAmount) * 100.0));
        progressText->SetText(std::to_string(percent) + "%");
    }
}

bool SplashScreen::IsSdkReady() {
    if (Persistence::ApiService* api = Api(); api != nullptr && api->IsInitialized()) return true;
    const double timeout = StartUpSettings::SdkInitializationTimeout();
    // A time-out of zero or less means no time-out: the answer stays false until the SDK reports
    // itself initialised.
    if (timeout <= 0 || Engine::Time::unscaledTimeAsDouble() - startedAt < timeout) return false;
    if (!timeoutWarned) {
        timeoutWarned = true;
        Engine::Log::Warning("SplashScreen: the SDK did not report itself initialised within " +
                             std::to_string(static_cast<int>(timeout)) + " s; the splash goes on without it");
    }
    return true;
}

void SplashScreen::StartLoading() {
    AddRoutine(HideRoutine().State());
    AddRoutine(TutorialEventRoutine().State());
    if (isNeedLoadSceneAfterNuvoKit) {
        AddRoutine(WaitForSdkThenLoad().State());
    } else {
        LoadFirstScene();
    }
    Engine::ValueTweenPtr<float> progress =
        Engine::TweenTo<float>([] { return 0.0f; }, [this](const float& value) { SetVisualProgress(value); },
                               MAX_VISUAL_PROGRESS, minLoadTime);
    progress->ChangeStartValue(0.0f);
    progress->SetId(HIDE_CANVAS_TWEEN_ID);
    progress->SetTarget(this);
    progress->SetLink(gameObject());
    // The bar alone sets isEnded, so even a scene that loads at once leaves the splash up until
    // the bar has finished its run.
    progress->OnComplete([this] { isEnded = true; });
}

void SplashScreen::LoadFirstScene() {
    const Engine::Ref<SplashScreen> self(this);
    OnNuvoKitFetched().Raise();
    if (!self) return;
    Engine::Log::Info("SplashScreen: loading the first scene (build index " +
                      std::to_string(LoadFirstSceneController::FirstSceneIndex()) + ")");
    // Additive loading keeps the boot scene, and the splash in it, alive. The operation must be
    // stored before LoadRoutine is added, because the routine copies it from the member.
    async = Engine::SceneManager::LoadSceneAsync(LoadFirstSceneController::FirstSceneIndex(),
                                                 Engine::LoadSceneMode::Additive);
    AddRoutine(LoadRoutine().State());
}

Engine::Task<void> SplashScreen::WaitForSdkThenLoad() {
    while (!IsSdkReady()) co_await Engine::NextFrame();
    LoadFirstScene();
}

Engine::Task<void> SplashScreen::LoadRoutine() {
    // This copy lives in the coroutine's frame and keeps the operation alive for the raw pointer
    // below, whatever happens to the member.
    const std::shared_ptr<Engine::AsyncOperation> load = async;
    // The lambda takes the operation by address: a shared_ptr captured in a
    // co_await expression is released twice by this compiler.
    const Engine::AsyncOperation* operation = load.get();
    co_await Engine::WaitUntil([operation] { return operation->isDone(); });
    // Set on failure too; otherwise HideRoutine would wait forever and the splash would never
    // leave.
    scenesLoaded = true;
    if (load->failed()) {
        Engine::Log::Error("SplashScreen: the first scene could not be loaded: " + load->error());
    } else {
        Engine::SceneManager::SetActiveScene(
            Engine::SceneManager::GetSceneByBuildIndex(LoadFirstSceneController::FirstSceneIndex()));
    }
    // Nothing suspends between setting scenesLoaded and this hold, so HideRoutine cannot reach
    // Hidden, which releases the hold, before it is taken.
    TouchManager::DisableInput(this);
    holdsTouch = true;
}

Engine::Task<void> SplashScreen::TutorialEventRoutine() {
    while (!IsSdkReady()) co_await Engine::NextFrame();
    if (Persistence::ApiService* api = Api(); isFirstLoading && api != nullptr)
        api->TrackTutorialStep(TUTORIAL_NAME, START_LOADING);
}

// The SDK is checked here as well because, without isNeedLoadSceneAfterNuvoKit, the scene may be
// loaded long before the SDK is ready.
Engine::Task<void> SplashScreen::HideRoutine() {
    while (!(scenesLoaded && isEnded && IsSdkReady())) co_await Engine::NextFrame();
    Hide();
}

void SplashScreen::Hide() {
    const Engine::Ref<SplashScreen> self(this);
    if (isFirstLoading) {
        if (Persistence::ApiService* api = Api()) api->TrackTutorialStep(TUTORIAL_NAME, FINISH_LOADING);
        // Stored before the event below, so the first run is recorded even if a listener destroys
        // the splash.
        Engine::DevicePrefs::SetInt(IS_FIRST_LOADING, 0);
    }
    Engine::Log::Info("SplashScreen: loading done; the splash hides");
    OnSplashEndLoading().Raise();
    if (!self) return;
    // With no group there is nothing to fade, so both ends of the fade run at once, in the same
    // order.
    if (!group) {
        OnSplashStartHide().Raise();
        if (self) Hidden();
        return;
    }
    Engine::ValueTweenPtr<float> fade = Engine::TweenFade(*group, 0.0f, HIDE_DURATION);
    fade->SetLink(gameObject());
    fade->OnStart([] { OnSplashStartHide().Raise(); });
    fade->OnComplete([this] { Hidden(); });
}

void SplashScreen::Hidden() {
    const Engine::Ref<SplashScreen> self(this);
    if (eventSystem) Engine::Destroy(eventSystem->gameObject());
    Engine::Log::Info("SplashScreen: hidden");
    // Set before OnGameSceneLoad is raised, so that its listeners already find the splash marked
    // as loaded.
    SetIsLoaded(true);
    if (canvas) canvas->gameObject()->SetActive(false);
    OnGameSceneLoad().Raise();
    // When a listener has destroyed the splash, releasing the touch hold is left to OnDestroy.
    if (!self) return;
    TouchManager::EnableInput(this);
    holdsTouch = false;
    if (Persistence::ApiService* api = Api()) api->TrackAppLoaded();
}

void SplashScreenController::Awake() {
    Engine::GameObject* splash = Engine::Resources::LoadTemplate(SPLASH_SCREEN_PATH);
    if (splash == nullptr) {
        Engine::Log::Error(std::string("SplashScreenController: no template ") + SPLASH_SCREEN_PATH);
        return;
    }
    Engine::Instantiate(splash, transform(), false);
}

}  // namespace Core
