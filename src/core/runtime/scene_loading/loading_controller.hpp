#pragma once
// LoadingController: makes the loading windows of scene changes (a scene
// singleton kept across scene loads, listed in the default-objects asset
// with its two window templates).
//
// ShowLoading(view, info, levelLoaded) makes a copy of the view's window
// template (the hint or the fade window) under the controller's own object
// and shows it with the info (an info of the wrong kind is passed as none),
// above every other window (canvas sorting order 10000). When the window
// judges the loading complete, IsLoadingCompleted turns true,
// OnLoadingCompleted is raised, then levelLoaded is called. A view type
// with no window is an error (std::out_of_range naming "loadingViewType");
// a missing template is logged as an error and ShowLoading returns false
// (no window, no callback).
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>

#include "core/model/loading_window_infos.hpp"
#include "core/runtime/scene_loading/loading_windows.hpp"
#include "core/scene_loading/loading_view_type.hpp"
#include "core/singleton/singleton.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Core {

class LoadingController : public FyrnCommon::Singleton::Singleton<LoadingController> {
public:
    static constexpr int LOADING_WINDOW_SORTING_ORDER = 10000;

    Engine::Event<> OnLoadingCompleted;

    bool IsLoadingCompleted() const { return isLoadingCompleted; }

    bool ShowLoading(LoadingViewType loadingViewType, std::shared_ptr<BaseLoadingWindowInfo> info,
                     std::function<void()> levelLoadedCallback);

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LoadingController, (), (), (), (hintLoadingWindowTemplate, fadeLoadingWindowTemplate))

private:
    template <class TWindow>
    TWindow* MakeWindow(const TWindow* original, const char* name);

    Engine::Ref<HintLoadingWindow> hintLoadingWindowTemplate;
    Engine::Ref<FadeLoadingWindow> fadeLoadingWindowTemplate;
    bool isLoadingCompleted = false;
    Engine::Subscription windowCompleted;
};

}  // namespace Core
