#pragma once
// BaseZone: an area that reacts to units entering and leaving its trigger
// tracker (localTrigger), which it follows from its creation. The unit of a
// contact is the BaseUnit on the entering collider's rigidbody object, or
// on the collider's own object without a rigidbody.
//
// SlowdownZone (mud, water, debris): a unit entering loses the fraction
// speedMultiplier of its current speed multiplier; a unit already held is
// not slowed again, so a body whose several colliders enter is slowed once.
// The part taken is given back exactly on leaving (the first of its
// colliders to leave ends it), so overlapping zones multiply and give the
// starting value back once all are left, in any order. With
// delayToResetSpeed above 0 the unit is not held: the speed comes back
// after that many seconds of game time for a unit still alive, and each
// entry slows it again. Either way a held or timed unit that is killed, or
// whose object is switched off (returned to its pool), gets its speed back
// at once: a pooled unit must never keep a zone's slowdown into its next
// life.
//
// AnimationZone: a unit entering has the animator of its animation
// component triggered with the type's name ("None" or "Stumble").
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "level_objects/model/zone_types.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine
namespace Units {
class BaseObject;
class BaseUnit;
}  // namespace Units

namespace LevelObjects {

class BaseZone : public Engine::Behaviour {
public:
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> localTrigger;

    ~BaseZone() override;

    void Awake() override;
    void OnDestroy() override;
    virtual Units::BaseUnit* OnZoneEnter(Engine::Collider* triggerCollider, Engine::Collider* otherCollider) = 0;
    virtual Units::BaseUnit* OnZoneExit(Engine::Collider* triggerCollider, Engine::Collider* otherCollider) = 0;
    // The authoring step: the trigger tracker found among the children
    // becomes localTrigger, and its collider a trigger. True when it found
    // one.
    virtual bool FillEditor();

    // The object a contact stands for and the unit on it.
    static Engine::Transform* ContactTransform(Engine::Collider* otherCollider);
    static Units::BaseUnit* UnitOf(Engine::Collider* otherCollider);

    BOOST_DESCRIBE_CLASS(BaseZone, (), (localTrigger), (), ())

private:
    void Unsubscribe();
    void Enter(Engine::Collider* trigger, Engine::Collider* other) { OnZoneEnter(trigger, other); }
    void Exit(Engine::Collider* trigger, Engine::Collider* other) { OnZoneExit(trigger, other); }

    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> subscribedTrigger;
};

class SlowdownZone : public BaseZone {
public:
    float speedMultiplier = 0.5f;
    float delayToResetSpeed = -1.0f;

    ~SlowdownZone() override;

    void Awake() override;
    Units::BaseUnit* OnZoneEnter(Engine::Collider* triggerCollider, Engine::Collider* otherCollider) override;
    Units::BaseUnit* OnZoneExit(Engine::Collider* triggerCollider, Engine::Collider* otherCollider) override;
    void Update() override;
    void OnDestroy() override;

    int HeldCount() const { return static_cast<int>(units.size()); }
    int TimedCount() const { return static_cast<int>(timedUnits.size()); }

    BOOST_DESCRIBE_CLASS(SlowdownZone, (BaseZone), (speedMultiplier, delayToResetSpeed), (), ())

private:
    // A held unit by the transform of its contact. Lists that keep their
    // memory, made at Awake for a crowd: units come and go every frame in a
    // busy level.
    struct HeldUnit {
        Engine::Transform* key = nullptr;
        SlowdownZoneInfo info;
    };
    struct TimedUnit {
        SlowdownZoneInfo info;
        Engine::TweenPtr timer;
        int id = 0;
    };

    static void GiveBack(const SlowdownZoneInfo& info);
    void Watch(Units::BaseUnit* unit);
    void Unwatch(Units::BaseUnit* unit);
    void OnUnitKilled(Units::BaseObject* killed, Units::BaseObject* killer);
    void OnUnitDestroyed(Units::BaseObject* unit);
    // Gives back and forgets every slowdown of `unit`, held or timed.
    void Release(Units::BaseUnit* unit, bool giveBack);
    void ResetTimed(int id);

    std::vector<HeldUnit> units;
    std::vector<TimedUnit> timedUnits;
    int nextTimedId = 1;
};

class AnimationZone : public BaseZone {
public:
    TriggerCharacterAnimationTypes triggerAnimationType = TriggerCharacterAnimationTypes::None;

    void Awake() override;
    Units::BaseUnit* OnZoneEnter(Engine::Collider* triggerCollider, Engine::Collider* otherCollider) override;
    Units::BaseUnit* OnZoneExit(Engine::Collider* triggerCollider, Engine::Collider* otherCollider) override;

    int TriggerAnimationHash() const { return triggerAnimationHash; }

    BOOST_DESCRIBE_CLASS(AnimationZone, (BaseZone), (triggerAnimationType), (), ())

private:
    int triggerAnimationHash = 0;
};

}  // namespace LevelObjects
