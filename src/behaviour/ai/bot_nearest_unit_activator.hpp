#pragma once
// BotNearestUnitActivator: a rival bot's detector, which fights zombies and
// other units under two separate switches (the bot's traversal sets them).
// A unit whose type is exactly Zombie needs CanAttackEnemies, any other
// CanAttackPlayer; then the base test decides.
#include <boost/describe/class.hpp>

#include "behaviour/ai/nearest_unit_activator.hpp"

namespace Behaviour {

class BotNearestUnitActivator : public NearestUnitActivator {
public:
    bool CanAttackPlayer = true;
    bool CanAttackEnemies = true;

    bool IsNeedToFightWithUnit(Units::BaseObject* unit) const override;

    BOOST_DESCRIBE_CLASS(BotNearestUnitActivator, (NearestUnitActivator), (), (), ())
};

}  // namespace Behaviour
