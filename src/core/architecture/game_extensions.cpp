#include "core/architecture/game_extensions.hpp"

#include "platform/util/static_reset.hpp"

namespace Core {
namespace {
struct Containers {
    Engine::DI::DiContainer* scene = nullptr;
    Engine::DI::DiContainer* application = nullptr;
};
Containers& InstalledContainers() {
    static Containers c;
    static const bool registered = Engine::StaticReset::Register([] { c = Containers{}; });
    (void)registered;
    return c;
}
}  // namespace

Engine::DI::DiContainer* GameExtensions::Container() { return InstalledContainers().scene; }
void GameExtensions::SetContainer(Engine::DI::DiContainer* container) { InstalledContainers().scene = container; }
Engine::DI::DiContainer* GameExtensions::ApplicationContainer() { return InstalledContainers().application; }
void GameExtensions::SetApplicationContainer(Engine::DI::DiContainer* container) {
    InstalledContainers().application = container;
}

void GameExtensions::InjectSelf(Engine::DI::IInjectable* object) {
    if (object != nullptr && InstalledContainers().scene != nullptr) InstalledContainers().scene->Inject(*object);
}

void GameExtensions::InjectSelfApplication(Engine::DI::IInjectable* object) {
    if (object != nullptr && InstalledContainers().application != nullptr)
        InstalledContainers().application->Inject(*object);
}

}  // namespace Core
