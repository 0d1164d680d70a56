/*
 * Turns a view type into a live loading window: it copies the matching template, subscribes to the
 * copy's completion and only then shows it. The switch leaves a guarded reference, the completion
 * event and a stored show call, so both windows share the steps after it. The subscription is a
 * member, so it outlasts ShowLoading and ends with the controller.
 */
#include "core/runtime/scene_loading/loading_controller.hpp"

#include <stdexcept>
#include <string>

#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"

namespace Core {

template <class TWindow>
TWindow* LoadingController::MakeWindow(const TWindow* original, const char* name) {
    if (original == nullptr) {
        Engine::Log::Error(std::string("LoadingController: no ") + name + " template; the loading window is not shown");
        return nullptr;
    }
    return Engine::Instantiate(original, transform(), false);
}

bool LoadingController::ShowLoading(LoadingViewType loadingViewType, std::shared_ptr<BaseLoadingWindowInfo> info,
                                    std::function<void()> levelLoadedCallback) {
    isLoadingCompleted = false;
    // A guarded reference, since a window that completes inside its own show may be destroyed
    // before the canvas step below.
    Engine::Ref<UI::BaseWindow> window;
    std::function<void()> show;
    Engine::Event<>* completed = nullptr;
    switch (loadingViewType) {
        case LoadingViewType::Hint: {
            HintLoadingWindow* hint = MakeWindow(hintLoadingWindowTemplate.Get(), "hint loading window");
            if (hint == nullptr) return false;
            window = Engine::Ref<UI::BaseWindow>(hint);
            completed = &hint->OnLevelLoadedCompletely;
            show = [hint, info = std::dynamic_pointer_cast<HintLoadingWindowInfo>(info)] { hint->ShowWithInfo(info); };
            break;
        }
        case LoadingViewType::Fade: {
            FadeLoadingWindow* fade = MakeWindow(fadeLoadingWindowTemplate.Get(), "fade loading window");
            if (fade == nullptr) return false;
            window = Engine::Ref<UI::BaseWindow>(fade);
            completed = &fade->OnLevelLoadedCompletely;
            show = [fade, info = std::dynamic_pointer_cast<FadeLoadingWindowInfo>(info)] { fade->ShowWithInfo(info); };
            break;
        }
        default:
            throw std::out_of_range("loadingViewType");
    }
    // Followed before the show: a window whose loading is complete at once
    // reports it inside the show.
    windowCompleted = completed->Subscribe([this, callback = std::move(levelLoadedCallback)] {
        // A listener of OnLoadingCompleted may destroy this controller, and OnDestroy resets the
        // subscription that holds the callback; self is therefore tested before callback is
        // touched.
        const Engine::Ref<LoadingController> self(this);
        isLoadingCompleted = true;
        OnLoadingCompleted.Raise();
        if (self && callback) callback();
    });
    show();
    if (UI::BaseWindow* w = window.Get())
        if (Engine::UI::Canvas* canvas = w->MainCanvas()) canvas->sortingOrder = LOADING_WINDOW_SORTING_ORDER;
    return true;
}

// The subscribed lambda captures this, so it must not outlive the controller.
void LoadingController::OnDestroy() { windowCompleted.Reset(); }

}  // namespace Core
