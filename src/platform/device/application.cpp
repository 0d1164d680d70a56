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

struct State {
    Event<bool> onPause;
    Event<> onQuit;
    std::vector<HookEntry> hooks;
    int nextId = 1;
    bool paused = false;
    bool quitting = false;
};

State& S() {
    static State state;
    static const bool registered = StaticReset::Register([] { Application::Reset(); });
    (void)registered;
    return state;
}

void RunHooks(Application::Hook hook) {
    std::vector<HookEntry> snapshot = S().hooks;
    for (const HookEntry& entry : snapshot)
        if (entry.hook == hook) entry.callback();
}

}  // namespace

Event<bool>& Application::OnPause() { return S().onPause; }
Event<>& Application::OnQuit() { return S().onQuit; }

void Application::SetPaused(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    S().onPause.Raise(paused);
    if (paused) RunHooks(Hook::AfterPause);
}

bool Application::isPaused() { return S().paused; }

void Application::Quit() {
    if (S().quitting) return;
    S().quitting = true;
    S().onQuit.Raise();
    RunHooks(Hook::AfterQuit);
}

bool Application::isQuitting() { return S().quitting; }

int Application::AddHook(Hook hook, int order, std::function<void()> callback) {
    State& s = S();
    int id = s.nextId++;
    auto at = std::find_if(s.hooks.begin(), s.hooks.end(), [&](const HookEntry& e) { return e.order > order; });
    s.hooks.insert(at, HookEntry{id, hook, order, std::move(callback)});
    return id;
}

void Application::RemoveHook(int id) {
    auto& hooks = S().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [&](const HookEntry& e) { return e.id == id; }),
                hooks.end());
}

void Application::Reset() {
    State& s = S();
    s.onPause.Clear();
    s.onQuit.Clear();
    s.hooks.clear();
    s.paused = false;
    s.quitting = false;
}

}  // namespace Engine
