#pragma once
// MonoInstaller: a scene component that fills a dependency-injection
// container with bindings. A scene context (scene_context.hpp) runs the
// installers it lists when its scene starts, the project context
// (project_context.hpp) those of the application once per run.
#include "platform/di/container.hpp"
#include "platform/object/behaviour.hpp"

namespace Engine::DI {

class MonoInstaller : public Behaviour {
public:
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace Engine::DI
