#include "combat/mass_damage_controller.hpp"

#include "units/base_unit.hpp"

namespace Combat {

MassDamageController::MassDamageController(Units::BaseUnit* baseUnit) {
    if (baseUnit == nullptr) return;
    currentWeapon_ = baseUnit->CurrentWeapon();
    weaponChanged_ = baseUnit->OnWeaponChanged.Subscribe(
        [this](Units::IWeapon*, Units::IWeapon* newWeapon, Units::AnimationType, bool) {
            currentWeapon_ = newWeapon;
            ++weaponChangesCount_;
        });
}

}  // namespace Combat
