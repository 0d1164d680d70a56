#pragma once
// InteractableTrigger: an interaction trigger of an authored kind that only
// reports the end of its interaction (OnInteracted, with its success); the
// base's special survivor interactions use one.
//
// The interaction's data is built on first read from the shared settings
// of interactionType (CommonObjectsData), over interactUiTransform, else
// over the trigger's own transform, and kept: a kind set afterwards
// (Initialize) keeps the first record.
#include <boost/describe/class.hpp>
#include <memory>

#include "behaviour/model/interacted_object_data.hpp"
#include "level_objects/interactive/interactable_action_trigger.hpp"
#include "platform/object/transform.hpp"

namespace LevelObjects {

class InteractableTrigger : public InteractableActionTrigger {
public:
    Engine::Ref<Engine::Transform> interactUiTransform;

    Engine::Event<bool> OnInteracted;

    InteractableTrigger();
    ~InteractableTrigger() override;

    void Initialize(::Behaviour::InteractionType type) { interactionType = type; }

    ::Behaviour::InteractedObjectData* InteractedObjectData() override;
    ::Behaviour::InteractionType InteractionType() const override { return interactionType; }
    void DoAction(Units::BaseObject* unit, bool isSuccess) override;

    BOOST_DESCRIBE_CLASS(InteractableTrigger, (InteractableActionTrigger), (interactUiTransform), (), (interactionType))

private:
    ::Behaviour::InteractionType interactionType = ::Behaviour::InteractionType::None;
    std::unique_ptr<::Behaviour::InteractedObjectData> interactedObjectData_;
};

}  // namespace LevelObjects
