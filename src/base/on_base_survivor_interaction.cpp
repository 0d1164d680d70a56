/*
 * Picks the transform for a survivor's interaction view: the head notification point if there is
 * one, else the unit's own transform.
 */
#include "base/model/on_base_survivor_interaction.hpp"

#include "units/base_object.hpp"
#include "units/notification_transform_unit_component.hpp"

namespace Base {

Engine::Transform* OnBaseSpecialInteraction::GetUiViewTransform() const {
    // The cast also yields null when no unit is set.
    auto* owner = dynamic_cast<Units::BaseObject*>(unit.Get());
    if (owner == nullptr) return nullptr;
    if (auto* notification = owner->GetUnitComponent<Units::NotificationTransformUnitComponent>())
        if (Engine::Transform* head = notification->HeadNotificationTransform()) return head;
    return owner->transform();
}

}  // namespace Base
