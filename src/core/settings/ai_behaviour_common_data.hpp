#pragma once
// AiBehaviourCommonData: the templates that the AI of every unit shares: the
// run-direction marker and the damage-over-time zone.
#include <boost/describe/class.hpp>

#include "behaviour/run_direction.hpp"
#include "combat/damage_over_time_zone_collider.hpp"
#include "platform/object/object.hpp"

namespace Core {

struct AiBehaviourCommonData {
    Engine::Ref<Behaviour::RunDirection> runDirectionTemplate;
    Engine::Ref<Combat::DamageOverTimeZoneCollider> damageOverTimeZoneTemplate;
};
BOOST_DESCRIBE_STRUCT(AiBehaviourCommonData, (), (runDirectionTemplate, damageOverTimeZoneTemplate))

}  // namespace Core
