#pragma once
// InteractableActionTrigger: the base of the trigger volumes that start the
// player's stand-still interaction when the player walks in (notes,
// triggers of the base's and the converters' actions). A concrete class
// gives the interaction's data and kind and does its work in DoAction.
//
// The trigger's own physics trigger: a main character entering while
// CanInteract hands its interaction component a request for this trigger
// (completion DoAction, start StartInteracting, progress view
// rewriteInteractionUi, not while enemies are near, no progress callback),
// queued behind the interaction the character runs, if any; a character
// without an interaction component is ignored. Leaving while CanInteract
// withdraws the request from the component taken on entry. With CanInteract
// off both contacts are ignored.
//
// The callbacks reach the trigger through a reference: a trigger destroyed
// meanwhile is never called. StartInteracting raises OnStartInteracting.
#include <boost/describe/class.hpp>

#include "behaviour/model/i_interactable.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/model/play_animation_info.hpp"

namespace Behaviour {
class CharacterInteractionComponent;
}
namespace Units {
class BaseObject;
}

namespace LevelObjects {

class InteractableActionTrigger : public Engine::Behaviour, public ::Behaviour::IInteractable {
public:
    Engine::Event<> OnStartInteracting;

    bool CanInteract() const { return canInteract_; }
    void SetCanInteract(bool value) { canInteract_ = value; }

    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const override { return interactLoopSound; }
    const Core::PlayAnimationInfo& PlayAnimationInfo() const override { return playAnimationInfo_; }
    // The end of the interaction: success or not (a withdrawn request ends
    // without success).
    virtual void DoAction(Units::BaseObject* unit, bool isSuccess) = 0;
    virtual void StartInteracting(Units::BaseObject* unit);

    // The interaction component taken at the last entry (none before).
    ::Behaviour::CharacterInteractionComponent* InteractionComponent() const { return interactionComponent.Get(); }

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    BOOST_DESCRIBE_CLASS(InteractableActionTrigger, (), (), (), (interactLoopSound, rewriteInteractionUi))

protected:
    InteractableActionTrigger();

    FYRNCommon::SoundManager::SoundKey interactLoopSound;
    Engine::Ref<::Behaviour::PickProgress> rewriteInteractionUi;
    Engine::Ref<::Behaviour::CharacterInteractionComponent> interactionComponent;

private:
    bool canInteract_ = true;
    Core::PlayAnimationInfo playAnimationInfo_;
};

}  // namespace LevelObjects
