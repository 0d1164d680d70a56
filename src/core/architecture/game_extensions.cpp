/*
 * Holds the two installed containers without owning them and injects objects from whichever one is
 * asked for. Each raw pointer is paired with a weak reference to its container's lifetime, and
 * every lookup passes through that check, so callers get a live container or null.
 */
#include "core/architecture/game_extensions.hpp"

#include <memory>

#include "platform/util/static_reset.hpp"

namespace Core {
namespace {
struct Installed {
    Engine::DI::DiContainer* container = nullptr;
    std::weak_ptr<const void> lifetime;

    void Set(Engine::DI::DiContainer* value) {
        container = value;
        lifetime = value != nullptr ? value->Lifetime() : std::weak_ptr<const void>();
    }
    // The raw pointer may outlive its container, so it is handed out only while the lifetime
    // holds. A default weak_ptr counts as expired, which makes a slot that was never set answer
    // null too.
    Engine::DI::DiContainer* Get() const { return lifetime.expired() ? nullptr : container; }
};

struct Containers {
    Installed scene;
    Installed application;
};
Containers& InstalledContainers() {
    static Containers c;
    static const bool registered = Engine::StaticReset::Register([] { c = Containers{}; });
    (void)registered;
    return c;
}
}  // namespace

Engine::DI::DiContainer* GameExtensions::Container() { return InstalledContainers().scene.Get(); }
void GameExtensions::SetContainer(Engine::DI::DiContainer* container) { InstalledContainers().scene.Set(container); }
Engine::DI::DiContainer* GameExtensions::ApplicationContainer() { return InstalledContainers().application.Get(); }
void GameExtensions::SetApplicationContainer(Engine::DI::DiContainer* container) {
    InstalledContainers().application.Set(container);
}

void GameExtensions::InjectSelf(Engine::DI::IInjectable* object) {
    // The container is looked up on each call, so an object gets the one installed at that moment.
    if (Engine::DI::DiContainer* container = Container(); object != nullptr && container != nullptr)
        container->Inject(*object);
}

void GameExtensions::InjectSelfApplication(Engine::DI::IInjectable* object) {
    if (Engine::DI::DiContainer* container = ApplicationContainer(); object != nullptr && container != nullptr)
        container->Inject(*object);
}

}  // namespace Core
