#include "core/visual/blackout.hpp"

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
    static const bool registered = Engine::StaticReset::Register([] { state = BlackoutState{}; });
    (void)registered;
    return state;
}

}  // namespace

Engine::Ref<Engine::GameObject> Blackout::Template() { return State().blackoutTemplate; }

void Blackout::SetTemplate(Engine::Ref<Engine::GameObject> blackoutTemplate) {
    State().blackoutTemplate = std::move(blackoutTemplate);
}

void Blackout::Show() {
    BlackoutState& s = State();
    if (s.shown || !s.blackoutTemplate) return;
    Engine::GameObject* copy = Engine::Instantiate(s.blackoutTemplate.Get());
    if (copy == nullptr) return;
    Engine::SceneManager::DontDestroyOnLoad(copy);
    s.shown = Engine::Ref<Engine::GameObject>(copy);
}

void Blackout::Hide() {
    BlackoutState& s = State();
    if (Engine::GameObject* shown = s.shown.Get()) Engine::Destroy(shown);
    s.shown.Reset();
}

bool Blackout::IsShown() { return static_cast<bool>(State().shown); }

}  // namespace Core
