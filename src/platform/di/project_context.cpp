/*
 * Makes the application container on demand and keeps it, with the template's copy, in one static
 * state that the functions here share. The first Container call copies the template, lets its
 * installers bind and starts the container; later calls return that one. Dispose and the platform
 * reset both take it out of the state before disposing it.
 */
#include "platform/di/project_context.hpp"

#include <memory>

#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::DI {
namespace {

struct ProjectState {
    std::unique_ptr<DiContainer> container;
    Ref<GameObject> copy;
    bool making = false;
};

ProjectState& State() {
    static ProjectState state;
    // Initialised once, so the reset hook is registered on first use and not again.
    static const bool registered = StaticReset::Register([] {
        // Moved out first, so HasContainer is already false while the objects' Dispose runs.
        std::unique_ptr<DiContainer> container = std::move(state.container);
        state = ProjectState{};
        if (container) container->Dispose();
    });
    (void)registered;
    return state;
}

}  // namespace

DiContainer& ProjectContext::Container() {
    ProjectState& s = State();
    if (s.container) return *s.container;
    if (s.making) throw std::logic_error("ProjectContext: the application container is asked for while it is made");
    s.making = true;
    s.container = std::make_unique<DiContainer>();
    try {
        if (GameObject* source = Resources::LoadTemplate(TEMPLATE_PATH)) {
            GameObject* copy = Instantiate(source);
            copy->SetName(TEMPLATE_PATH);
            SceneManager::DontDestroyOnLoad(copy);
            s.copy = Ref<GameObject>(copy);
            if (auto* context = copy->GetComponent<ProjectContext>())
                for (const Ref<MonoInstaller>& installer : context->installers)
                    if (MonoInstaller* live = installer.Get()) live->InstallBindings(*s.container);
        }
        // Started only after the installers have run, so Initialize finds their bindings in place.
        s.container->Start();
    } catch (...) {
        s.making = false;
        throw;
    }
    s.making = false;
    return *s.container;
}

bool ProjectContext::HasContainer() { return State().container != nullptr; }

void ProjectContext::Dispose() {
    ProjectState& s = State();
    std::unique_ptr<DiContainer> container = std::move(s.container);
    if (container) container->Dispose();
    // Destroyed after the container's Dispose, which can therefore still use the installer
    // components.
    if (GameObject* copy = s.copy.Get()) DestroyImmediate(copy);
    s.copy.Reset();
}

}  // namespace Engine::DI
