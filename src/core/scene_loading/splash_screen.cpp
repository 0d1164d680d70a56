/*
 * Gives access to four events that share one static holder, created when any of them is first
 * asked for, so subscribers need no splash object.
 */
#include "core/scene_loading/splash_screen.hpp"

#include "platform/util/static_reset.hpp"

namespace Core {
namespace {

struct SplashEvents {
    Engine::Event<> gameSceneLoad;
    Engine::Event<> splashEndLoading;
    Engine::Event<> splashStartHide;
    Engine::Event<> nuvoKitFetched;
};

SplashEvents& Events() {
    static SplashEvents events;
    // The reset clears the events in place instead of replacing them, so references handed out
    // earlier stay valid. The static flag makes the registration happen once.
    static const bool registered = Engine::StaticReset::Register([] {
        events.gameSceneLoad.Clear();
        events.splashEndLoading.Clear();
        events.splashStartHide.Clear();
        events.nuvoKitFetched.Clear();
    });
    (void)registered;
    return events;
}

}  // namespace

Engine::Event<>& SplashScreen::OnGameSceneLoad() { return Events().gameSceneLoad; }
Engine::Event<>& SplashScreen::OnSplashEndLoading() { return Events().splashEndLoading; }
Engine::Event<>& SplashScreen::OnSplashStartHide() { return Events().splashStartHide; }
Engine::Event<>& SplashScreen::OnNuvoKitFetched() { return Events().nuvoKitFetched; }

}  // namespace Core
