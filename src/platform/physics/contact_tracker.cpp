#include "platform/physics/contact_tracker.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/physics_world.hpp"

namespace Engine::detail {
namespace {

// Colliders closer than this count as touching (the engine's contact offset).
constexpr float kContactOffset = 0.01f;

bool InWorld(const Ref<Collider>& collider, std::uint32_t generation) {
    Collider* c = collider.Get();
    return c != nullptr && c->State() != nullptr && c->State()->generation == generation;
}

// A dynamic body's velocity before the step (the impact's), a kinematic
// one's over the step (Bullet derives it from the move).
btVector3 VelocityOf(const ColliderState& c) {
    if (c.body == nullptr) return btVector3(0, 0, 0);
    return c.body->Dynamic() ? c.body->preStepVelocity : c.body->body->getLinearVelocity();
}

std::uint64_t KeyOf(int idA, int idB) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(idA)) << 32) | static_cast<std::uint32_t>(idB);
}

}  // namespace

std::size_t ContactTracker::PairIndex::Hash(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}

std::uint32_t* ContactTracker::PairIndex::Find(std::uint64_t key) {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        if (slots_[i].key == key) return &slots_[i].value;
        if (slots_[i].key == 0) return nullptr;
    }
}

void ContactTracker::PairIndex::Insert(std::uint64_t key, std::uint32_t value) {
    // At most half full, so that a probe ends soon.
    if (2 * (count_ + 1) > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Hash(key) & mask;
    while (slots_[i].key != 0) i = (i + 1) & mask;
    slots_[i] = {key, value};
    ++count_;
}

void ContactTracker::PairIndex::Erase(std::uint64_t key) {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Hash(key) & mask;
    while (slots_[hole].key != key) {
        if (slots_[hole].key == 0) return;
        hole = (hole + 1) & mask;
    }
    // Every later entry of the run that may live in the hole moves into
    // it, so that no probe stops early at a gap.
    for (std::size_t next = (hole + 1) & mask; slots_[next].key != 0; next = (next + 1) & mask) {
        const std::size_t home = Hash(slots_[next].key) & mask;
        const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (between) continue;
        slots_[hole] = slots_[next];
        hole = next;
    }
    slots_[hole] = Slot{};
    --count_;
}

void ContactTracker::PairIndex::Clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    count_ = 0;
}

void ContactTracker::PairIndex::Grow() {
    std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
    old.swap(slots_);
    count_ = 0;
    for (const Slot& slot : old)
        if (slot.key != 0) Insert(slot.key, slot.value);
}

void ContactTracker::Clear() {
    pairs_.clear();
    index_.Clear();
    ended_.clear();
    triggerEvents_.clear();
    collisionEvents_.clear();
    receivers_.clear();
}

ContactTracker::Pair& ContactTracker::Touch(ColliderState& first, ColliderState& second, bool& swapped) {
    swapped = first.owner->GetInstanceID() > second.owner->GetInstanceID();
    ColliderState& a = swapped ? second : first;
    ColliderState& b = swapped ? first : second;
    const std::uint64_t key = KeyOf(a.owner->GetInstanceID(), b.owner->GetInstanceID());
    Pair* pair = nullptr;
    if (std::uint32_t* at = index_.Find(key)) {
        pair = &pairs_[*at];
        if (pair->generationA == a.generation && pair->generationB == b.generation) {
            if (pair->seen != step_) {
                pair->seen = step_;
                pair->contactCount = 0;
                pair->callbacks = a.callbacks | b.callbacks;
                if (!pair->trigger) {
                    pair->velocityA = VelocityOf(a);
                    pair->velocityB = VelocityOf(b);
                }
            }
            return *pair;
        }
        // One side left the world and came back since: a new pair.
        *pair = Pair{};
    } else {
        index_.Insert(key, static_cast<std::uint32_t>(pairs_.size()));
        pair = &pairs_.emplace_back();
    }
    pair->key = key;
    pair->a = Ref<Collider>(a.owner);
    pair->b = Ref<Collider>(b.owner);
    pair->generationA = a.generation;
    pair->generationB = b.generation;
    pair->trigger = a.trigger || b.trigger;
    pair->callbacks = a.callbacks | b.callbacks;
    pair->seen = step_;
    pair->velocityA = VelocityOf(a);
    pair->velocityB = VelocityOf(b);
    return *pair;
}

void ContactTracker::Update(PhysicsWorld& world) {
    ++step_;
    btDispatcher& dispatcher = *world.World().getDispatcher();
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        int points = m.getNumContacts();
        if (points == 0) continue;
        const btCollisionObject& o0 = *m.getBody0();
        const btCollisionObject& o1 = *m.getBody1();
        bool sleeping = !o0.isActive() && !o1.isActive();
        const ColliderState* last0 = nullptr;
        const ColliderState* last1 = nullptr;
        Pair* pair = nullptr;
        bool swapped = false;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m.getContactPoint(j);
            if (pt.getDistance() >= kContactOffset) continue;
            ColliderState* c0 = world.ColliderOf(o0, pt.m_index0);
            ColliderState* c1 = world.ColliderOf(o1, pt.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
            if (c0 != last0 || c1 != last1) {
                last0 = c0;
                last1 = c1;
                pair = world.MayMeet(*c0, *c1) ? &Touch(*c0, *c1, swapped) : nullptr;
                if (pair != nullptr) pair->sleeping = sleeping;
            }
            if (pair == nullptr || pair->trigger || pair->contactCount >= Collision::kMaxContacts) continue;
            Contact& contact = pair->contacts[static_cast<std::size_t>(pair->contactCount++)];
            contact.pointA = swapped ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA();
            contact.pointB = swapped ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB();
            contact.normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            contact.distance = pt.getDistance();
            contact.impulse = pt.getAppliedImpulse();
        }
    }
    QueueEvents();
}

void ContactTracker::QueueEvents() {
    triggerEvents_.clear();
    collisionEvents_.clear();
    ended_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& pair = pairs_[i];
        std::vector<Event>& events = pair.trigger ? triggerEvents_ : collisionEvents_;
        const std::uint8_t enter = pair.trigger ? kTriggerEnterCallback : kCollisionEnterCallback;
        const std::uint8_t stay = pair.trigger ? kTriggerStayCallback : kCollisionStayCallback;
        const std::uint8_t exit = pair.trigger ? kTriggerExitCallback : kCollisionExitCallback;
        if (pair.seen == step_) {
            const auto at = static_cast<std::uint32_t>(kept);
            if (!pair.entered) {
                pair.entered = true;
                if ((pair.callbacks & enter) != 0) events.push_back({Phase::Enter, at});
            } else if (!pair.sleeping && (pair.callbacks & stay) != 0) {
                events.push_back({Phase::Stay, at});
            }
        } else {
            // It ended: an exit only when both colliders are still in the
            // world as they were (and someone hears it).
            index_.Erase(pair.key);
            if (InWorld(pair.a, pair.generationA) && InWorld(pair.b, pair.generationB) &&
                ((pair.a->State()->callbacks | pair.b->State()->callbacks) & exit) != 0) {
                events.push_back({Phase::Exit, static_cast<std::uint32_t>(ended_.size())});
                ended_.push_back(std::move(pair));
            }
            continue;
        }
        if (kept != i) {
            pairs_[kept] = std::move(pair);
            *index_.Find(pairs_[kept].key) = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    pairs_.resize(kept);
}

void ContactTracker::Dispatch() {
    for (std::size_t i = 0; i < triggerEvents_.size(); ++i) DispatchTrigger(triggerEvents_[i]);
    for (std::size_t i = 0; i < collisionEvents_.size(); ++i) DispatchCollision(collisionEvents_[i]);
    triggerEvents_.clear();
    collisionEvents_.clear();
    ended_.clear();
}

template <class Call>
void ContactTracker::Deliver(GameObject& object, std::uint8_t bit, const char* what, Call&& call) {
    // The receivers are taken first: a callback may add or remove components.
    std::size_t start = receivers_.size();
    for (const auto& component : object.Components())
        if ((component->GetComponentType().physicsCallbacks & bit) != 0)
            receivers_.emplace_back(static_cast<Behaviour*>(component.get()));
    for (std::size_t i = start; i < receivers_.size(); ++i) {
        Behaviour* receiver = receivers_[i].Get();
        if (receiver == nullptr) continue;
        try {
            if (!call(*receiver)) break;
        } catch (const std::exception& e) {
            Log::Write(LogType::Exception, std::string(what) + ": " + e.what(), e.what());
        } catch (...) {
            Log::Write(LogType::Exception, std::string(what) + ": unknown exception");
        }
    }
    receivers_.resize(start);
}

// The collider's own object first, then its rigidbody's object when that is
// another one (and the collider still exists after the first delivery).
template <class Call>
void ContactTracker::DeliverToOwners(Collider& self, const Ref<Collider>& selfRef, std::uint8_t bit, const char* what,
                                     Call& call) {
    GameObject* own = self.gameObject();
    Rigidbody* rigidbody = self.attachedRigidbody();
    Ref<GameObject> bodyObject(rigidbody != nullptr ? rigidbody->gameObject() : nullptr);
    Deliver(*own, bit, what, call);
    if (GameObject* go = bodyObject.Get(); go != nullptr && go != own && selfRef) Deliver(*go, bit, what, call);
}

void ContactTracker::DeliverTrigger(Collider& self, Collider& other, Phase phase) {
    Ref<Collider> selfRef(&self);
    Ref<Collider> otherRef(&other);
    std::uint8_t bit = phase == Phase::Enter  ? kTriggerEnterCallback
                       : phase == Phase::Stay ? kTriggerStayCallback
                                              : kTriggerExitCallback;
    const char* what = phase == Phase::Enter  ? "OnTriggerEnter"
                       : phase == Phase::Stay ? "OnTriggerStay"
                                              : "OnTriggerExit";
    auto call = [&](Behaviour& receiver) {
        Collider* o = otherRef.Get();
        if (o == nullptr) return false;  // destroyed by an earlier callback
        if (phase == Phase::Enter)
            receiver.OnTriggerEnter(o);
        else if (phase == Phase::Stay)
            receiver.OnTriggerStay(o);
        else
            receiver.OnTriggerExit(o);
        return true;
    };
    DeliverToOwners(self, selfRef, bit, what, call);
}

void ContactTracker::DeliverCollision(Collider& self, const Collision& collision, Phase phase) {
    Ref<Collider> selfRef(&self);
    Ref<Collider> otherRef(collision.collider);
    std::uint8_t bit = phase == Phase::Enter  ? kCollisionEnterCallback
                       : phase == Phase::Stay ? kCollisionStayCallback
                                              : kCollisionExitCallback;
    const char* what = phase == Phase::Enter  ? "OnCollisionEnter"
                       : phase == Phase::Stay ? "OnCollisionStay"
                                              : "OnCollisionExit";
    auto call = [&](Behaviour& receiver) {
        if (!otherRef || !selfRef) return false;
        if (phase == Phase::Enter)
            receiver.OnCollisionEnter(collision);
        else if (phase == Phase::Stay)
            receiver.OnCollisionStay(collision);
        else
            receiver.OnCollisionExit(collision);
        return true;
    };
    DeliverToOwners(self, selfRef, bit, what, call);
}

void ContactTracker::DispatchTrigger(const Event& event) {
    const Pair& pair = PairOf(event);
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    DeliverTrigger(*a, *b, event.phase);
    a = pair.a.Get();
    b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    DeliverTrigger(*b, *a, event.phase);
}

void ContactTracker::DispatchCollision(const Event& event) {
    const Pair& pair = PairOf(event);
    auto side = [&](Collider& self, Collider& other, bool isA) {
        Collision collision;
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        btVector3 own = isA ? pair.velocityA : pair.velocityB;
        btVector3 theirs = isA ? pair.velocityB : pair.velocityA;
        collision.relativeVelocity = ToGlm(theirs - own);
        if (event.phase != Phase::Exit) {
            for (int i = 0; i < pair.contactCount; ++i) {
                const Contact& c = pair.contacts[static_cast<std::size_t>(i)];
                ContactPoint point;
                point.point = ToGlm((c.pointA + c.pointB) * 0.5f);
                point.normal = ToGlm(isA ? c.normal : -c.normal);
                point.impulse = point.normal * c.impulse;
                point.separation = c.distance;
                point.thisCollider = &self;
                point.otherCollider = &other;
                collision.AddContact(point);
                collision.impulse += point.impulse;
            }
        }
        DeliverCollision(self, collision, event.phase);
    };
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    side(*a, *b, true);
    a = pair.a.Get();
    b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    side(*b, *a, false);
}

}  // namespace Engine::detail
