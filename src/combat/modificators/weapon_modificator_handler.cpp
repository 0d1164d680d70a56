/*
 * Sets up the part all handler kinds share: the engine object's name, the carrier, the shooter and
 * the damage factor.
 */
#include "combat/modificators/weapon_modificator_handler.hpp"

#include "units/base_object.hpp"

namespace Combat {

WeaponModificatorHandler::WeaponModificatorHandler(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter,
                                                   float damageMultiplyFactor)
    : Engine::Object("WeaponModificatorHandler"),
      appliedOnUnit(appliedOnUnit),
      shooter(shooter),
      damageMultiplyFactor(damageMultiplyFactor) {}

}  // namespace Combat
