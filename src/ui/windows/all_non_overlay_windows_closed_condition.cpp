/*
 * Keeps a list of references to open non-overlay windows, seeded from the manager on construction
 * and then updated by its show and hide events. IsPassed counts the live references on demand,
 * while OnPassed is raised only from the hide handler.
 */
#include "ui/windows/all_non_overlay_windows_closed_condition.hpp"

#include <algorithm>

#include "ui/windows/base_window.hpp"

namespace UI {

AllNonOverlayWindowsClosedCondition::AllNonOverlayWindowsClosedCondition(WindowManagerGetter getter)
    : windowManagerGetter(std::move(getter)) {
    IWindowManager* manager = windowManagerGetter.Instance();
    // Without a manager nothing is tracked or followed, so IsPassed is true from the start.
    if (manager == nullptr) return;
    for (BaseWindow* window : manager->ActiveNonOverlayWindows()) windows.emplace_back(window);
    shown = manager->OnWindowShow().Subscribe([this](BaseWindow* window) { WindowManager_OnWindowShow(window); });
    hidden = manager->OnWindowHide().Subscribe([this](BaseWindow* window) { WindowManager_OnWindowHide(window); });
}

bool AllNonOverlayWindowsClosedCondition::IsPassed() const { return TrackedCount() == 0; }

// A window destroyed without a hide leaves a dead reference in the list, which is skipped here and
// erased by the next non-overlay hide.
int AllNonOverlayWindowsClosedCondition::TrackedCount() const {
    return static_cast<int>(
        std::count_if(windows.begin(), windows.end(), [](const auto& w) { return w.IsSet() && w; }));
}

void AllNonOverlayWindowsClosedCondition::Dispose() {
    shown.Reset();
    hidden.Reset();
}

void AllNonOverlayWindowsClosedCondition::WindowManager_OnWindowShow(BaseWindow* window) {
    if (window == nullptr || window->IsOverlay()) return;
    if (std::find(windows.begin(), windows.end(), Engine::Ref<BaseWindow>(window)) == windows.end())
        windows.emplace_back(window);
}

void AllNonOverlayWindowsClosedCondition::WindowManager_OnWindowHide(BaseWindow* window) {
    if (window == nullptr || window->IsOverlay()) return;
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [&](const Engine::Ref<BaseWindow>& w) { return !w || w.Get() == window; }),
                  windows.end());
    // Dead references went in the same erase, so they cannot hold this back.
    if (windows.empty()) onPassed.Raise(this);
}

}  // namespace UI
