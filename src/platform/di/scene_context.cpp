/*
 * Gives a scene its own container, filled and started in Awake on top of the application's, and
 * disposed in OnDestroy.
 */
#include "platform/di/scene_context.hpp"

#include "platform/di/project_context.hpp"

namespace Engine::DI {

void SceneContext::Awake() {
    if (container_) return;
    container_ = std::make_unique<DiContainer>(&ProjectContext::Container());
    for (const Ref<MonoInstaller>& installer : installers)
        if (MonoInstaller* live = installer.Get()) live->InstallBindings(*container_);
    container_->Start();
}

void SceneContext::OnDestroy() {
    if (!container_) return;
    // Emptied first, so Container() returns null while Dispose runs.
    std::unique_ptr<DiContainer> container = std::move(container_);
    container->Dispose();
}

}  // namespace Engine::DI
