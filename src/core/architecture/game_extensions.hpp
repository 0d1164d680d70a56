#pragma once
// GameExtensions: the bridge between plain objects and the two
// dependency-injection containers: the current scene's (the container of
// the scene that started last, set by its installer) and the application's.
// A container that has been disposed (its scene unloaded) counts as none.
// Injecting without a container does nothing.
#include "platform/di/container.hpp"

namespace Core {

class GameExtensions {
public:
    static Engine::DI::DiContainer* Container();
    static void SetContainer(Engine::DI::DiContainer* container);
    static Engine::DI::DiContainer* ApplicationContainer();
    static void SetApplicationContainer(Engine::DI::DiContainer* container);

    static void InjectSelf(Engine::DI::IInjectable* object);
    static void InjectSelfApplication(Engine::DI::IInjectable* object);
};

}  // namespace Core
