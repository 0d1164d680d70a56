#pragma once
// TriggerPointEvent: waits for a character to step on a point. Handling
// arms the trigger and makes the event active, so that a trigger started
// with InvokeEvent alone, as missions start their events, completes too.
// While armed, a collider whose object carries a BaseCharacter (the player
// or any other character) entering the event's trigger volume disarms it
// and completes the event; other colliders (a thrown box) do nothing.
// SkipEvent disarms the trigger and completes the event.
#include <boost/describe/class.hpp>

#include "level/events/game_event.hpp"

namespace Level {

class TriggerPointEvent : public CallbackEvent {
public:
    bool IsArmed() const { return isArmed_; }

    void SkipEvent() override;
    void OnTriggerEnter(Engine::Collider* other) override;

    BOOST_DESCRIBE_CLASS(TriggerPointEvent, (CallbackEvent), (), (), ())

protected:
    void HandleEvent() override;

private:
    bool isArmed_ = false;
};

}  // namespace Level
