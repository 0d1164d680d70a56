#pragma once
// HelpersManager: keeps the notifier of disabled colliders in the update
// loop while its scene lives. The scene's installer binds one per scene;
// the container calls Initialize when the scene starts and Dispose when it
// ends.
#include <memory>

#include "core/helpers/disable_collider_notifier.hpp"
#include "platform/di/container.hpp"

namespace Core {

class HelpersManager : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using DiInterfaces = Engine::DI::Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>;

    void Initialize() override;
    void Dispose() override;
    // Null before Initialize.
    DisableColliderNotifier* GetDisableColliderNotifier() const { return disableColliderNotifier.get(); }

private:
    std::unique_ptr<DisableColliderNotifier> disableColliderNotifier;
};

}  // namespace Core
