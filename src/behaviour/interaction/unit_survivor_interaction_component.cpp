/*
 * Ties a special interaction and its view to a unit's life and to a trigger zone around it.
 * Initialize has to come first: until then Enable and Disable, also when called through the
 * object's own hooks, do nothing. Dispose returns the component to that state, and zone events
 * change only the view, never whether the interaction is enabled.
 */
#include "behaviour/interaction/unit_survivor_interaction_component.hpp"

#include "units/base_object.hpp"

namespace Behaviour {

UnitSpecialInteractionComponent::~UnitSpecialInteractionComponent() = default;

void UnitSpecialInteractionComponent::Initialize(Units::BaseObject* unit) {
    Units::UnitComponent<Units::BaseObject>::Initialize(unit);
    if (specialInteraction) {
        specialInteraction->Initialize(unit);
        isInteractionInitialized_ = true;
    }
    // A set followedTrigger_ means the handlers are already added, so a repeated Initialize does
    // not add them twice.
    if (Units::TriggerPlayerEntranceChecker* trigger = showSpecialInteractionViewTrigger.Get();
        trigger != nullptr && !followedTrigger_) {
        trigger->OnPlayerEnter.Add(this, &UnitSpecialInteractionComponent::PlayerEntered);
        trigger->OnPlayerExit.Add(this, &UnitSpecialInteractionComponent::PlayerExited);
        followedTrigger_ = trigger;
    }
}

void UnitSpecialInteractionComponent::Dispose() {
    Units::UnitComponent<Units::BaseObject>::Dispose();
    // The flag keeps a second Dispose, such as the one from OnDestroy after an explicit call, from
    // disposing the interaction again.
    if (specialInteraction && isInteractionInitialized_) specialInteraction->Dispose();
    isInteractionInitialized_ = false;
    // Uses the remembered zone, not the public field, which may have been reassigned since the
    // handlers were added.
    if (Units::TriggerPlayerEntranceChecker* trigger = followedTrigger_.Get()) {
        trigger->OnPlayerEnter.Remove(this, &UnitSpecialInteractionComponent::PlayerEntered);
        trigger->OnPlayerExit.Remove(this, &UnitSpecialInteractionComponent::PlayerExited);
    }
    followedTrigger_.Reset();
}

// The view is shown without asking whether the player is inside the zone; a later exit hides it.
void UnitSpecialInteractionComponent::Enable() {
    if (!specialInteraction || !isInteractionInitialized_) return;
    specialInteraction->ShowView();
    specialInteraction->Enable();
}

void UnitSpecialInteractionComponent::Disable() {
    if (!specialInteraction || !isInteractionInitialized_) return;
    specialInteraction->HideView();
    specialInteraction->Disable();
}

void UnitSpecialInteractionComponent::OnEnable() { Enable(); }
void UnitSpecialInteractionComponent::OnDisable() { Disable(); }
void UnitSpecialInteractionComponent::OnDestroy() { Dispose(); }

// The zone is followed even when no interaction is set, hence the null check.
void UnitSpecialInteractionComponent::PlayerEntered(Units::MainCharacter* /*character*/) {
    if (specialInteraction && specialInteraction->IsEnabled()) specialInteraction->ShowView();
}

void UnitSpecialInteractionComponent::PlayerExited(Units::MainCharacter* /*character*/) {
    if (specialInteraction && specialInteraction->IsEnabled()) specialInteraction->HideView();
}

}  // namespace Behaviour
