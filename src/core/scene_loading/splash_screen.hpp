#pragma once
// SplashScreen: the boot scene's splash. Declared here with its static
// events, which services follow before the splash exists; the boot
// sequence raises them: OnNuvoKitFetched when the first scene is about to
// load, OnSplashEndLoading when loading is done and the splash starts to
// hide, OnSplashStartHide when its fade starts, OnGameSceneLoad when it has
// hidden.
#include "platform/events/event.hpp"

namespace Core {

class SplashScreen {
public:
    static Engine::Event<>& OnGameSceneLoad();
    static Engine::Event<>& OnSplashEndLoading();
    static Engine::Event<>& OnSplashStartHide();
    static Engine::Event<>& OnNuvoKitFetched();
};

}  // namespace Core
