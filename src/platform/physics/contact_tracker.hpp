#pragma once
// Engine-internal: follows which pairs of colliders touch from one physics
// step to the next and turns that into the trigger and collision callbacks:
// enter for a new pair, stay while it lasts (not while both sides sleep),
// exit when it ends with both colliders still in the world. A pair whose
// collider left the world (disabled, destroyed) or came back into it since
// ends silently.
//
// A step reads the touching pairs from the world's contact manifolds and
// finds each in an open-addressing index, which allocates nothing once it
// has grown to the pairs the world holds. An event is queued, and a
// callback looked for, only where a component of the two colliders'
// objects (or of their rigidbodies' objects) receives it, as the world last
// read them (ColliderState::callbacks, read again whenever components or
// parents change): a behaviour added during a step's callbacks hears its
// pairs from the next step on. So the work beyond reading the manifolds
// follows the pairs that begin and end, and the stays that someone hears.
#include <LinearMath/btVector3.h>

#include <array>
#include <cstdint>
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
        std::uint8_t callbacks = 0;  // PhysicsCallback bits the two sides receive, as of the last touch
        std::uint64_t seen = 0;      // the last step it touched in
        int contactCount = 0;
        std::array<Contact, Collision::kMaxContacts> contacts;
        btVector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
    };
    enum class Phase { Enter, Stay, Exit };
    // An enter or a stay names its pair in pairs_, an exit its copy in ended_.
    struct Event {
        Phase phase;
        std::uint32_t index;
    };

    // The index of each tracked pair in pairs_ by its key (never 0):
    // linear probing, removal by shifting the following entries back.
    class PairIndex {
    public:
        std::uint32_t* Find(std::uint64_t key);
        // `key` must not be present.
        void Insert(std::uint64_t key, std::uint32_t value);
        void Erase(std::uint64_t key);
        void Clear();

    private:
        struct Slot {
            std::uint64_t key = 0;
            std::uint32_t value = 0;
        };
        static std::size_t Hash(std::uint64_t key);
        void Grow();
        std::vector<Slot> slots_;
        std::size_t count_ = 0;
    };

    Pair& Touch(ColliderState& first, ColliderState& second, bool& swapped);
    void QueueEvents();
    const Pair& PairOf(const Event& event) const {
        return event.phase == Phase::Exit ? ended_[event.index] : pairs_[event.index];
    }
    void DispatchTrigger(const Event& event);
    void DispatchCollision(const Event& event);
    void DeliverTrigger(Collider& self, Collider& other, Phase phase);
    void DeliverCollision(Collider& self, const Collision& collision, Phase phase);
    template <class Call>
    void Deliver(GameObject& object, std::uint8_t bit, const char* what, Call&& call);
    template <class Call>
    void DeliverToOwners(Collider& self, const Ref<Collider>& selfRef, std::uint8_t bit, const char* what, Call& call);

    std::vector<Pair> pairs_;
    PairIndex index_;
    std::uint64_t step_ = 0;
    std::vector<Pair> ended_;  // the pairs that ended in the last step and whose exit someone hears
    std::vector<Event> triggerEvents_;
    std::vector<Event> collisionEvents_;
    std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace Engine::detail
