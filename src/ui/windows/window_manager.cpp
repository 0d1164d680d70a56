/*
 * Opens windows from templates, tracks the open ones and passes their show and hide events on to
 * static and instance listeners. Two lists carry the state: activeWindows answers lookups, while
 * followed holds the subscriptions and may keep a window longer, until its hide has ended. Calls
 * into windows and events can run code that destroys the window or the manager, so many methods
 * hold references to both and test them before going on. The hide-all-UI switch is static and is
 * read again for each new window.
 */
#include "ui/windows/window_manager.hpp"

#include <algorithm>

#include "core/input/touch_manager.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/update/update_manager.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/model/vocabulary/base_window_info.hpp"
#include "ui/windows/all_windows_data.hpp"
#include "ui/windows/debug_windows.hpp"
#include "ui/windows/rate_us_window.hpp"

namespace UI {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// The requester of the debug window's update lock.
constexpr char kDebugWindowLock[] = "debug window";

// One event per type E, made on first use. The static initializer of registered runs once, so the
// clearing hook is registered a single time however often the event is fetched.
template <class E>
E& StaticEvent() {
    static E event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

struct ShowedEvent {};
struct StartShowingEvent {};
struct HidedEvent {};

// The three window events share one C++ type, so the tag is what gives each its own static
// instance.
template <class Tag>
Engine::Event<BaseWindow*>& WindowEvent() {
    static Engine::Event<BaseWindow*> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

bool& NeedDisableUi() {
    static bool value = false;
    static const bool registered = Engine::StaticReset::Register([] { value = false; });
    (void)registered;
    return value;
}

bool IsTabsDebugWindow(const BaseWindow& window) {
    return dynamic_cast<const Windows::TabsDebugWindow*>(&window) != nullptr;
}

}  // namespace

// A window the manager follows, with the canvas group it added to hide it.
struct WindowManager::Followed {
    // Destroying an entry drops both subscriptions, which ends the manager's interest in the
    // window. hidingGroup stays empty unless the manager itself added a group.
    Engine::Ref<BaseWindow> window;
    Engine::Subscription showed;
    Engine::Subscription hided;
    Engine::Ref<Engine::UI::CanvasGroup> hidingGroup;
};

// Defined here because followed holds unique_ptr<Followed>, and destroying that needs the complete
// type, which the header only declares.
WindowManager::WindowManager() = default;
WindowManager::~WindowManager() = default;

Engine::Event<BaseWindow*>& WindowManager::OnWindowShowed() { return WindowEvent<ShowedEvent>(); }
Engine::Event<BaseWindow*>& WindowManager::OnWindowStartShowing() { return WindowEvent<StartShowingEvent>(); }
Engine::Event<BaseWindow*>& WindowManager::OnWindowHided() { return WindowEvent<HidedEvent>(); }
Engine::Event<bool>& WindowManager::OnNeedDisableUiChanged() { return StaticEvent<Engine::Event<bool>>(); }

void WindowManager::Awake() {
#if HF_DEVELOPER_TOOLS
    debugRequest = Core::TouchManager::OnDebug().Subscribe([this] { TouchManager_OnDebug(); });
#endif
}

void WindowManager::OnDestroy() {
    debugRequest.Reset();
    // Releases the update lock if the debug window is still open, since its hide handler is
    // dropped just below. This must come before activeWindows is cleared, or IsWindowActive would
    // find nothing and the lock would stay.
    if (debugWindowHided.IsActive() && IsWindowActive<Windows::DebugWindow>() && Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::Instance()->UnlockUpdate(kDebugWindowLock);
    debugWindowHided.Reset();
    followed.clear();
    activeWindows.clear();
    onDestroied.Raise();
}

// Searches in opening order and skips references whose window has gone.
BaseWindow* WindowManager::FindActive(const WindowKind& kind) const {
    for (const Engine::Ref<BaseWindow>& window : activeWindows)
        if (BaseWindow* w = window.Get(); w != nullptr && kind.matches(*w)) return w;
    return nullptr;
}

BaseWindow* WindowManager::CreateWindow(const WindowKind& kind) {
    // Null means either that such a window is already open or that no template exists;
    // ShowWindowOfKind treats both alike.
    if (FindActive(kind) != nullptr) return nullptr;
    const AllWindowsData* data = AllWindowsData::Instance();
    BaseWindow* original = data != nullptr ? data->FindTemplate(kind.matches) : nullptr;
    if (original == nullptr) {
        CustomDebug::LogError("No window template of " + kind.Name() + " was found in AllWindowsData");
        return nullptr;
    }
    const Engine::Ref<WindowManager> self(this);
    const Engine::Ref<BaseWindow> window(Engine::Instantiate(original, windowTransform.Get(), false));
    // Instantiating runs the new window's own code, which may destroy the manager or the window,
    // so both are tested before any member is used.
    if (!self || !window) return nullptr;
    auto entry = std::make_unique<Followed>();
    entry->window = window;
    if (NeedDisableUi() && !IsTabsDebugWindow(*window)) {
        entry->hidingGroup = window->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
        entry->hidingGroup->alpha = 0;
    }
    BaseWindow* w = window.Get();
    // Subscribed before the window is shown, because a window without show animations raises
    // OnShowed during the Show call itself.
    entry->showed = w->OnShowed.Subscribe([this](BaseWindow* shown) { Window_OnShowed(shown); });
    entry->hided = w->OnHided.Subscribe([this](BaseWindow* hidden, bool destroy) { Window_OnHided(hidden, destroy); });
    followed.push_back(std::move(entry));
    activeWindows.push_back(window);
    return w;
}

BaseWindow* WindowManager::ShowWindowOfKind(const WindowKind& kind, std::function<void(BaseWindow&)> show) {
    const Engine::Ref<BaseWindow> window(CreateWindow(kind));
    if (!window) return nullptr;
    if (show)
        show(*window);
    else
        window->Show();
    // The show call may already have destroyed the window; then no start event is raised and the
    // caller gets null.
    if (!window) return nullptr;
    OnWindowStartShowing().Raise(window.Get());
    return window.Get();
}

// Also sweeps out references to windows that no longer exist, so passing null still cleans the
// list.
void WindowManager::Forget(BaseWindow* window) {
    activeWindows.erase(std::remove_if(activeWindows.begin(), activeWindows.end(),
                                       [&](const Engine::Ref<BaseWindow>& w) { return !w || w.Get() == window; }),
                        activeWindows.end());
}

void WindowManager::Unfollow(BaseWindow* window) {
    followed.erase(std::remove_if(followed.begin(), followed.end(),
                                  [&](const std::unique_ptr<Followed>& f) { return f->window.Get() == window; }),
                   followed.end());
}

void WindowManager::Window_OnShowed(BaseWindow* window) {
    const Engine::Ref<WindowManager> self(this);
    const Engine::Ref<BaseWindow> shown(window);
    OnWindowShowed().Raise(window);
    if (self && shown) onWindowShow.Raise(window);
}

void WindowManager::Window_OnHided(BaseWindow* window, bool shouldDestroy) {
    // A window hidden without destroy stays in both lists, so ShowHiddenWindow can find it and its
    // later events still arrive.
    if (!shouldDestroy) return;
    const Engine::Ref<WindowManager> self(this);
    const Engine::Ref<BaseWindow> hidden(window);
    // Both lists are updated before the events, so a listener that opens the same kind of window
    // is not refused because of the one just hidden.
    Unfollow(window);
    Forget(window);
    OnWindowHided().Raise(window);
    if (self && hidden) onWindowHide.Raise(window);
}

void WindowManager::HideOfKind(const WindowKind& kind, Callback onComplete) {
    const Engine::Ref<BaseWindow> window(FindActive(kind));
    if (!window) {
        if (onComplete) onComplete();
        return;
    }
    const Engine::Ref<WindowManager> self(this);
    window->Hide(std::move(onComplete), true);
    // Only activeWindows is changed here. The followed entry remains until the hide ends, so
    // Window_OnHided still raises the hide events, and meanwhile a new window of this kind can be
    // opened.
    if (self) Forget(window.Get());
}

std::vector<BaseWindow*> WindowManager::ActiveNonOverlayWindows() const {
    std::vector<BaseWindow*> windows;
    for (const Engine::Ref<BaseWindow>& window : activeWindows)
        if (BaseWindow* w = window.Get(); w != nullptr && !w->IsOverlay()) windows.push_back(w);
    return windows;
}

int WindowManager::ActiveNonOverlayWindowsCount() const { return static_cast<int>(ActiveNonOverlayWindows().size()); }

bool WindowManager::IsAnyNonOverlayWindowActive() const { return ActiveNonOverlayWindowsCount() > 0; }

void WindowManager::HideAllActiveWindows() {
    const Engine::Ref<WindowManager> self(this);
    // Works on a copy, since a hide that ends at once erases from activeWindows during the loop.
    const std::vector<Engine::Ref<BaseWindow>> open = activeWindows;
    for (const Engine::Ref<BaseWindow>& window : open) {
        if (BaseWindow* w = window.Get()) w->Hide(nullptr, true);
        if (!self) return;
    }
    activeWindows.clear();
}

bool WindowManager::IsRateUsShown() { return Persistence::CustomPrefs::HasKey(IS_RATE_US_SHOWED); }

// False deletes the key instead of writing 0, because IsRateUsShown tests only for its presence.
void WindowManager::SetIsRateUsShown(bool value) {
    if (value)
        Persistence::CustomPrefs::SetInt(IS_RATE_US_SHOWED, 1);
    else
        Persistence::CustomPrefs::DeleteKey(IS_RATE_US_SHOWED);
}

void WindowManager::ShowRateUs(std::function<void(bool)> callback) {
    if (IsRateUsShown()) {
        if (callback) callback(false);
        return;
    }
    if (Persistence::ApiService* api = Persistence::ApiService::Instance()) api->ShowRateUsPopup();
    auto info = std::make_shared<BaseWindowInfo>();
    // The callback is captured by value, as the window hides long after ShowRateUs has returned.
    info->onHided = [callback](BaseWindow*, bool) {
        if (callback) callback(true);
    };
    ShowWindowWithInfo<RateUsWindow, BaseWindowInfo>(info);
    SetIsRateUsShown(true);
}

bool WindowManager::IsNeedDisableUi() { return NeedDisableUi(); }

void WindowManager::SetIsNeedDisableUi(bool value) {
    if (NeedDisableUi() == value) return;
    // Without a manager only the switch is stored, and CreateWindow applies it to windows opened
    // later. Listeners are told last, when the groups and the switch already agree.
    if (IsInstanceExist()) Instance()->ApplyDisableUi(value);
    NeedDisableUi() = value;
    OnNeedDisableUiChanged().Raise(value);
}

void WindowManager::ApplyDisableUi(bool value) {
    for (const std::unique_ptr<Followed>& entry : followed) {
        BaseWindow* window = entry->window.Get();
        if (window == nullptr || IsTabsDebugWindow(*window)) continue;
        // Skips a window that HideOfKind has forgotten but that is still playing its hide
        // animation.
        if (std::find(activeWindows.begin(), activeWindows.end(), entry->window) == activeWindows.end()) continue;
        // Testing hidingGroup prevents a second group on a window created while the switch was on,
        // and limits removal to groups the manager added.
        if (value && !entry->hidingGroup) {
            entry->hidingGroup = window->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
            entry->hidingGroup->alpha = 0;
        } else if (!value && entry->hidingGroup) {
            Engine::Destroy(entry->hidingGroup.Get());
            // Cleared at once although the destroy takes effect later, so switching on again
            // within the frame does not rely on a group about to vanish.
            entry->hidingGroup = nullptr;
        }
    }
}

void WindowManager::TouchManager_OnDebug() {
    if (IsWindowActive<Windows::DebugWindow>()) return;
    Windows::DebugWindow* window = ShowWindow<Windows::DebugWindow>();
    if (window == nullptr) return;  // no window: nothing to hold the game for
    Core::UpdateManager::Instance()->LockUpdate(kDebugWindowLock);
    // Assigning replaces the subscription to any earlier debug window. The handler captures
    // nothing and reaches the update manager through its singleton, so it does not depend on this
    // object.
    debugWindowHided = window->OnHided.Subscribe([](BaseWindow*, bool) {
        if (Core::UpdateManager::IsInstanceExist()) Core::UpdateManager::Instance()->UnlockUpdate(kDebugWindowLock);
    });
}

}  // namespace UI
