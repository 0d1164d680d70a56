#pragma once
// SplashScreenEvents: the static events and state of the boot scene's
// splash (SplashScreen, ui/scene_loading/splash_screen.hpp, which derives
// from this class, so they read as SplashScreen's own). They live here, below
// the splash, because services of the application core follow them before
// the splash exists.
//
// The splash raises OnNuvoKitFetched when the first scene is about to load,
// OnSplashEndLoading when loading is done and the splash starts to hide,
// OnSplashStartHide when its fade starts, OnGameSceneLoad when it has
// hidden. IsLoaded: none before the splash starts, false while it is up,
// true once it has hidden.
#include <optional>

#include "platform/events/event.hpp"

namespace Core {

class SplashScreenEvents {
public:
    static Engine::Event<>& OnGameSceneLoad();
    static Engine::Event<>& OnSplashEndLoading();
    static Engine::Event<>& OnSplashStartHide();
    static Engine::Event<>& OnNuvoKitFetched();

    static std::optional<bool> IsLoaded();
    static void SetIsLoaded(std::optional<bool> value);
};

}  // namespace Core
