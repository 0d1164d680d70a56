#pragma once
// DisableColliderNotifier: calls back while a registered collider is
// disabled. Physics reports no exit for a collider switched off inside a
// trigger, so the units' nearest-unit activators register the colliders
// that enter their trigger and treat the notice as an exit.
//
// Add(id, collider, callback) adds the callback to the collider's combined
// callback and lists the pair under its owner `id` (any object identity);
// Remove(collider, callback) takes that callback out (the collider is
// forgotten when none is left) and its pair out of its owner's list;
// Remove(id) removes every pair the owner added, in order. Each frame,
// independent of update locks, every registered collider that is not
// enabled is collected in registration order and its callbacks are called
// with it, on every frame until they are removed (callers remove them
// inside the callback). A callback removed during the frame's notices, by
// its owner or by anyone (an owner that dies takes its callbacks out), is
// not called any more, and a callback may destroy the notifier itself. A
// destroyed collider is forgotten with its callbacks: nothing is left to
// notice, and its owner holds it through a Ref that now reads empty. A
// collected frame allocates nothing once its lists have grown, and neither
// do colliders and owners coming and going: a forgotten collider's entry
// and a removed owner's entry wait, their lists kept, for the next one.
// Initialize makes the lists for a horde up front (128 colliders with room
// for 4 watchers each, 128 owners with room for 16 colliders each). Handle gives a handle that reads as none once the
// notifier is gone: its users live in the scene beside the container that owns it, and a scene's unload may destroy the
// container first.
#include <memory>
#include <utility>
#include <vector>

#include "core/update/update_interfaces.hpp"
#include "platform/events/action.hpp"
#include "platform/events/multicast_action.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/util/destruction_watch.hpp"
#include "platform/util/life_handle.hpp"

namespace Core {

class DisableColliderNotifier : public IUpdate {
public:
    using Callback = Engine::Action<Engine::Collider*>;

    DisableColliderNotifier() = default;
    ~DisableColliderNotifier() override;
    DisableColliderNotifier(const DisableColliderNotifier&) = delete;
    DisableColliderNotifier& operator=(const DisableColliderNotifier&) = delete;

    void Add(const void* id, Engine::Collider* collider, Callback callback);
    void Remove(Engine::Collider* collider, const Callback& callback);
    void Remove(const void* id);
    // Registers with the update loop; Dispose leaves it.
    void Initialize();
    void Dispose();

    int ColliderCount() const { return static_cast<int>(colliders.size()); }
    Engine::LifeHandle<DisableColliderNotifier> Handle() { return lifeSlot.Handle(this); }

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return true; }

private:
    struct ColliderEntry {
        Engine::Ref<Engine::Collider> collider;
        Engine::MulticastAction<Engine::Collider*> callbacks;
    };
    struct OwnerEntry {
        const void* id;
        std::vector<std::pair<Engine::Ref<Engine::Collider>, Callback>> pairs;
    };
    ColliderEntry* Find(const Engine::Collider* collider);
    // Drops the entry, keeping it for the next collider.
    void Forget(std::vector<std::unique_ptr<ColliderEntry>>::iterator entry);

    // In registration order; each entry stays where it is while its
    // callbacks run, whatever they add or remove.
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<ColliderEntry>> spareEntries;  // forgotten, for the next collider
    // Entries with no id are free, their lists kept for the next owner.
    std::vector<OwnerEntry> owners;
    // The pairs of an owner being removed (Remove(id)), in a kept list.
    std::vector<std::pair<Engine::Ref<Engine::Collider>, Callback>> removing;
    std::vector<Engine::Ref<Engine::Collider>> notices;  // the current frame's disabled colliders
    bool registered = false;
    Engine::DestructionWatch watch;
    Engine::LifeSlot<DisableColliderNotifier> lifeSlot;
};

}  // namespace Core
