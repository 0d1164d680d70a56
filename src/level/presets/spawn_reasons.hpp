#pragma once
// The two spawn reasons of a wave (ISpawnReason).
//
// SpawnAfterDelayReason: valid `delay` seconds of scaled time after
// Initialize (a delayed call; a second Initialize starts it again); it
// then raises OnValidChange(true). A reason released while its call waits
// ends the call.
//
// SpawnOnTriggerReason: valid when the main character's body enters the
// tracker's trigger; other colliders, and the character's own triggers
// (its detector spheres, which reach past its body), are ignored. It then stops listening
// and raises OnValidChange(true). A reason released earlier stops
// listening; a tracker destroyed first is simply gone.
#include <boost/describe/class.hpp>

#include "combat/physics/trigger_events_tracker.hpp"
#include "level/model/i_spawn_reason.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"

namespace Engine {
class Collider;
}

namespace Level {

class SpawnAfterDelayReason : public ISpawnReason {
public:
    float delay = 0;

    SpawnAfterDelayReason() = default;
    SpawnAfterDelayReason(const SpawnAfterDelayReason& other) : ISpawnReason(), delay(other.delay) {}
    SpawnAfterDelayReason& operator=(const SpawnAfterDelayReason&) = delete;
    ~SpawnAfterDelayReason() override;

    bool IsSpawnReasonValid() const override { return isValid; }
    void Initialize() override;

    BOOST_DESCRIBE_CLASS(SpawnAfterDelayReason, (), (delay), (), ())

private:
    void Fire();

    bool isValid = false;
    Engine::TweenPtr delayedCall;
};

class SpawnOnTriggerReason : public ISpawnReason {
public:
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> tracker;

    SpawnOnTriggerReason() = default;
    SpawnOnTriggerReason(const SpawnOnTriggerReason& other) : ISpawnReason(), tracker(other.tracker) {}
    SpawnOnTriggerReason& operator=(const SpawnOnTriggerReason&) = delete;
    ~SpawnOnTriggerReason() override;

    bool IsSpawnReasonValid() const override { return isValid; }
    void Initialize() override;

    BOOST_DESCRIBE_CLASS(SpawnOnTriggerReason, (), (tracker), (), ())

private:
    void Tracker_OnEnter(Engine::Collider* own, Engine::Collider* other);
    void StopListening();

    bool isValid = false;
    bool isListening = false;
};

}  // namespace Level
