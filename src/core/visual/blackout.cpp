/*
 * Keeps one template and one cover reference in a function-local static that the class's static
 * methods reach through State(). SetTemplate has to come before Show. Repeated calls are harmless:
 * a second Show keeps the cover already there, and a Hide with no cover only resets an empty
 * reference.
 */
#include "core/visual/blackout.hpp"

#include "core/logging/custom_debug.hpp"
#include "platform/object/object_api.hpp"
#include "platform/scene/scene.hpp"
#include "platform/util/static_reset.hpp"

namespace Core {
namespace {

struct BlackoutState {
    Engine::Ref<Engine::GameObject> blackoutTemplate;
    Engine::Ref<Engine::GameObject> shown;
};

BlackoutState& State() {
    static BlackoutState state;
    // A static's initializer runs once, on the first State() call, so the callback is registered a
    // single time. After a reset the template is empty too, and SetTemplate is needed again before
    // Show.
    static const bool registered = Engine::StaticReset::Register([] { state = BlackoutState(); });
    (void)registered;
    return state;
}

}  // namespace

Engine::GameObject* Blackout::Template() { return State().blackoutTemplate.Get(); }
void Blackout::SetTemplate(Engine::GameObject* blackoutTemplate) { State().blackoutTemplate = blackoutTemplate; }
Engine::GameObject* Blackout::Current() { return State().shown.Get(); }

void Blackout::Show() {
    BlackoutState& state = State();
    if (state.shown) return;
    if (!state.blackoutTemplate) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("Blackout: no blackout template to show");
        return;
    }
    Engine::GameObject* cover = Engine::Instantiate(state.blackoutTemplate.Get());
    if (cover == nullptr) return;
    Engine::SceneManager::DontDestroyOnLoad(cover);
    // Remembered so that the next Show returns early and Hide has an object to destroy.
    state.shown = cover;
}

void Blackout::Hide() {
    BlackoutState& state = State();
    if (Engine::GameObject* cover = state.shown.Get()) Engine::Destroy(cover);
    state.shown.Reset();
}

}  // namespace Core
