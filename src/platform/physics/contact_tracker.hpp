#pragma once
// Engine-internal: follows which pairs of colliders touch from one physics
// step to the next and turns that into the trigger and collision callbacks:
// enter for a new pair, stay while it lasts (not while both sides sleep),
// exit when it ends with both colliders still in the world. A pair whose
// collider left the world (disabled, destroyed) or came back into it since
// ends silently. The callbacks of one step go in the order their pairs
// began (pairs that began in one step in the order of their contact
// manifolds in the world), triggers first.
//
// It follows the life of Bullet's contact manifolds (one per pair of
// colliders that Bullet tests): a manifold that gets its first point
// enters the list of live manifolds, one that loses its last point or goes
// leaves it (gContactStartedCallback, gContactEndedCallback). After a
// step, each live manifold says whether it touches (a point within the
// contact offset, or what its test last told: TouchTold); the colliders
// it stands for and their pair are looked up once, when it first touches
// (and again only when the pair rules changed), so a steady contact costs
// one look at its points and no look-up. What a step then does beyond that follows what changed: pairs
// that began, pairs whose last touching manifold stopped, and the pairs
// some receiver hears every step (stays, and a collision's exit, whose
// relative velocity is the last step's). An event is queued, and a
// callback looked for, only where a component of the two colliders'
// objects (or of their rigidbodies' objects) receives it, as a collider
// last read them (ColliderState::Callbacks, read again once objects or
// components changed): a behaviour added during a step's callbacks hears
// its pairs from the next step on. Every list keeps its
// memory, so a step allocates nothing once they have grown to the world's
// contacts.
#include <LinearMath/btVector3.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/physics/physics_types.hpp"

class btPersistentManifold;

namespace Engine {
class Behaviour;
class GameObject;
}  // namespace Engine

namespace Engine::detail {

class PhysicsWorld;
struct ColliderState;

class ContactTracker {
public:
    // Colliders closer than this touch (the engine's contact offset).
    static constexpr float kContactOffset = 0.01f;

    // Bullet's manifold life, for the manifolds of the world's objects: the
    // manifold got its first point; it lost its last one, or goes.
    void ManifoldStarted(const btPersistentManifold& manifold);
    void ManifoldEnded(const btPersistentManifold& manifold);
    // A live manifold whose test tells when it starts or stops touching
    // (and says it at once, from its first point on): its points are not
    // looked at again after a step; what it told last holds.
    void TouchTold(const btPersistentManifold& manifold, bool touching);
    // The pair rules changed (layers, the matrix, ignored pairs, a body's
    // kind or detection): touching manifolds are checked against them again.
    void FiltersChanged() { ++filterVersion_; }
    // The callbacks that some collider's sides receive changed.
    void CallbacksChanged() { callbacksChanged_ = true; }

    // After a step: reads which live manifolds touch and queues the
    // callbacks.
    void Update(PhysicsWorld& world);
    // Delivers the queued callbacks, triggers first.
    void Dispatch();
    void Clear();
    // The pairs of colliders that touch.
    std::size_t PairCount() const { return pairs_.size() - free_.size(); }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Contact {
        btVector3 pointA, pointB;
        btVector3 normal;  // from b towards a
        float distance;
        float impulse;
    };
    struct Pair {
        std::uint64_t key = 0;    // 0: a free slot
        std::uint64_t order = 0;  // when it began, among all pairs
        Ref<Collider> a, b;       // a has the lower instance id
        std::uint32_t generationA = 0, generationB = 0;
        bool trigger = false;
        bool entered = false;     // its enter was queued (or no one heard it)
        std::uint64_t began = 0;  // the step it entered in
        bool sleeping = false;
        bool swapped = false;                            // the manifold's first body is b's
        std::uint8_t callbacks = 0;                      // PhysicsCallback bits the two sides receive
        int touches = 0;                                 // its live manifolds that touch
        std::uint32_t watchIndex = kNone;                // in watched_
        const btPersistentManifold* manifold = nullptr;  // the touching one
        int contactCount = 0;
        std::array<Contact, Collision::kMaxContacts> contacts;
        btVector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
    };
    // A live manifold: the pair it touches for, once it touched.
    struct Live {
        const btPersistentManifold* manifold = nullptr;
        std::uint32_t pair = kNone;
        std::uint32_t serial = 0;
        std::uint64_t filterVersion = 0;  // the rules its pair was found by
        bool swapped = false;             // its first body is the pair's b
        bool touching = false;            // counted in its pair's touches
        bool told = false;                // its test tells whether it touches (TouchTold)
        bool toldTouching = false;        // what it told last
    };
    struct Ending {
        std::uint32_t pair;
        std::uint32_t serial;
    };
    enum class Phase { Enter, Stay, Exit };
    // An enter or a stay names its pair in pairs_, an exit its copy in ended_.
    struct Event {
        std::uint64_t order;
        Phase phase;
        bool trigger;
        std::uint32_t index;
    };

    // Values by key (never 0): linear probing, removal by shifting the
    // following entries back.
    class Index {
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

    // Finds the pair of the manifold's first touching point (made when
    // new); false when it has none that may meet.
    bool FindPair(PhysicsWorld& world, Live& live);
    // The manifold stopped touching, or goes.
    void Untouch(const Live& live);
    void Free(std::uint32_t slot);
    void Watch(Pair& pair, std::uint32_t slot);
    void ReadCallbacks(Pair& pair);
    void ReadContacts(Pair& pair);
    void ReadVelocities(Pair& pair);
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

    std::vector<Live> live_;
    Index liveIndex_;  // live_ by manifold address
    std::vector<Pair> pairs_;
    // By slot of pairs_, new for every pair the slot holds: kept apart so
    // that a step's look at its touching manifolds reads no pair.
    std::vector<std::uint32_t> serials_;
    std::vector<std::uint32_t> free_;
    Index pairIndex_;  // pairs_ by the two colliders' instance ids
    std::vector<std::uint32_t> watched_;
    std::vector<std::uint32_t> began_;  // pairs that began in this step
    std::vector<Ending> ending_;        // pairs whose last touching manifold stopped
    std::uint64_t step_ = 0;
    std::uint64_t filterVersion_ = 1;
    bool callbacksChanged_ = false;
    std::uint64_t nextOrder_ = 1;
    std::vector<Pair> ended_;  // the pairs that ended in the last step and whose exit someone hears
    std::vector<Event> events_;
    std::vector<Event> triggerEvents_;
    std::vector<Event> collisionEvents_;
    std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace Engine::detail
