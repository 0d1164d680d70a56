#include "platform/device/application.hpp"

#include <algorithm>
#include <vector>

#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

struct HookEntry {
    int id;
    Application::Hook hook;
    int order;
    std::function<void()> callback;
};

struct ApplicationState {
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
    bool paused = false;
    bool focused = true;
    bool quit = false;
    std::vector<HookEntry> hooks;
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
        state.hooks.clear();
        state.restartRequests = 0;
        state.restartHandler = nullptr;
    });
    (void)registered;
    return state;
}

void RunHooks(Application::Hook hook) {
    std::vector<HookEntry> snapshot = State().hooks;
    for (const HookEntry& entry : snapshot)
        if (entry.hook == hook) entry.callback();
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
    state.quit = true;
    state.quitting.Raise();
    RunHooks(Hook::AfterQuit);
}

void Application::Restart() {
    ApplicationState& state = State();
    ++state.restartRequests;
    std::function<void()> handler = state.restartHandler;
    if (handler) handler();
}

int Application::restartRequestCount() { return State().restartRequests; }

void Application::SetRestartHandler(std::function<void()> handler) { State().restartHandler = std::move(handler); }

int Application::AddHook(Hook hook, int order, std::function<void()> callback) {
    ApplicationState& state = State();
    int id = state.nextHookId++;
    auto at = std::find_if(state.hooks.begin(), state.hooks.end(), [&](const HookEntry& e) { return e.order > order; });
    state.hooks.insert(at, HookEntry{id, hook, order, std::move(callback)});
    return id;
}

void Application::RemoveHook(int id) {
    std::erase_if(State().hooks, [id](const HookEntry& e) { return e.id == id; });
}

}  // namespace Engine
