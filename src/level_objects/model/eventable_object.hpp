#pragma once
// EventableObject: a record that turns the main character entering a
// trigger into an event. Whoever holds one calls Create when it comes into
// being (it follows the tracker's enter) and Destroy before it goes (it
// stops following); OnTriggered is raised when the entering collider's
// object carries a MainCharacter. Without a tracker both do nothing.
//
// Create and Destroy are defined beside the interaction triggers
// (level_objects/interactive/eventable_object.cpp), where the tracker and
// the character are complete.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace FyrnCommon::Colliders {
class TriggerEventsTracker;
}

namespace LevelObjects {

struct EventableObject {
    Engine::Event<> OnTriggered;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> triggerEventsTracker;

    void Create();
    void Destroy();
    bool IsFollowing() const { return subscription_.IsActive(); }

private:
    Engine::Subscription subscription_;
};
BOOST_DESCRIBE_STRUCT(EventableObject, (), (triggerEventsTracker))

}  // namespace LevelObjects
