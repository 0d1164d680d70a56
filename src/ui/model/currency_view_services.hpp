#pragma once
// What the currency views need of services built in later subsystems, as
// interfaces owned here and implemented there:
//
// - IShopAvailability: whether the shop is available yet, and the event
//   raised once when it becomes available (the offers' ShopManager; the
//   currency bars of AfterShop currencies wait for it);
// - IAbilitiesFeature: whether the abilities feature, and with it the
//   Bones currency, is on (the skills' PlayerAbilitiesManager).
//
// Both are bound under these interfaces in the containers; the views
// resolve them from the scene's container, then the application's
// (ResolveFromContainers). A view that finds no shop counts the shop as
// available; one that finds no abilities feature counts it as on.
#include "core/architecture/game_extensions.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"

namespace UI {

class IShopAvailability {
public:
    virtual ~IShopAvailability() = default;
    virtual bool IsShopAvailable() const = 0;
    virtual Engine::Event<>& OnShopAvailable() = 0;
};

class IAbilitiesFeature {
public:
    virtual ~IAbilitiesFeature() = default;
    virtual bool IsAbilitiesEnabled() const = 0;
};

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
