#pragma once
// WindowManager: the one place where windows are opened and looked up, a
// scene singleton of every scene's UI.
//
// Creating a window of type T (both show operations): when a window of type
// T is open nothing happens (the result is none, nothing is raised and an
// info record given is dropped); when AllWindowsData has no template of
// type T an error naming T is logged and the result is none; otherwise the
// first such template is copied under windowTransform (its creation hook
// runs), hidden by a canvas group of alpha 0 while the hide-all-UI switch
// is on (unless it is a developer tabs window), followed (its OnShowed and
// OnHided), appended to the open windows and shown (Show, or ShowWithInfo
// with the record, a new empty one when none was given); then
// OnWindowStartShowing is raised and the window returned. A window with no
// show animations has raised OnWindowShowed before that.
//
// The window's end of show raises OnWindowShowed, then the instance's
// OnWindowShow. Its end of a hide with destroy forgets it (it leaves the
// open windows) and raises OnWindowHided, then OnWindowHide; the window's
// info record's onHided runs after these. Hide<T> hides the first open
// window of type T with destroy and forgets it at once, before its hide
// animation ran (a window that hides itself stays open until its hide
// ends); with none open it runs onComplete at once. HideAllActiveWindows
// hides every open window with destroy and empties the list.
//
// The rate-us rule: ShowRateUs shows the SDK's rate popup and the rate-us
// window once per install; "is_rate_us_showed" is written to the store
// (the integer 1) as soon as the request was made, and its presence, with
// any value, refuses later requests (callback(false) at once). The
// callback gets true when the rate-us window has hidden.
//
// The hide-all-UI switch (IsNeedDisableUi, a developer option) puts a
// canvas group of alpha 0 on every open window's object, and removes it
// when switched off (at the end of the frame); developer tabs windows stay
// visible. OnNeedDisableUiChanged reports a change.
//
// The debug window (builds with the developer tools): on the touch gate's
// debug request, when no debug window is open, the manager shows one and
// locks the update loop with "debug window" once the window exists (no
// template: nothing is locked, the error is logged); each hide of that
// window unlocks it.
//
// There is no back key: windows close themselves, by their own buttons.
//
// The static events outlive scenes; the instance events and every window
// subscription end with the manager (OnDestroied is raised then).
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/i_window_manager.hpp"
#include "ui/windows/base_window.hpp"

namespace UI {

class WindowManager : public FyrnCommon::Singleton::Singleton<WindowManager>, public IWindowManager {
public:
    using Callback = std::function<void()>;
    static constexpr const char* IS_RATE_US_SHOWED = "is_rate_us_showed";

    Engine::Ref<Engine::UI::RectTransform> canvasRectTransform;
    Engine::Ref<Engine::Transform> windowTransform;

    WindowManager();
    ~WindowManager() override;

    static Engine::Event<BaseWindow*>& OnWindowShowed();
    static Engine::Event<BaseWindow*>& OnWindowStartShowing();
    static Engine::Event<BaseWindow*>& OnWindowHided();
    static Engine::Event<bool>& OnNeedDisableUiChanged();

    Engine::Event<BaseWindow*>& OnWindowShow() override { return onWindowShow; }
    Engine::Event<BaseWindow*>& OnWindowHide() override { return onWindowHide; }
    Engine::Event<>& OnDestroied() override { return onDestroied; }

    Engine::UI::RectTransform* CanvasRectTransform() const { return canvasRectTransform.Get(); }
    const std::vector<Engine::Ref<BaseWindow>>& ActiveWindows() const { return activeWindows; }

    template <class T>
    void Hide(Callback onComplete = nullptr) {
        HideOfKind(WindowKind::Of<T>(), std::move(onComplete));
    }
    template <class T>
    T* GetActiveWindow() const {
        return static_cast<T*>(FindActive(WindowKind::Of<T>()));
    }
    template <class T>
    bool TryGetActiveWindow(T*& window) const {
        window = GetActiveWindow<T>();
        return window != nullptr;
    }
    template <class T>
    bool IsWindowActive() const {
        return GetActiveWindow<T>() != nullptr;
    }
    // Shows again the first open window of type T (one hidden without
    // destroy); raises no manager event itself.
    template <class T>
    void ShowHiddenWindow() {
        if (T* window = GetActiveWindow<T>()) window->Show();
    }

    std::vector<BaseWindow*> ActiveNonOverlayWindows() const override;
    int ActiveNonOverlayWindowsCount() const;
    bool IsAnyNonOverlayWindowActive() const;
    void HideAllActiveWindows();

    static bool IsRateUsShown();
    static void SetIsRateUsShown(bool value);
    void ShowRateUs(std::function<void(bool)> callback = nullptr);

    static bool IsNeedDisableUi();
    static void SetIsNeedDisableUi(bool value);

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(WindowManager, (), (canvasRectTransform, windowTransform), (), ())

protected:
    BaseWindow* ShowWindowOfKind(const WindowKind& kind, std::function<void(BaseWindow&)> show) override;

private:
    struct Followed;

    BaseWindow* CreateWindow(const WindowKind& kind);
    BaseWindow* FindActive(const WindowKind& kind) const;
    void HideOfKind(const WindowKind& kind, Callback onComplete);
    void Forget(BaseWindow* window);
    void Unfollow(BaseWindow* window);
    void Window_OnShowed(BaseWindow* window);
    void Window_OnHided(BaseWindow* window, bool shouldDestroy);
    void ApplyDisableUi(bool value);
    void TouchManager_OnDebug();

    std::vector<Engine::Ref<BaseWindow>> activeWindows;
    std::vector<std::unique_ptr<Followed>> followed;
    Engine::Event<BaseWindow*> onWindowShow;
    Engine::Event<BaseWindow*> onWindowHide;
    Engine::Event<> onDestroied;
    Engine::Subscription debugRequest;
    Engine::Subscription debugWindowHided;
};

}  // namespace UI
