/*
 * Replaces the inherited fight test: null is refused first, and no angle is checked.
 */
#include "behaviour/ai/policeman_nearest_unit_activator.hpp"

namespace Behaviour {

bool PolicemanNearestUnitActivator::IsNeedToFightWithUnit(Units::BaseObject* unit) const {
    return unit != nullptr && unit->IsAlive && unit->IsAnyUnitInTarget();
}

}  // namespace Behaviour
