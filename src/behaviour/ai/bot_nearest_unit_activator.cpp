/*
 * Puts a switch chosen by the unit's type before the base test, so a switched-off kind is refused
 * without any sector check.
 */
#include "behaviour/ai/bot_nearest_unit_activator.hpp"

namespace Behaviour {

bool BotNearestUnitActivator::IsNeedToFightWithUnit(Units::BaseObject* unit) const {
    if (unit == nullptr) return false;
    const bool allowed = unit->GetUnitType() == Units::UnitType::Zombie ? CanAttackEnemies : CanAttackPlayer;
    return allowed && NearestUnitActivator::IsNeedToFightWithUnit(unit);
}

}  // namespace Behaviour
