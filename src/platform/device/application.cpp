/*
 * Holds the application's pause, focus and quit flags in one static state and tells others when
 * they change. A setter returns early when nothing changes; otherwise it stores the flag, then
 * raises the event, and for a pause or a quit runs the ordered hooks last. A reset drops the
 * handlers and hooks and puts the flags back without raising anything.
 */
#include "platform/device/application.hpp"

#include <algorithm>
#include <vector>

#include "platform/util/ordered_hooks.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

struct ApplicationState {
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
    bool paused = false;
    bool focused = true;
    bool quit = false;
    OrderedHooks hooks[2];  // by Application::Hook
    // Not set back by a reset, so an id kept from before it cannot remove a newer hook.
    int nextHookId = 1;
    int restartRequests = 0;
    std::function<void()> restartHandler;
};

ApplicationState& State() {
    static ApplicationState state;
    static const bool registered = StaticReset::Register([] {
        state.pauseChanged.Clear();
        state.focusChanged.Clear();
        state.quitting.Clear();
        state.paused = false;
        state.focused = true;
        state.quit = false;
        for (OrderedHooks& hooks : state.hooks) hooks.Clear();
        state.restartRequests = 0;
        state.restartHandler = nullptr;
    });
    (void)registered;
    return state;
}

OrderedHooks& HooksOf(Application::Hook hook) { return State().hooks[static_cast<int>(hook)]; }

void RunHooks(Application::Hook hook) {
    HooksOf(hook).Run([](const std::function<void()>& callback) { callback(); });
}

}  // namespace

Event<bool>& Application::pauseChanged() { return State().pauseChanged; }
Event<bool>& Application::focusChanged() { return State().focusChanged; }
Event<>& Application::quitting() { return State().quitting; }

bool Application::isPaused() { return State().paused; }
bool Application::isFocused() { return State().focused; }
bool Application::isQuitting() { return State().quit; }

void Application::SetPaused(bool paused) {
    ApplicationState& state = State();
    if (state.paused == paused) return;
    // Stored before the event, so handlers that read isPaused see the new value.
    state.paused = paused;
    state.pauseChanged.Raise(paused);
    if (paused) RunHooks(Hook::AfterPause);
}

void Application::SetFocused(bool focused) {
    ApplicationState& state = State();
    if (state.focused == focused) return;
    state.focused = focused;
    state.focusChanged.Raise(focused);
}

void Application::Quit() {
    ApplicationState& state = State();
    if (state.quit) return;
    // Set first: a handler that calls Quit again returns at once instead of raising the event
    // anew.
    state.quit = true;
    state.quitting.Raise();
    RunHooks(Hook::AfterQuit);
}

void Application::Restart() {
    ApplicationState& state = State();
    ++state.restartRequests;
    // A copy is called, so a handler that replaces or clears the stored one does not destroy the
    // function that is running.
    std::function<void()> handler = state.restartHandler;
    if (handler) handler();
}

int Application::restartRequestCount() { return State().restartRequests; }

void Application::SetRestartHandler(std::function<void()> handler) { State().restartHandler = std::move(handler); }

int Application::AddHook(Hook hook, int order, std::function<void()> callback) {
    int id = State().nextHookId++;
    HooksOf(hook).Add(id, order, std::move(callback));
    return id;
}

// Both hook lists draw their ids from one counter, so the id alone finds the hook.
void Application::RemoveHook(int id) {
    for (OrderedHooks& hooks : State().hooks) hooks.Remove(id);
}

}  // namespace Engine
