#pragma once
// NotificationTransformUnitComponent: names the authored point above a
// unit's head where world-space notices (speech, offers) are placed. Users
// fall back to the unit's own transform when the unit has no such
// component or the point is not set (HeadNotificationTransformOf).
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"
#include "units/unit_component.hpp"

namespace Units {

class NotificationTransformUnitComponent : public UnitComponent<BaseObject> {
public:
    Engine::Ref<Engine::Transform> headNotificationTransform;

    Engine::Transform* HeadNotificationTransform() const { return headNotificationTransform.Get(); }

    // The unit's head point, else its own transform; none without a unit.
    static Engine::Transform* HeadNotificationTransformOf(BaseObject* unit) {
        if (unit == nullptr) return nullptr;
        if (auto* component = unit->GetUnitComponent<NotificationTransformUnitComponent>())
            if (Engine::Transform* head = component->HeadNotificationTransform()) return head;
        return unit->Transform();
    }

    BOOST_DESCRIBE_CLASS(NotificationTransformUnitComponent, (), (headNotificationTransform), (), ())
};

}  // namespace Units
