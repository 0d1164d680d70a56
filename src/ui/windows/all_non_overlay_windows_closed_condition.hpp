#pragma once
// AllNonOverlayWindowsClosedCondition: passes when no ordinary (non-overlay)
// window is open. Made with the window manager getter, it tracks the open
// non-overlay windows of the current manager and follows the manager's
// OnWindowShow and OnWindowHide: a shown window joins the tracked ones
// (once), a hidden one leaves them, and when none is left OnPassed is
// raised. Overlays are ignored. A caller tests IsPassed first and follows
// OnPassed only when it is false. A tracked window destroyed without a hide
// (with its scene) no longer counts. Dispose (and destruction) stop
// following the manager; a manager gone before that is no fault.
#include <vector>

#include "core/conditions/condition.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/windows/window_manager_getter.hpp"

namespace UI {

class BaseWindow;

class AllNonOverlayWindowsClosedCondition : public FYRNCommon::Conditions::ICondition {
public:
    explicit AllNonOverlayWindowsClosedCondition(WindowManagerGetter windowManagerGetter);
    AllNonOverlayWindowsClosedCondition(const AllNonOverlayWindowsClosedCondition&) = delete;
    AllNonOverlayWindowsClosedCondition& operator=(const AllNonOverlayWindowsClosedCondition&) = delete;

    Engine::Event<FYRNCommon::Conditions::ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override;
    void Dispose() override;

    int TrackedCount() const;

private:
    void WindowManager_OnWindowShow(BaseWindow* window);
    void WindowManager_OnWindowHide(BaseWindow* window);

    WindowManagerGetter windowManagerGetter;
    std::vector<Engine::Ref<BaseWindow>> windows;
    Engine::Event<FYRNCommon::Conditions::ICondition*> onPassed;
    Engine::Subscription shown;
    Engine::Subscription hidden;
};

}  // namespace UI
