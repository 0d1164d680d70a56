/*
 * A single flag gates completion: handling raises it, and a character's entry or a skip lowers it
 * and completes the event.
 */
#include "level/events/trigger_point_event.hpp"

#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "units/base_character.hpp"

namespace Level {

void TriggerPointEvent::HandleEvent() {
    isArmed_ = true;
    isActive = true;
}

void TriggerPointEvent::SkipEvent() {
    isArmed_ = false;
    CompleteEvent();
}

void TriggerPointEvent::OnTriggerEnter(Engine::Collider* other) {
    if (!isArmed_ || other == nullptr || other->GetComponent<Units::BaseCharacter>() == nullptr) return;
    // Lowered first, so a second character entering later completes nothing.
    isArmed_ = false;
    CompleteEvent();
}

}  // namespace Level
