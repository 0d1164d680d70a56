/*
 * Turns the player's entry into a trigger volume into a request to the character's interaction
 * component, and the exit into its withdrawal. Entry stores the component and exit stops the
 * request on that stored one, while the component reports back through StartInteracting and
 * DoAction.
 */
#include "level_objects/interactive/interactable_action_trigger.hpp"

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/model/interaction_component_sequence_info.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

InteractableActionTrigger::InteractableActionTrigger() {
    playAnimationInfo_.animationType = Units::AnimationType::Interacting;
}

// An override replaces the raise too, so it must call this version for listeners of
// OnStartInteracting to be told.
void InteractableActionTrigger::StartInteracting(Units::BaseObject* /*unit*/) { OnStartInteracting.Raise(); }

void InteractableActionTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!canInteract_) return;
    Units::MainCharacter* character = nullptr;
    if (!InteractableObject::IsMainCharacter(other, character)) return;
    auto* interaction = character->GetUnitComponent<::Behaviour::CharacterInteractionComponent>();
    if (interaction == nullptr) return;
    // Stored before TrySetup, so a callback run during that call already finds it through
    // InteractionComponent().
    interactionComponent = interaction;
    const Engine::Ref<InteractableActionTrigger> self(this);
    ::Behaviour::InteractionComponentSequenceInfo info(
        this,
        [self](Units::BaseObject* unit, bool isSuccess) {
            if (InteractableActionTrigger* trigger = self.Get()) trigger->DoAction(unit, isSuccess);
        },
        [self](Units::BaseObject* unit) {
            if (InteractableActionTrigger* trigger = self.Get()) trigger->StartInteracting(unit);
        },
        rewriteInteractionUi, false);
    interaction->TrySetup(std::move(info), interaction->HasInteraction());
}

void InteractableActionTrigger::OnTriggerExit(Engine::Collider* other) {
    if (!canInteract_) return;
    Units::MainCharacter* character = nullptr;
    if (!InteractableObject::IsMainCharacter(other, character)) return;
    // Empty when no entry has stored a component or the stored one is gone; there is nothing to
    // stop then.
    if (::Behaviour::CharacterInteractionComponent* interaction = interactionComponent.Get()) interaction->Stop(this);
}

}  // namespace LevelObjects
