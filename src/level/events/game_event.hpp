#pragma once
// GameEvent: a scripted level event, a component of a level template that
// does one authored thing when a mission tells it to. InvokeEvent starts
// it: after delayForHandleEvent seconds of game time (scaled; a delayed
// call linked to the event's object, so a destroyed event never handles)
// HandleEvent runs. Each InvokeEvent starts another delayed handle.
// SkipEvent ends an event without its action (nothing here).
//
// CallbackEvent: an event that reports its end. InvokeCallbackEvent starts
// it once: on an inactive event the scene's floating joystick is released,
// touch input is held off with the event as requester (shouldDisableInput),
// the event becomes active and InvokeEvent follows; on an active one
// nothing happens. CompleteEvent, while active, gives back the touch input
// this event held off, raises OnCompleted and makes the event inactive;
// ChangeProgress raises OnProgressChanged while active. A destroyed event
// that still holds touch input gives it back.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace Units {
class MainCharacter;
}

namespace Level {

class GameEvent : public Engine::Behaviour {
public:
    float delayForHandleEvent = 0;
    bool isActive = false;

    void InvokeEvent();
    virtual void SkipEvent() {}
    // The current level's player character, or none.
    static Units::MainCharacter* Player();

    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnDestroyEvent(); }

    BOOST_DESCRIBE_CLASS(GameEvent, (), (delayForHandleEvent, isActive), (), ())

protected:
    virtual void OnCreate() {}
    virtual void OnDestroyEvent() {}
    virtual void HandleEvent() = 0;
};

class CallbackEvent : public GameEvent {
public:
    bool shouldDisableInput = false;

    Engine::Event<>& OnCompleted() { return onCompleted_; }
    Engine::Event<float, float, int>& OnProgressChanged() { return onProgressChanged_; }

    CallbackEvent* InvokeCallbackEvent();
    virtual void CompleteEvent();
    bool HoldsInput() const { return holdsInput_; }

    BOOST_DESCRIBE_CLASS(CallbackEvent, (GameEvent), (shouldDisableInput), (), ())

protected:
    void ChangeProgress(float current, float total, int targetText);
    void OnDestroyEvent() override;
    // Holds touch input off when the event asks for it and does not hold it
    // yet.
    void HoldInput();

private:
    void ReleaseInput();

    Engine::Event<> onCompleted_;
    Engine::Event<float, float, int> onProgressChanged_;
    bool holdsInput_ = false;
};

}  // namespace Level
