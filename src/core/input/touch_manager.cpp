/*
 * Input is held off by a list of requesters shared through a function-local static, while the
 * event system's enabled flag lives on the singleton gate. DisableInput and EnableInput change
 * both together: the flag goes off with any request and comes back on when the last holder leaves.
 */
#include "core/input/touch_manager.hpp"

#include <algorithm>

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/util/static_reset.hpp"

namespace Core {

Engine::Event<>& TouchManager::OnDebug() {
    static Engine::Event<> event;
    // The static's initializer runs once, on the first call, so the reset callback is registered a
    // single time however often the event is asked for.
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

std::vector<const void*>& TouchManager::DisableObjects() {
    static std::vector<const void*> objects;
    static const bool registered = Engine::StaticReset::Register([] { objects.clear(); });
    (void)registered;
    return objects;
}

void TouchManager::Awake() {
    DisableObjects().clear();
    // An event system already assigned is kept; the search is only for a gate without one.
    if (!mainEventSystem) mainEventSystem = Engine::FindFirstObjectByType<Engine::UI::EventSystem>();
    // The boot scene's gate shares its root object with the event system:
    // both stay for the run, as no later scene brings an event system.
    Engine::GameObject* object = gameObject();
    // All conditions must hold: a gate on another object, or one below a parent, leaves its object
    // to the normal scene unload.
    if (mainEventSystem && mainEventSystem->gameObject() == object && object->transform()->parent() == nullptr &&
        object->scene().isLoaded())
        Engine::SceneManager::DontDestroyOnLoad(object);
}

void TouchManager::DisableInput(const void* requester) {
    TouchManager* gate = Instance();
    if (!gate->mainEventSystem) return;
    std::vector<const void*>& holders = DisableObjects();
    // A requester that asks twice is listed once, so a single EnableInput releases it.
    if (std::find(holders.begin(), holders.end(), requester) == holders.end()) holders.push_back(requester);
    gate->mainEventSystem->SetEnabled(false);
}

void TouchManager::EnableInput(const void* requester) {
    TouchManager* gate = Instance();
    if (!gate->mainEventSystem) return;
    std::vector<const void*>& holders = DisableObjects();
    auto it = std::find(holders.begin(), holders.end(), requester);
    // A requester that holds nothing must not reach the check below. If A and B both disable
    // input, A's release leaves B and input stays off; B's release turns it on.
    if (it == holders.end()) return;
    holders.erase(it);
    if (holders.empty()) gate->mainEventSystem->SetEnabled(true);
}

void TouchManager::ForceEnableInput() {
    TouchManager* gate = Instance();
    if (!gate->mainEventSystem) return;
    // Former holders that call EnableInput later are no longer found, so their calls change
    // nothing.
    DisableObjects().clear();
    gate->mainEventSystem->SetEnabled(true);
}

// Makes the gate if there is none yet, unlike Requesters, which reads the list alone.
Engine::UI::EventSystem* TouchManager::MainEventSystem() { return Instance()->mainEventSystem.Get(); }

// The reference is to the live list, so later requests and releases show through it and can
// invalidate iterators.
const std::vector<const void*>& TouchManager::Requesters() { return DisableObjects(); }

}  // namespace Core
