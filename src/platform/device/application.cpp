#include "platform/device/application.hpp"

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
    });
    (void)registered;
    return state;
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
}

}  // namespace Engine
