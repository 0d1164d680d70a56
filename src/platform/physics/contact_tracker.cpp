/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks for pairs of colliders.
 * ManifoldStarted, TouchTold and ManifoldEnded keep a list of live manifolds; Update works out
 * which of them touch, counts the touching manifolds of each pair and lets QueueEvents turn the
 * changes into ordered events. Dispatch sends these to the receivers, so it has to run before the
 * next Update, which clears what is left. Pairs sit in reusable slots with a serial number that
 * goes up when a slot is given up, so a manifold or ending with an old serial is known to be out
 * of date.
 */
#include "platform/physics/contact_tracker.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/physics_world.hpp"

namespace Engine::detail {
namespace {

constexpr float kContactOffset = ContactTracker::kContactOffset;

// The generation tells one stay in the world from the next: a collider that was removed and added
// again has a state, but not the one the pair was made with.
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

// The casts to 32 bits keep a negative idB from spreading its sign over idA's half. Ids 3 and 7
// give 0x0000000300000007; the caller puts the lower id first, so both orders of a pair give one
// key.
std::uint64_t KeyOf(int idA, int idB) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(idA)) << 32) | static_cast<std::uint32_t>(idB);
}

// An address is unique only while the manifold lives, so ManifoldEnded must erase the key before
// Bullet uses the memory for another one.
std::uint64_t KeyOf(const btPersistentManifold& manifold) { return reinterpret_cast<std::uintptr_t>(&manifold); }

// Having contact points is not enough: Bullet keeps points whose surfaces are a little apart, so
// at least one must be nearer than the offset.
bool Touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() < kContactOffset) return true;
    return false;
}

std::uint8_t StayBit(bool trigger) { return trigger ? kTriggerStayCallback : kCollisionStayCallback; }

// Whether a pair's receivers need it looked at in every step it touches:
// for its stays, or for the velocities of a collision's exit.
bool Watched(bool trigger, std::uint8_t callbacks) {
    return (callbacks & StayBit(trigger)) != 0 || (!trigger && (callbacks & kCollisionExitCallback) != 0);
}

}  // namespace

// ---------------------------------------------------------------- index

std::size_t ContactTracker::Index::Hash(std::uint64_t key) {
    // The slot is taken from the low bits. Without the mixing, idA in the high half would have no
    // effect on it, and aligned addresses would crowd into few slots.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}

// The pointer leads into slots_, so it is good only until the next Insert, Erase or Clear. Key 0
// marks an empty slot and can't be stored. The loop ends because Insert leaves at least half of
// the slots empty.
std::uint32_t* ContactTracker::Index::Find(std::uint64_t key) {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        if (slots_[i].key == key) return &slots_[i].value;
        if (slots_[i].key == 0) return nullptr;
    }
}

void ContactTracker::Index::Insert(std::uint64_t key, std::uint32_t value) {
    // At most half full, so that a probe ends soon.
    if (2 * (count_ + 1) > slots_.size()) Grow();
    // The mask works as a remainder because the size is a power of two: 64 at first, then doubled.
    // With 64 slots the 33rd entry asks for 66 and grows the table to 128.
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Hash(key) & mask;
    while (slots_[i].key != 0) i = (i + 1) & mask;
    // No search for an equal key is made here, so callers use Find first; a second entry would
    // outlive one Erase.
    slots_[i] = {key, value};
    ++count_;
}

void ContactTracker::Index::Erase(std::uint64_t key) {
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
        // True when the entry's home lies after the hole, up to its own place, so that a probe for
        // it never crosses the hole. With hole 5 and next 7, home 6 stays and home 5 moves. The
        // second form is for a run that wraps: with hole 62 and next 1 of 64, homes 63, 0 and 1
        // stay.
        const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (between) continue;
        slots_[hole] = slots_[next];
        hole = next;
    }
    slots_[hole] = Slot{};
    --count_;
}

void ContactTracker::Index::Clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    count_ = 0;
}

void ContactTracker::Index::Grow() {
    std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
    // The entries are inserted anew because a larger mask gives them other homes. count_ starts
    // from 0 as Insert counts them again.
    old.swap(slots_);
    count_ = 0;
    for (const Slot& slot : old)
        if (slot.key != 0) Insert(slot.key, slot.value);
}

// ---------------------------------------------------------------- manifolds

void ContactTracker::Clear() {
    // Pending endings and events go too, so no exit is reported for pairs that touched. The step
    // and order counters run on.
    live_.clear();
    liveIndex_.Clear();
    pairs_.clear();
    serials_.clear();
    free_.clear();
    pairIndex_.Clear();
    watched_.clear();
    began_.clear();
    ending_.clear();
    ended_.clear();
    events_.clear();
    triggerEvents_.clear();
    collisionEvents_.clear();
    receivers_.clear();
}

void ContactTracker::ManifoldStarted(const btPersistentManifold& manifold) {
    const std::uint64_t key = KeyOf(manifold);
    // A manifold reported twice keeps its first entry, with its touch state and pair.
    if (liveIndex_.Find(key) != nullptr) return;
    liveIndex_.Insert(key, static_cast<std::uint32_t>(live_.size()));
    live_.push_back(Live{&manifold});
}

// Once told, the state stands in for a look at the contact points in Update until the next call
// changes it. Pairs and events are left to Update.
void ContactTracker::TouchTold(const btPersistentManifold& manifold, bool touching) {
    const std::uint32_t* at = liveIndex_.Find(KeyOf(manifold));
    if (at == nullptr) return;
    Live& live = live_[*at];
    live.told = true;
    live.toldTouching = touching;
}

void ContactTracker::ManifoldEnded(const btPersistentManifold& manifold) {
    const std::uint64_t key = KeyOf(manifold);
    std::uint32_t* at = liveIndex_.Find(key);
    if (at == nullptr) return;
    // The index is copied before Erase, which may move other entries into the place that at points
    // to.
    const std::uint32_t index = *at;
    liveIndex_.Erase(key);
    // This comes before the entry is overwritten, as Untouch reads it and compares its address
    // with the rest of live_.
    if (live_[index].touching) Untouch(live_[index]);
    // The last entry fills the gap, so its index must be written anew. If the ended one is itself
    // last, its key is already gone and there is nothing to relink.
    if (index + 1 != live_.size()) {
        live_[index] = live_.back();
        *liveIndex_.Find(KeyOf(*live_[index].manifold)) = index;
    }
    live_.pop_back();
}

void ContactTracker::Untouch(const Live& live) {
    Pair& pair = pairs_[live.pair];
    // The slot was freed or given to a newer pair since; its count no longer includes this
    // manifold and must not be lowered.
    if (pair.key == 0 || serials_[live.pair] != live.serial) return;
    // The pair is only noted here. QueueEvents decides on the exit, since another manifold may
    // raise the count again before then.
    if (--pair.touches == 0) ending_.push_back({live.pair, live.serial});
    if (pair.manifold != live.manifold) return;
    pair.manifold = nullptr;
    if (pair.touches == 0) return;
    // Another manifold of the pair that still touches, if one (none of the
    // world's shapes makes two at once; a pair that Bullet drops and makes
    // again has a new manifold only after the old one went).
    for (const Live& other : live_)
        if (other.touching && other.pair == live.pair && other.serial == live.serial && &other != &live) {
            pair.manifold = other.manifold;
            pair.swapped = other.swapped;
            break;
        }
}

bool ContactTracker::FindPair(PhysicsWorld& world, Live& live) {
    // Stamped before the search, so that a failure is remembered too: Update does not ask again
    // for this manifold until filterVersion_ changes.
    live.filterVersion = filterVersion_;
    live.pair = kNone;
    const btPersistentManifold& m = *live.manifold;
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& point = m.getContactPoint(i);
        if (point.getDistance() >= kContactOffset) continue;
        // The point's index goes with the body, since a body can hold several colliders. The first
        // touching point that yields two different colliders decides the pair for the whole
        // manifold.
        ColliderState* c0 = world.ColliderOf(*m.getBody0(), point.m_index0);
        ColliderState* c1 = world.ColliderOf(*m.getBody1(), point.m_index1);
        if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
        if (!world.MayMeet(*c0, *c1)) return false;
        // Side A is the collider with the lower instance id, whichever body Bullet put first. With
        // ids 9 and 4 on bodies 0 and 1, swapped is true, a is 4 and b is 9.
        const bool swapped = c0->owner->GetInstanceID() > c1->owner->GetInstanceID();
        ColliderState& a = swapped ? *c1 : *c0;
        ColliderState& b = swapped ? *c0 : *c1;
        const std::uint64_t key = KeyOf(a.owner->GetInstanceID(), b.owner->GetInstanceID());
        std::uint32_t slot = kNone;
        if (std::uint32_t* at = pairIndex_.Find(key)) {
            slot = *at;
            Pair& found = pairs_[slot];
            if (found.generationA != a.generation || found.generationB != b.generation) {
                // One side left the world and came back since: a new pair
                // in the old one's place.
                const std::uint64_t order = found.order;
                // Raising the serial cuts off manifolds and endings of the old pair, whose touch
                // count is lost in the reset below. The order is kept, so the new pair's events
                // take the same place among the others.
                const std::uint32_t serial = serials_[slot] + 1;
                // The slot must leave watched_ before the reset wipes watchIndex, or the list
                // would keep an entry that the pair no longer knows of.
                if (found.watchIndex != kNone) {
                    watched_[found.watchIndex] = watched_.back();
                    pairs_[watched_.back()].watchIndex = found.watchIndex;
                    watched_.pop_back();
                }
                found = Pair{};
                found.order = order;
                serials_[slot] = serial;
                found.key = key;
            }
        } else {
            if (!free_.empty()) {
                slot = free_.back();
                free_.pop_back();
            } else {
                slot = static_cast<std::uint32_t>(pairs_.size());
                pairs_.emplace_back();
                serials_.push_back(0);
            }
            Pair& made = pairs_[slot];
            made = Pair{};
            made.key = key;
            pairIndex_.Insert(key, slot);
        }
        Pair& pair = pairs_[slot];
        // Only a blank pair is filled in. A known one keeps its trigger kind even when it is found
        // again after a filter change.
        if (pair.a.RawPointer() == nullptr) {
            pair.a = Ref<Collider>(a.owner);
            pair.b = Ref<Collider>(b.owner);
            pair.generationA = a.generation;
            pair.generationB = b.generation;
            pair.trigger = a.trigger || b.trigger;
            pair.callbacks = a.Callbacks() | b.Callbacks();
        }
        live.pair = slot;
        live.serial = serials_[slot];
        live.swapped = swapped;
        return true;
    }
    return false;
}

// Gives up a slot whose pair no longer touches. The key is needed for the index and watchIndex for
// the list, so the reset comes after both.
void ContactTracker::Free(std::uint32_t slot) {
    Pair& pair = pairs_[slot];
    pairIndex_.Erase(pair.key);
    if (pair.watchIndex != kNone) {
        watched_[pair.watchIndex] = watched_.back();
        pairs_[watched_.back()].watchIndex = pair.watchIndex;
        watched_.pop_back();
    }
    // Manifolds that still name the slot find their pair anew.
    ++serials_[slot];
    pair = Pair{};
    free_.push_back(slot);
}

// Brings the pair's place in watched_ in line with its callbacks; calling it again without a
// change does nothing. Slot must be the pair's own, as the list stores slots and each pair stores
// its position there.
void ContactTracker::Watch(Pair& pair, std::uint32_t slot) {
    const bool watched = Watched(pair.trigger, pair.callbacks);
    if (watched == (pair.watchIndex != kNone)) return;
    if (watched) {
        pair.watchIndex = static_cast<std::uint32_t>(watched_.size());
        watched_.push_back(slot);
        return;
    }
    watched_[pair.watchIndex] = watched_.back();
    pairs_[watched_.back()].watchIndex = pair.watchIndex;
    watched_.pop_back();
    // Written last on purpose: when the pair is the final entry, the swap above has just set its
    // own watchIndex again.
    pair.watchIndex = kNone;
}

void ContactTracker::ReadCallbacks(Pair& pair) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    // With one side gone the last known mask stays.
    if (a == nullptr || b == nullptr || a->State() == nullptr || b->State() == nullptr) return;
    pair.callbacks = a->State()->Callbacks() | b->State()->Callbacks();
}

void ContactTracker::ReadVelocities(Pair& pair) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    // The old velocities stay when a side is gone, so the pair keeps those of the last step in
    // which both could be read.
    if (a == nullptr || b == nullptr || a->State() == nullptr || b->State() == nullptr) return;
    pair.velocityA = VelocityOf(*a->State());
    pair.velocityB = VelocityOf(*b->State());
}

void ContactTracker::ReadContacts(Pair& pair) {
    // The points are copied because Bullet goes on changing the manifold. A pair without a
    // manifold ends up with no contacts, not with those of an earlier step.
    pair.contactCount = 0;
    if (pair.manifold == nullptr) return;
    const btPersistentManifold& m = *pair.manifold;
    const bool swapped = pair.swapped;
    for (int i = 0; i < m.getNumContacts() && pair.contactCount < Collision::kMaxContacts; ++i) {
        const btManifoldPoint& pt = m.getContactPoint(i);
        if (pt.getDistance() >= kContactOffset) continue;
        Contact& contact = pair.contacts[static_cast<std::size_t>(pair.contactCount++)];
        contact.pointA = swapped ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA();
        contact.pointB = swapped ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB();
        // Bullet's normal points from its body 1 towards body 0. Turned round when swapped, it
        // points from the pair's b towards its a in either case.
        contact.normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
        contact.distance = pt.getDistance();
        contact.impulse = pt.getAppliedImpulse();
    }
}

// ---------------------------------------------------------------- a step

void ContactTracker::Update(PhysicsWorld& world) {
    ++step_;
    for (Live& live : live_) {
        // A told state wins over the contact points, which are read only for manifolds nobody has
        // reported on.
        bool touching = live.told ? live.toldTouching : Touches(*live.manifold);
        if (touching) {
            const bool current = live.filterVersion == filterVersion_;
            // The pair must be looked up again when the filter rules changed or when its slot has
            // since been freed or renewed.
            if (!current || (live.pair != kNone && serials_[live.pair] != live.serial)) {
                // The old touch is taken back first, or the pair would count this manifold twice.
                // If the same pair is found again its count goes 1, 0, 1; the noted ending is then
                // passed over and no exit or enter is sent.
                if (live.touching) {
                    live.touching = false;
                    Untouch(live);
                }
                touching = FindPair(world, live);
            } else if (live.pair == kNone) {
                touching = false;  // its colliders may not meet
            }
        }
        // Only changes matter from here on; a manifold that goes on touching costs no more work.
        if (touching == live.touching) continue;
        if (!touching) {
            live.touching = false;
            Untouch(live);
            continue;
        }
        live.touching = true;
        Pair& pair = pairs_[live.pair];
        // Only the first touching manifold starts the pair and supplies its contacts. A second one
        // raises the count to 2, and the pair ends when both are gone.
        if (pair.touches++ == 0) {
            pair.manifold = live.manifold;
            pair.swapped = live.swapped;
            if (!pair.entered) began_.push_back(live.pair);
        }
    }
    QueueEvents();
}

void ContactTracker::QueueEvents() {
    // Events of the last step that were not dispatched are dropped here, together with the ended
    // pairs they refer to.
    triggerEvents_.clear();
    collisionEvents_.clear();
    ended_.clear();
    events_.clear();
    if (callbacksChanged_) {
        callbacksChanged_ = false;
        for (std::uint32_t slot = 0; slot < pairs_.size(); ++slot) {
            Pair& pair = pairs_[slot];
            if (pair.key == 0) continue;
            // A pair that has not entered yet gets its new mask too, but is put on the watch list
            // only when it enters, below.
            ReadCallbacks(pair);
            if (pair.entered) Watch(pair, slot);
        }
    }
    // The pairs that began, in the order of their manifolds in the world.
    auto place = [&](std::uint32_t slot) {
        const btPersistentManifold* m = pairs_[slot].manifold;
        // Bullet keeps the manifold's position in the dispatcher's array in m_index1a. A pair
        // whose manifold is already gone sorts to the end.
        return m != nullptr ? m->m_index1a : std::numeric_limits<int>::max();
    };
    std::sort(began_.begin(), began_.end(), [&](std::uint32_t a, std::uint32_t b) { return place(a) < place(b); });
    for (std::uint32_t slot : began_) {
        Pair& pair = pairs_[slot];
        // A slot can be listed twice after its pair was renewed, and a touch can end before this
        // point. The first would enter twice, the second would enter without touching.
        if (pair.entered || pair.touches == 0) continue;
        pair.entered = true;
        pair.began = step_;
        // Order 0 means none was given yet; a renewed pair brings its old one along.
        if (pair.order == 0) pair.order = nextOrder_++;
        ReadCallbacks(pair);
        Watch(pair, slot);
        const std::uint8_t enter = pair.trigger ? kTriggerEnterCallback : kCollisionEnterCallback;
        // Exit receivers count as well: an exit reports the last velocities read, and these are
        // the first ones.
        if (!pair.trigger && (pair.callbacks & (enter | kCollisionExitCallback)) != 0) ReadVelocities(pair);
        // The pair has entered even if nobody hears it, so that later stays and its exit still
        // work.
        if ((pair.callbacks & enter) == 0) continue;
        if (!pair.trigger) ReadContacts(pair);
        events_.push_back({pair.order, Phase::Enter, pair.trigger, slot});
    }
    // The pairs that ended: an exit only when both colliders are still in
    // the world as they were (and someone hears it).
    for (const Ending& ending : ending_) {
        Pair& pair = pairs_[ending.pair];
        // Passed over when the slot is free, when it holds a newer pair, or when the pair touches
        // again.
        if (pair.key == 0 || serials_[ending.pair] != ending.serial || pair.touches > 0) continue;
        const std::uint8_t exit = pair.trigger ? kTriggerExitCallback : kCollisionExitCallback;
        if (pair.entered && InWorld(pair.a, pair.generationA) && InWorld(pair.b, pair.generationB) &&
            ((pair.a->State()->Callbacks() | pair.b->State()->Callbacks()) & exit) != 0) {
            // For an exit the last field is an index into ended_; enters and stays carry the slot
            // in pairs_.
            events_.push_back({pair.order, Phase::Exit, pair.trigger, static_cast<std::uint32_t>(ended_.size())});
            // A copy is kept because Free wipes the slot, while Dispatch still needs the colliders
            // and velocities.
            ended_.push_back(pair);
        }
        // Freed whether or not an exit was queued. This also takes the pair off watched_ before
        // the loop below runs over it.
        Free(ending.pair);
    }
    // The pairs some receiver hears in every step they touch.
    for (std::uint32_t slot : watched_) {
        Pair& pair = pairs_[slot];
        if (pair.touches == 0 || pair.manifold == nullptr) continue;
        // One active body is enough to keep the stays coming; they pause only while both are
        // inactive.
        pair.sleeping = !pair.manifold->getBody0()->isActive() && !pair.manifold->getBody1()->isActive();
        // Read before the tests that skip the stay, so that a pair watched only for its exit has
        // fresh velocities when it ends.
        if (!pair.trigger) ReadVelocities(pair);
        if (pair.began == step_) continue;  // it entered
        if (pair.sleeping || (pair.callbacks & StayBit(pair.trigger)) == 0) continue;
        if (!pair.trigger) ReadContacts(pair);
        events_.push_back({pair.order, Phase::Stay, pair.trigger, slot});
    }
    began_.clear();
    ending_.clear();
    // Events were queued by phase. Sorting by order puts them in the sequence in which the pairs
    // first entered: an exit of pair 2 goes before a stay of pair 5.
    std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.order < b.order; });
    for (const Event& event : events_) (event.trigger ? triggerEvents_ : collisionEvents_).push_back(event);
}

// All trigger events go out before the first collision event; within each kind the pairs' order
// holds.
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
    // A callback may lead to another delivery, which adds its receivers after these and can move
    // the vector. Hence the access by index, and the end at start for the outer call to find its
    // own entries.
    for (std::size_t i = start; i < receivers_.size(); ++i) {
        Behaviour* receiver = receivers_[i].Get();
        if (receiver == nullptr) continue;
        try {
            // False means that a collider of the event is gone, so the remaining receivers are not
            // called. An exception is logged and the next receiver still gets its call.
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
    // Looked up before the first delivery, whose callbacks may remove the collider from its body.
    // The Ref then shows whether the body's object still exists.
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
    // The other collider is fetched anew for each receiver, since any callback before it may have
    // destroyed it.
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
        // The Collision names both colliders, so delivery stops as soon as either is gone.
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
    // The first side's callbacks may have destroyed either collider, so both are fetched again
    // before the second side hears of it.
    a = pair.a.Get();
    b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    DeliverTrigger(*b, *a, event.phase);
}

void ContactTracker::DispatchCollision(const Event& event) {
    const Pair& pair = PairOf(event);
    // Builds the collision as one side sees it. It runs once for each collider, with velocities
    // and normals turned to suit that side.
    auto side = [&](Collider& self, Collider& other, bool isA) {
        Collision collision;
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        btVector3 own = isA ? pair.velocityA : pair.velocityB;
        btVector3 theirs = isA ? pair.velocityB : pair.velocityA;
        // The other's velocity as seen from self: with self at (2, 0, 0) and the other at rest it
        // is (-2, 0, 0), and the other side gets (2, 0, 0).
        collision.relativeVelocity = ToGlm(theirs - own);
        // An exit carries no contacts, though the copied pair may still hold those of an earlier
        // step.
        if (event.phase != Phase::Exit) {
            for (int i = 0; i < pair.contactCount; ++i) {
                const Contact& c = pair.contacts[static_cast<std::size_t>(i)];
                ContactPoint point;
                point.point = ToGlm((c.pointA + c.pointB) * 0.5f);
                // The stored normal points from b to a, so after the turn it points towards self
                // on both sides, and the impulse along it is the push on self.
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
    // Fetched again as the first side's callbacks may have destroyed a collider; the second side
    // then gets no call.
    a = pair.a.Get();
    b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    side(*b, *a, false);
}

}  // namespace Engine::detail
