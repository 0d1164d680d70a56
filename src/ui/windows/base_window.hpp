#pragma once
// BaseWindow: a screen that opens over the scene, a scene object with its
// own canvas, made from its template by the window manager on each show and
// as a rule destroyed when it has hidden.
//
// Show, in order: holds touch input off with the window as requester
// (isNeedDisableTouchOnShow), locks the game's update loop with the window
// as requester (ShouldDisableUpdate), activates the window's object (a
// template stored inactive runs its creation hook now), plays the show
// sound through the injected sound manager (none without one) and plays the
// show animations; when they end (at once, inside Show, when there are
// none) it releases its touch hold (always) and calls WindowShowed, which
// runs the pending showed callbacks once and raises OnShowed.
//
// Hide(onComplete, shouldDestroy), in order: the window no longer counts as
// shown, the tweens whose target is the window are killed, the update lock
// is released at once, touch is held off (isNeedDisableTouchOnHide), then,
// after delayForHide seconds of game time (a delayed call with the window
// as target; it waits while the time scale is 0), the hide animations play
// and OnHideStarted is called. When they end (inside that step when there
// are none, before OnHideStarted) the touch hold is released (always),
// onComplete runs, WindowHided raises OnHided, a show sound still playing
// is stopped, and with shouldDestroy the object is destroyed at the end of
// the frame. A window hidden without destroy stays alive and can show
// again.
//
// The show and hide animation lists are built on first use from
// `animations`, keeping those active and enabled at that moment with a
// show (hide) time above 0, and kept for the window's life.
//
// The creation hook (Awake) injects the window from the scene's container
// (Construct takes the sound manager) and, with shouldUseTabletCanvasScaler
// and a canvas scaler on the window's object, adapts that scaler to tablet
// screens. The destruction hook kills the window's tweens and releases its
// update lock and its touch hold: a window destroyed before its show or
// hide completed would otherwise hold touch input off for good.
//
// Every callback and handler the window calls may hide or destroy it; the
// window does nothing more once it is gone.
#include <boost/describe/class.hpp>
#include <functional>
#include <optional>
#include <vector>

#include "core/sound/sound_key.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/model/currency_bar_status.hpp"
#include "ui/model/tablet_canvas_scaler.hpp"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace FyrnCommon::SoundManager {
class SoundManager;
class AudioSourceWrapper;
}  // namespace FyrnCommon::SoundManager

namespace UI {

class BaseAnimation;

class BaseWindow : public Engine::Behaviour, public Engine::DI::IInjectable {
public:
    using SoundKey = FYRNCommon::SoundManager::SoundKey;
    using SoundManager = FyrnCommon::SoundManager::SoundManager;
    using Callback = std::function<void()>;

    Engine::Event<BaseWindow*> OnShowed;
    Engine::Event<BaseWindow*, bool> OnHided;

    // Queries.
    bool IsOverlay() const { return isOverlay; }
    Engine::UI::Canvas* MainCanvas() const;
    int SortingOrder() const;
    bool IsShowed() const { return isShowed; }
    const std::vector<Engine::Ref<BaseAnimation>>& ShowAnimations();
    const std::vector<Engine::Ref<BaseAnimation>>& HideAnimations();

    // Virtual operations, in slot order.
    virtual UI::CurrencyBarStatus CurrencyBarStatus() const { return currencyBarStatus; }
    virtual SoundKey ShowSoundKey() const { return showSoundKey; }
    virtual bool ShouldDisableUpdate() const = 0;
    void Awake() override;
    void OnDestroy() override;
    virtual void Show();
    virtual void Hide(Callback onComplete = nullptr, bool shouldDestroy = true);
    virtual void WindowShowed();
    virtual void OnHideStarted() {}
    virtual void WindowHided(bool shouldDestroy);

    // The dependency-injection entry.
    void Construct(SoundManager* soundManager);
    void Inject(const Engine::DI::DiContainer& container) override;

    // Runs once at the end of the show, or at once when the show has ended.
    void AddShowedCallback(Callback callback);
    void ChangeShowSound(SoundKey soundKey) { showSoundKey = std::move(soundKey); }
    // WindowHided(true), then the object is destroyed at once, without a
    // hide animation.
    void Destroy();

    BOOST_DESCRIBE_CLASS(BaseWindow, (), (), (),
                         (mainCanvas, mainRectTransform, animations, isNeedDisableTouchOnShow, isNeedDisableTouchOnHide,
                          isOverlay, currencyBarStatus, delayForHide, showSoundKey, shouldUseTabletCanvasScaler))

protected:
    BaseWindow() = default;

    // The injected sound manager; none without one (or once it is gone).
    SoundManager* WindowSoundManager() const { return soundManager.Get(); }

    Engine::Ref<Engine::UI::Canvas> mainCanvas;
    Engine::Ref<Engine::UI::RectTransform> mainRectTransform;
    std::vector<Engine::Ref<BaseAnimation>> animations;
    bool isNeedDisableTouchOnShow = true;
    bool isNeedDisableTouchOnHide = true;
    bool isOverlay = false;
    UI::CurrencyBarStatus currencyBarStatus = UI::CurrencyBarStatus::None;
    float delayForHide = 0;
    SoundKey showSoundKey;
    bool shouldUseTabletCanvasScaler = true;

private:
    void PlayHide(Callback onComplete, bool shouldDestroy);
    void HideCompleted(Callback onComplete, bool shouldDestroy);
    std::vector<Engine::Ref<BaseAnimation>> BuildList(bool show) const;

    std::optional<std::vector<Engine::Ref<BaseAnimation>>> showAnimations;
    std::optional<std::vector<Engine::Ref<BaseAnimation>>> hideAnimations;
    Engine::Ref<FyrnCommon::SoundManager::AudioSourceWrapper> showSound;
    Engine::Ref<SoundManager> soundManager;
    bool isShowed = false;
    std::vector<Callback> showedCallbacks;
    std::optional<TabletCanvasScaler> tabletCanvasScaler;
};

}  // namespace UI
