#include "core/architecture/game_extensions.hpp"

#include "platform/util/static_reset.hpp"

namespace Core {
namespace {
struct Containers {
    Engine::DI::DiContainer* scene = nullptr;
    Engine::DI::DiContainer* application = nullptr;
};
Containers& C() {
    static Containers c;
    static const bool registered = Engine::StaticReset::Register([] { c = Containers{}; });
    (void)registered;
    return c;
}
}  // namespace

Engine::DI::DiContainer* GameExtensions::Container() { return C().scene; }
void GameExtensions::SetContainer(Engine::DI::DiContainer* container) { C().scene = container; }
Engine::DI::DiContainer* GameExtensions::ApplicationContainer() { return C().application; }
void GameExtensions::SetApplicationContainer(Engine::DI::DiContainer* container) { C().application = container; }

void GameExtensions::InjectSelf(Engine::DI::IInjectable* object) {
    if (object != nullptr && C().scene != nullptr) C().scene->Inject(*object);
}

void GameExtensions::InjectSelfApplication(Engine::DI::IInjectable* object) {
    if (object != nullptr && C().application != nullptr) C().application->Inject(*object);
}

}  // namespace Core
