#pragma once
// ResolveFromContainers: how the currency views and their neighbours find a
// service: the instance bound in the scene's container (or its parents),
// else in the application's. A view that finds no shop manager counts the
// shop as available; one that finds no abilities manager counts the
// abilities feature as on.
#include "core/architecture/game_extensions.hpp"
#include "platform/di/container.hpp"

namespace UI {

// The instance of T bound in the scene's container (or its parents), else
// in the application's; null when neither has one.
template <class T>
T* ResolveFromContainers() {
    if (const Engine::DI::DiContainer* scene = Core::GameExtensions::Container())
        if (T* found = scene->TryResolve<T>()) return found;
    if (const Engine::DI::DiContainer* app = Core::GameExtensions::ApplicationContainer()) return app->TryResolve<T>();
    return nullptr;
}

}  // namespace UI
