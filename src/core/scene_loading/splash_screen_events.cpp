/*
 * Keeps the splash's events and its loaded state together in one static holder, created on first
 * access. All the accessors go through State, so whichever runs first also registers the reset.
 */
#include "core/scene_loading/splash_screen_events.hpp"

#include "platform/util/static_reset.hpp"

namespace Core {
namespace {

struct SplashState {
    Engine::Event<> gameSceneLoad;
    Engine::Event<> splashEndLoading;
    Engine::Event<> splashStartHide;
    Engine::Event<> nuvoKitFetched;
    std::optional<bool> isLoaded;
};

SplashState& State() {
    static SplashState state;
    static const bool registered = Engine::StaticReset::Register([] {
        state.gameSceneLoad.Clear();
        state.splashEndLoading.Clear();
        state.splashStartHide.Clear();
        state.nuvoKitFetched.Clear();
        // Goes back to no value, not to false, because callers can tell a splash that has not
        // started from one that is up. Setting the state raises no event.
        state.isLoaded.reset();
    });
    (void)registered;
    return state;
}

}  // namespace

Engine::Event<>& SplashScreenEvents::OnGameSceneLoad() { return State().gameSceneLoad; }
Engine::Event<>& SplashScreenEvents::OnSplashEndLoading() { return State().splashEndLoading; }
Engine::Event<>& SplashScreenEvents::OnSplashStartHide() { return State().splashStartHide; }
Engine::Event<>& SplashScreenEvents::OnNuvoKitFetched() { return State().nuvoKitFetched; }
std::optional<bool> SplashScreenEvents::IsLoaded() { return State().isLoaded; }
void SplashScreenEvents::SetIsLoaded(std::optional<bool> value) { State().isLoaded = value; }

}  // namespace Core
