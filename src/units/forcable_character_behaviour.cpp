/*
 * Ties a ForcableVirtualCharacter to the life of an engine object, passing force requests and
 * fixed steps on to the one instance it owns.
 */
#include "units/forcable_character_behaviour.hpp"

#include "platform/time/time.hpp"

namespace Units {

// Called for its side effect: the driver is built now and not at the first force.
void ForcableCharacterBehaviour::Awake() { Character(); }

ForcableVirtualCharacter& ForcableCharacterBehaviour::Character() {
    // massMultiplier is read only here, so a later change of the field does not reach a driver
    // already made.
    if (!forcableVirtualCharacter_)
        forcableVirtualCharacter_ = std::make_unique<ForcableVirtualCharacter>(massMultiplier, transform());
    return *forcableVirtualCharacter_;
}

void ForcableCharacterBehaviour::ProcessForce(ObjectRagdoll& ragdoll, const ForcePresetInfo& preset,
                                              float forceMultiplier, const glm::vec3& direction,
                                              const glm::vec3& additionalForwardForce, SideType side) {
    Character().ProcessForce(ragdoll, preset, forceMultiplier, direction, additionalForwardForce, side);
}

void ForcableCharacterBehaviour::StopForce() {
    // Stopping never creates the driver: without one there are no sequences to drop.
    if (forcableVirtualCharacter_) forcableVirtualCharacter_->StopForce();
}

void ForcableCharacterBehaviour::FixedUpdate() {
    if (forcableVirtualCharacter_) forcableVirtualCharacter_->FixedUpdate(Engine::Time::fixedDeltaTime());
}

}  // namespace Units
