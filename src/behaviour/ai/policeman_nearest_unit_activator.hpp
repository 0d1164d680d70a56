#pragma once
// PolicemanNearestUnitActivator: a policeman's detector fights only live
// units that are themselves attacking someone (IsAnyUnitInTarget), in any
// direction.
#include <boost/describe/class.hpp>

#include "behaviour/ai/nearest_unit_activator.hpp"

namespace Behaviour {

class PolicemanNearestUnitActivator : public NearestUnitActivator {
public:
    bool IsNeedToFightWithUnit(Units::BaseObject* unit) const override;

    BOOST_DESCRIBE_CLASS(PolicemanNearestUnitActivator, (NearestUnitActivator), (), (), ())
};

}  // namespace Behaviour
