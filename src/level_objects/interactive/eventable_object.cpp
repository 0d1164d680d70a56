// The operations of the eventable record that need the trigger tracker and
// the main character complete.
#include "level_objects/model/eventable_object.hpp"

#include "combat/physics/trigger_events_tracker.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

void EventableObject::Create() {
    subscription_.Reset();
    FyrnCommon::Colliders::TriggerEventsTracker* tracker = triggerEventsTracker.Get();
    if (tracker == nullptr) return;
    subscription_ = tracker->OnEnter.Subscribe([this](Engine::Collider*, Engine::Collider* other) {
        Units::MainCharacter* character = nullptr;
        if (InteractableObject::IsMainCharacter(other, character)) OnTriggered.Raise();
    });
}

void EventableObject::Destroy() { subscription_.Reset(); }

}  // namespace LevelObjects
