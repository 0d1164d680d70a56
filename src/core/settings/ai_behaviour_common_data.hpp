#pragma once
// AiBehaviourCommonData: the templates that the AI of every unit shares: the
// run-direction marker and the damage-over-time zone. The components are
// those of the behaviour and combat subsystems, declared here only (see
// common_objects_data.hpp).
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"

namespace Behaviour {
class RunDirection;
}
namespace Combat {
class DamageOverTimeZoneCollider;
}

namespace Core {

struct AiBehaviourCommonData {
    Engine::Ref<Behaviour::RunDirection> runDirectionTemplate;
    Engine::Ref<Combat::DamageOverTimeZoneCollider> damageOverTimeZoneTemplate;
};
BOOST_DESCRIBE_STRUCT(AiBehaviourCommonData, (), (runDirectionTemplate, damageOverTimeZoneTemplate))

}  // namespace Core
