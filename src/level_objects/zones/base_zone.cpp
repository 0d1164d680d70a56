/*
 * Turns trigger contacts into effects on units. The base class subscribes to a tracker and
 * forwards its enter and exit events to the virtual handlers of the concrete zone. The slowdown
 * zone records exactly how much speed it took in one of two lists, held until exit or timed until
 * a delay ends, and watches those units so that death, destruction or deactivation also clears the
 * record. A unit's event handlers stay attached as long as either list mentions it. The animation
 * zone only fires a trigger and keeps no record of units.
 */
#include "level_objects/zones/base_zone.hpp"

#include <algorithm>

#include "platform/animation/animator.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_unit.hpp"

namespace LevelObjects {

// ---- base

BaseZone::~BaseZone() { Unsubscribe(); }

void BaseZone::Awake() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = localTrigger.Get()) {
        tracker->OnEnter.Add(this, &BaseZone::Enter);
        tracker->OnExit.Add(this, &BaseZone::Exit);
        // The tracker actually subscribed to is remembered apart from localTrigger, so reassigning
        // that field later cannot leave handlers behind on the old one.
        subscribedTrigger = localTrigger;
    }
}

void BaseZone::OnDestroy() { Unsubscribe(); }

void BaseZone::Unsubscribe() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = subscribedTrigger.Get()) {
        tracker->OnEnter.Remove(this, &BaseZone::Enter);
        tracker->OnExit.Remove(this, &BaseZone::Exit);
    }
    // Both OnDestroy and the destructor come here; the reset turns the second call into a no-op.
    subscribedTrigger.Reset();
}

bool BaseZone::FillEditor() {
    auto* tracker = gameObject()->GetComponentInChildren<FyrnCommon::Colliders::TriggerEventsTracker>(true);
    if (tracker == nullptr) return false;
    localTrigger = Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker>(tracker);
    Engine::Collider* collider = tracker->Collider();
    // The collider on the tracker's own object is the fallback when the tracker reports none.
    if (collider == nullptr) collider = tracker->gameObject()->GetComponent<Engine::Collider>();
    if (collider != nullptr) collider->isTrigger = true;
    return true;
}

Engine::Transform* BaseZone::ContactTransform(Engine::Collider* otherCollider) {
    if (otherCollider == nullptr) return nullptr;
    // All colliders of one rigidbody map to the same transform, which lets SlowdownZone use it as
    // the key of a held body.
    if (Engine::Rigidbody* body = otherCollider->attachedRigidbody()) return body->transform();
    return otherCollider->transform();
}

Units::BaseUnit* BaseZone::UnitOf(Engine::Collider* otherCollider) {
    Engine::Transform* t = ContactTransform(otherCollider);
    return t != nullptr ? t->gameObject()->GetComponent<Units::BaseUnit>() : nullptr;
}

// ---- slowdown

namespace {
// Units a slowdown zone holds at once in a busy level (a horde crossing it).
constexpr std::size_t kCrowd = 64;
}  // namespace

void SlowdownZone::Awake() {
    // The lists are sized before the base class subscribes and contacts can start filling them.
    units.reserve(kCrowd);
    timedUnits.reserve(kCrowd);
    BaseZone::Awake();
}

SlowdownZone::~SlowdownZone() {
    // The timer callbacks capture this, so none may outlive the zone.
    for (auto& timed : timedUnits)
        if (timed.timer) timed.timer->Kill();
}

void SlowdownZone::GiveBack(const SlowdownZoneInfo& info) {
    // The stored amount is added back rather than the multiplier divided, so the order of leaving
    // does not matter. Two zones of 0.5 take 1.0 to 0.5 and then 0.25; leaving the first adds 0.5
    // for 0.75, and leaving the second adds 0.25 for 1.0.
    if (Units::BaseUnit* unit = info.unit.Get()) unit->CurrentSpeedMultiplier += info.loseSpeed;
}

Units::BaseUnit* SlowdownZone::OnZoneEnter(Engine::Collider*, Engine::Collider* otherCollider) {
    Engine::Transform* t = ContactTransform(otherCollider);
    if (t == nullptr) return nullptr;
    auto held = std::find_if(units.begin(), units.end(), [t](const HeldUnit& u) { return u.key == t; });
    // Another collider of a held body takes no further speed. Timed units are not in this list, so
    // each of their entries slows them again.
    if (held != units.end()) return held->info.unit.Get();
    auto* unit = t->gameObject()->GetComponent<Units::BaseUnit>();
    if (unit == nullptr) return nullptr;
    const float loseSpeed = unit->CurrentSpeedMultiplier * speedMultiplier;
    unit->CurrentSpeedMultiplier -= loseSpeed;
    // Watch must run before the new entry is stored: it searches the lists to see whether the unit
    // is already followed, and would otherwise find this entry and never subscribe.
    Watch(unit);
    SlowdownZoneInfo info{Engine::Ref<Units::BaseUnit>(unit), loseSpeed};
    if (delayToResetSpeed > 0.0f) {
        // The callback finds its entry by id because erasing other entries shifts positions, and
        // one unit may have several timed entries.
        const int id = nextTimedId++;
        Engine::TweenPtr timer = Engine::Tweens::DelayedCall(
            delayToResetSpeed, [this, id] { ResetTimed(id); }, false);
        timer->SetLink(gameObject());
        timedUnits.push_back(TimedUnit{info, std::move(timer), id});
    } else {
        units.push_back(HeldUnit{t, info});
    }
    return unit;
}

Units::BaseUnit* SlowdownZone::OnZoneExit(Engine::Collider*, Engine::Collider* otherCollider) {
    Engine::Transform* t = ContactTransform(otherCollider);
    auto held = std::find_if(units.begin(), units.end(), [t](const HeldUnit& u) { return u.key == t; });
    // A timed unit is not found here, so leaving the zone does not shorten its delay.
    if (t == nullptr || held == units.end()) return nullptr;
    // The record is copied out because erasing invalidates the iterator, and the erase must come
    // before Unwatch, which keeps the handlers while an entry remains.
    SlowdownZoneInfo info = held->info;
    units.erase(held);
    GiveBack(info);
    Unwatch(info.unit.Get());
    return info.unit.Get();
}

void SlowdownZone::ResetTimed(int id) {
    auto it = std::find_if(timedUnits.begin(), timedUnits.end(), [id](const TimedUnit& u) { return u.id == id; });
    // Release may already have dropped the entry, and its speed has then been settled.
    if (it == timedUnits.end()) return;
    SlowdownZoneInfo info = it->info;
    timedUnits.erase(it);
    Units::BaseUnit* unit = info.unit.Get();
    if (unit != nullptr && unit->IsAlive) GiveBack(info);
    Unwatch(unit);
}

void SlowdownZone::Watch(Units::BaseUnit* unit) {
    const bool watched =
        std::any_of(units.begin(), units.end(), [unit](const auto& e) { return e.info.unit.Get() == unit; }) ||
        std::any_of(timedUnits.begin(), timedUnits.end(), [unit](const auto& e) { return e.info.unit.Get() == unit; });
    // One subscription serves all of a unit's entries, so a kill is handled once however many
    // slowdowns are stacked.
    if (watched) return;
    unit->OnUnitKilled.Add(this, &SlowdownZone::OnUnitKilled);
    unit->OnUnitDestroyed.Add(this, &SlowdownZone::OnUnitDestroyed);
}

void SlowdownZone::Unwatch(Units::BaseUnit* unit) {
    if (unit == nullptr) return;
    const bool watched =
        std::any_of(units.begin(), units.end(), [unit](const auto& e) { return e.info.unit.Get() == unit; }) ||
        std::any_of(timedUnits.begin(), timedUnits.end(), [unit](const auto& e) { return e.info.unit.Get() == unit; });
    if (watched) return;
    unit->OnUnitKilled.Remove(this, &SlowdownZone::OnUnitKilled);
    unit->OnUnitDestroyed.Remove(this, &SlowdownZone::OnUnitDestroyed);
}

// Both lists are swept because a unit can have several timed entries, each with its own amount and
// timer. No entry is left afterwards, so the handlers are removed without the search Unwatch
// makes. The unit must not be null.
void SlowdownZone::Release(Units::BaseUnit* unit, bool giveBack) {
    for (auto it = units.begin(); it != units.end();) {
        if (it->info.unit.Get() == unit) {
            if (giveBack) GiveBack(it->info);
            it = units.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = timedUnits.begin(); it != timedUnits.end();) {
        if (it->info.unit.Get() == unit) {
            if (giveBack) GiveBack(it->info);
            if (it->timer) it->timer->Kill();
            it = timedUnits.erase(it);
        } else {
            ++it;
        }
    }
    unit->OnUnitKilled.Remove(this, &SlowdownZone::OnUnitKilled);
    unit->OnUnitDestroyed.Remove(this, &SlowdownZone::OnUnitDestroyed);
}

void SlowdownZone::OnUnitKilled(Units::BaseObject* killed, Units::BaseObject*) {
    if (auto* unit = dynamic_cast<Units::BaseUnit*>(killed)) Release(unit, true);
}

void SlowdownZone::OnUnitDestroyed(Units::BaseObject* destroyed) {
    // A unit being destroyed has no further use for its speed, so its entries are only dropped.
    if (auto* unit = dynamic_cast<Units::BaseUnit*>(destroyed)) Release(unit, false);
}

void SlowdownZone::Update() {
    // A unit returned to its pool is switched off without leaving the
    // trigger: it gets its speed back as on leaving.
    if (units.empty() && timedUnits.empty()) return;
    // Release erases from the lists being scanned, so the scan only picks a unit and the release
    // follows it. One unit is released per frame; others switched off at the same time wait for
    // the next frames.
    Units::BaseUnit* parked = nullptr;
    for (const HeldUnit& held : units)
        if (Units::BaseUnit* unit = held.info.unit.Get(); unit != nullptr && !unit->gameObject()->activeInHierarchy()) {
            parked = unit;
            break;
        }
    if (parked == nullptr)
        for (const auto& timed : timedUnits)
            if (Units::BaseUnit* unit = timed.info.unit.Get();
                unit != nullptr && !unit->gameObject()->activeInHierarchy()) {
                parked = unit;
                break;
            }
    if (parked != nullptr) Release(parked, true);
}

void SlowdownZone::OnDestroy() {
    // The zone's object going (the level unloading) ends its hold: every
    // unit still in it walks on at the speed it had before.
    std::vector<Units::BaseUnit*> held;
    for (const HeldUnit& entry : units)
        if (Units::BaseUnit* unit = entry.info.unit.Get()) held.push_back(unit);
    for (const auto& timed : timedUnits)
        if (Units::BaseUnit* unit = timed.info.unit.Get()) held.push_back(unit);
    std::sort(held.begin(), held.end());
    // A unit with three timed entries appears three times here, yet a single Release clears them
    // all, so duplicates are removed first.
    held.erase(std::unique(held.begin(), held.end()), held.end());
    for (Units::BaseUnit* unit : held) Release(unit, true);
    // Entries whose unit no longer exists were not collected above and are dropped here.
    units.clear();
    timedUnits.clear();
    BaseZone::OnDestroy();
}

// ---- animation

void AnimationZone::Awake() {
    // The hash is computed once, so changing the type after Awake has no effect. Every type other
    // than Stumble gives "None".
    triggerAnimationHash = Engine::Animator::StringToHash(
        triggerAnimationType == TriggerCharacterAnimationTypes::Stumble ? "Stumble" : "None");
    BaseZone::Awake();
}

Units::BaseUnit* AnimationZone::OnZoneEnter(Engine::Collider*, Engine::Collider* otherCollider) {
    Units::BaseUnit* unit = UnitOf(otherCollider);
    if (unit == nullptr) return nullptr;
    // A unit without the component or an animator is still returned as entered. Nothing is
    // remembered, so a body with two colliders sets the trigger twice.
    if (auto* animation = unit->GetUnitComponent<Units::AnimationUnitComponent>())
        if (Engine::Animator* animator = animation->Animator()) animator->SetTrigger(triggerAnimationHash);
    return unit;
}

Units::BaseUnit* AnimationZone::OnZoneExit(Engine::Collider*, Engine::Collider*) { return nullptr; }

}  // namespace LevelObjects
