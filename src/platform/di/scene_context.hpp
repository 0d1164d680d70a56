#pragma once
// SceneContext: a scene's dependency-injection container. When it wakes it
// makes a container whose lookups fall back to the application container
// (ProjectContext::Container, made first when there is none yet), runs its
// installers in list order (a destroyed or missing one is skipped), then
// starts the container. When it is destroyed, as its scene unloads, it
// disposes the container, so the scene's single objects die with the scene.
//
// Put it on the scene's first root object: the container is ready before
// the other objects of the scene start, and scene objects inject themselves
// from their Start on.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "platform/di/container.hpp"
#include "platform/di/mono_installer.hpp"
#include "platform/object/behaviour.hpp"

namespace Engine::DI {

class SceneContext : public Behaviour {
public:
    std::vector<Ref<MonoInstaller>> installers;

    // The scene's container; null before the context woke and after it
    // was destroyed.
    DiContainer* Container() const { return container_.get(); }

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(SceneContext, (), (installers), (), ())

private:
    std::unique_ptr<DiContainer> container_;
};

}  // namespace Engine::DI
