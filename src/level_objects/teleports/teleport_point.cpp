/*
 * Decides whether a finished interaction counts as a use of the teleport and announces it by
 * event; moving the player is left to the event's subscribers. Repair callbacks steer the outcome
 * through the same CanInteract flag that the action checks.
 */
#include "level_objects/teleports/teleport_point.hpp"

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/model/interacted_object_data.hpp"
#include "core/model/common_objects_data.hpp"
#include "level/model/switchable_object_remote_infos.hpp"
#include "platform/object/game_object.hpp"
#include "units/base_object.hpp"

namespace LevelObjects {

TeleportPoint::TeleportPoint() = default;
TeleportPoint::~TeleportPoint() = default;

void TeleportPoint::Initialize(const ::Level::TeleportPointRemoteInfo* remoteInfo) {
    if (remoteInfo != nullptr) SetRemoteInfoToTemplate(*remoteInfo);
}

void TeleportPoint::SetRemoteInfoToTemplate(const ::Level::TeleportPointRemoteInfo& remoteInfo) {
    gameObject()->SetActive(remoteInfo.isActive);
}

::Behaviour::InteractedObjectData* TeleportPoint::InteractedObjectData() {
    if (!interactedObjectData_) {
        // The transform is chosen on the first call and serves both arguments; a later change of
        // interactUiTransform does not rebuild the data.
        Engine::Transform* ui = InteractUiTransform();
        interactedObjectData_ = std::make_unique<::Behaviour::InteractedObjectData>(
            Core::CommonObjectsData::GetInteractableData(::Behaviour::InteractionType::Teleporting), ui, ui);
    }
    return interactedObjectData_.get();
}

void TeleportPoint::DoAction(Units::BaseObject* baseObject, bool isSuccess) {
    // CanInteract is tested again at the end, because the point may have been switched off while
    // the interaction was running.
    if (!isSuccess || !CanInteract() || baseObject == nullptr) return;
    if (baseObject->GetUnitComponent<::Behaviour::CharacterInteractionComponent>() == nullptr) return;
    OnTeleportUsed(this);
}

void TeleportPoint::ObjectFixed(bool /*isFromSaves*/) { SetCanInteract(true); }

void TeleportPoint::ObjectNotFixed(bool /*isFromSaves*/) { SetCanInteract(false); }

}  // namespace LevelObjects
