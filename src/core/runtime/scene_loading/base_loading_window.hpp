#pragma once
// BaseLoadingWindow<TInfo>: a window that covers a change of scene and
// judges when the loading is complete. It does not pause the game itself
// (the scene change holds its own lock) and it runs its own frame callback,
// so it goes on while the update loop is locked.
//
// Showing with an info holds touch input off, subscribes to the info's
// loading operation and shows the window; the loading time then counts up
// by the frame's delta time until it reaches minLoadingTime. The shown
// progress is the operation's progress times the share of the minimum time
// that has passed, so the bar cannot reach 100 % before minLoadingTime and a
// load that finishes early still shows the window for that long. Once the
// operation's progress is 1 and the minimum time has passed the window hides
// (and is destroyed), counts as complete and raises OnLevelLoadedCompletely.
// Hiding releases touch input and stops following the operation.
//
// The window holds touch input off under its own requester, apart from the
// window base's hold during its show and hide animations, so the end of the
// show animation does not open the gate while the scene loads.
#include <boost/describe/class.hpp>
#include <memory>

#include "core/input/touch_manager.hpp"
#include "core/model/loading_window_infos.hpp"
#include "core/scene_loading/loading_operation.hpp"
#include "platform/events/event.hpp"
#include "platform/time/time.hpp"
#include "ui/windows/base_window_with_info.hpp"

namespace Core {

template <class TInfo>
class BaseLoadingWindow : public UI::BaseWindowWithInfo<TInfo> {
    using Base = UI::BaseWindowWithInfo<TInfo>;

public:
    Engine::Event<> OnLevelLoadedCompletely;

    float MinLoadingTime() const { return minLoadingTime; }
    bool IsLoadingCompleted() const { return isLoadingCompleted; }
    float LoadingTime() const { return loadingTime; }

    bool ShouldDisableUpdate() const override { return false; }

    void ShowWithInfo(std::shared_ptr<TInfo> info) override {
        TouchManager::DisableInput(&touchRequester_);
        isLoadingCompleted = false;
        Recalculate();
        Follow(info ? info->loadingOperation : nullptr);
        const Engine::Ref<UI::BaseWindow> self(this);
        Base::ShowWithInfo(std::move(info));
        if (!self) return;
        loadingTime = 0;
        isInProgress = true;
    }

    void Hide(UI::BaseWindow::Callback onComplete = nullptr, bool shouldDestroy = true) override {
        TouchManager::EnableInput(&touchRequester_);
        Unfollow();
        Base::Hide(std::move(onComplete), shouldDestroy);
    }

    void Update() override {
        if (isInProgress) {
            loadingTime += Engine::Time::deltaTime();
            if (loadingTime >= minLoadingTime) {
                loadingTime = minLoadingTime;
                isInProgress = false;
            }
        }
        Recalculate();
    }

    void OnDestroy() override {
        Unfollow();
        TouchManager::EnableInput(&touchRequester_);
        Base::OnDestroy();
    }

    BOOST_DESCRIBE_CLASS(BaseLoadingWindow, (UI::BaseWindowWithInfo<TInfo>), (), (minLoadingTime), ())

protected:
    // The progress to show (0..1); nothing in the base.
    virtual void ShowProgress(float) {}

    float minLoadingTime = 2.0f;

private:
    void Recalculate() {
        if (isLoadingCompleted) return;
        if (loadingProgress >= 1.0f && loadingTime >= minLoadingTime) {
            const Engine::Ref<UI::BaseWindow> self(this);
            Hide(nullptr, true);
            if (!self) return;
            isLoadingCompleted = true;
            OnLevelLoadedCompletely.Raise();
            return;
        }
        const float share = minLoadingTime > 0 ? loadingTime / minLoadingTime : 1.0f;
        ShowProgress(loadingProgress * share);
    }

    void Follow(std::shared_ptr<LoadingOperation> operation) {
        Unfollow();
        operation_ = std::move(operation);
        if (!operation_) return;
        operation_->OnProgressChanged().Add(this, &BaseLoadingWindow::Operation_OnProgressChanged);
        operation_->OnCompleted().Add(this, &BaseLoadingWindow::Operation_OnCompleted);
    }
    void Unfollow() {
        if (!operation_) return;
        operation_->OnProgressChanged().Remove(this, &BaseLoadingWindow::Operation_OnProgressChanged);
        operation_->OnCompleted().Remove(this, &BaseLoadingWindow::Operation_OnCompleted);
        operation_.reset();
    }
    void Operation_OnProgressChanged(float value) {
        loadingProgress = value;
        Recalculate();
    }
    void Operation_OnCompleted() {
        loadingProgress = 1.0f;
        Recalculate();
    }

    float loadingProgress = 0;
    float loadingTime = 0;
    bool isInProgress = false;
    bool isLoadingCompleted = false;
    std::shared_ptr<LoadingOperation> operation_;
    const char touchRequester_ = 0;
};

}  // namespace Core
