#pragma once
// MassDamageController: the playable character's controller of damage
// spread over several targets. This first form follows the unit's weapon
// changes (the weapon it would spread the damage of); the spread itself
// comes with the combat's mass damage. Dispose (also run by the
// destructor) stops following; a second call does nothing.
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/player_character_services.hpp"

namespace Units {
class BaseUnit;
class IWeapon;
}  // namespace Units

namespace Combat {

class MassDamageController : public Units::IPlayerCharacterController {
public:
    explicit MassDamageController(Units::BaseUnit* baseUnit);
    ~MassDamageController() override { Dispose(); }

    void Dispose() override { weaponChanged_.Reset(); }

    Units::IWeapon* CurrentWeapon() const { return currentWeapon_; }
    int WeaponChangesCount() const { return weaponChangesCount_; }

private:
    Units::IWeapon* currentWeapon_ = nullptr;
    int weaponChangesCount_ = 0;
    Engine::Subscription weaponChanged_;
};

}  // namespace Combat
