#pragma once
// UnitWeaponComponent: the weapon in a unit's hand (priority 1, before
// health and the default components). This is its first form, with only
// what the unit root reads: the current and the start weapon and the
// current weapon's attack component, and OnWeaponPicked, raised when the
// unit picks up a weapon (the argument may be none). Picking, changing and dropping
// weapons come with the weapon component's own work.
#include "platform/events/event.hpp"
#include "units/core/i_weapon.hpp"
#include "units/core/interface_ref.hpp"
#include "units/core/unit_component.hpp"

namespace Units {

class BaseObject;

class UnitWeaponComponent : public UnitComponent<BaseObject> {
public:
    Engine::Event<IWeapon*> OnWeaponPicked;

    int Priority() const override { return 1; }

    IWeapon* CurrentWeapon() const { return currentWeapon.Get(); }
    IWeapon* StartWeapon() const { return startWeapon.Get(); }
    IAttackComponent* AttackComponent() const {
        IWeapon* weapon = CurrentWeapon();
        return weapon != nullptr ? weapon->AttackComponent() : nullptr;
    }
    // The physics of the weapon in the hand on or off.
    void SetWeaponPhysicsEnabled(bool isOn) {
        if (IWeapon* weapon = CurrentWeapon()) weapon->SetPhysicsEnabled(isOn, isOn);
    }
    // The weapon now in the hand (a scene component implementing IWeapon).
    void SetCurrentWeapon(IWeapon* weapon) { currentWeapon = weapon; }
    void SetStartWeapon(IWeapon* weapon) { startWeapon = weapon; }

private:
    InterfaceRef<IWeapon> currentWeapon;
    InterfaceRef<IWeapon> startWeapon;
};

}  // namespace Units
