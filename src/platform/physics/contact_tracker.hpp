#pragma once
// Engine-internal: follows which pairs of colliders touch from one physics
// step to the next and turns that into the trigger and collision callbacks:
// enter for a new pair, stay while it lasts (not while both sides sleep),
// exit when it ends with both colliders still in the world. A pair whose
// collider left the world (disabled, destroyed) or came back into it since
// ends silently.
#include <LinearMath/btVector3.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/physics/physics_types.hpp"

namespace Engine {
class Behaviour;
class GameObject;
}  // namespace Engine

namespace Engine::detail {

class PhysicsWorld;
struct ColliderState;

class ContactTracker {
public:
    // After a step: reads the touching pairs from the world's contact
    // manifolds and queues the callbacks.
    void Update(PhysicsWorld& world);
    // Delivers the queued callbacks, triggers first.
    void Dispatch();
    void Clear();
    std::size_t PairCount() const { return pairs_.size(); }

private:
    struct Contact {
        btVector3 pointA, pointB;
        btVector3 normal;  // from b towards a
        float distance;
        float impulse;
    };
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider> a, b;  // a has the lower instance id
        std::uint32_t generationA = 0, generationB = 0;
        bool trigger = false;
        bool entered = false;
        bool sleeping = false;
        std::uint64_t seen = 0;  // the last step it touched in
        int contactCount = 0;
        std::array<Contact, Collision::kMaxContacts> contacts;
        btVector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
    };

    Pair& Touch(ColliderState& first, ColliderState& second, bool& swapped);
    void QueueEvents();
    void DispatchTrigger(const Event& event);
    void DispatchCollision(const Event& event);
    void DeliverTrigger(Collider& self, Collider& other, Phase phase);
    void DeliverCollision(Collider& self, const Collision& collision, Phase phase);
    template <class Call>
    void Deliver(GameObject& object, std::uint8_t bit, const char* what, Call&& call);
    template <class Call>
    void DeliverToOwners(Collider& self, const Ref<Collider>& selfRef, std::uint8_t bit, const char* what, Call& call);

    std::vector<Pair> pairs_;
    std::unordered_map<std::uint64_t, std::size_t> index_;
    std::uint64_t step_ = 0;
    std::vector<Event> triggerEvents_;
    std::vector<Event> collisionEvents_;
    std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace Engine::detail
