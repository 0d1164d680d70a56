/*
 * Supplies the interaction system with one lazily built data record and passes the end of an
 * interaction on to subscribers of an event.
 */
#include "level_objects/interactive/interactable_trigger.hpp"

#include "core/model/common_objects_data.hpp"

namespace LevelObjects {

InteractableTrigger::InteractableTrigger() = default;
InteractableTrigger::~InteractableTrigger() = default;

::Behaviour::InteractedObjectData* InteractableTrigger::InteractedObjectData() {
    if (!interactedObjectData_) {
        // The choice is made once; changing interactUiTransform after the first read has no effect
        // on the record.
        Engine::Transform* ui = interactUiTransform ? interactUiTransform.Get() : transform();
        interactedObjectData_ = std::make_unique<::Behaviour::InteractedObjectData>(
            Core::CommonObjectsData::GetInteractableData(interactionType), ui, ui);
    }
    return interactedObjectData_.get();
}

void InteractableTrigger::DoAction(Units::BaseObject* /*unit*/, bool isSuccess) { OnInteracted.Raise(isSuccess); }

}  // namespace LevelObjects
