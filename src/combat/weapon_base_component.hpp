#pragma once
// WeaponBaseComponent: the base of every part of a weapon that follows its
// lifecycle (the attack component and the pluggable components). The weapon
// calls Initialize, Execute, Equip / UnEquip pairs and Dispose on each;
// the base keeps the weapon, the shooter and whether it is equipped.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseUnit;
}

namespace Combat {

class Weapon;

class WeaponBaseComponent : public Engine::Behaviour {
public:
    // Virtual operations, in slot order.
    virtual void Initialize(Weapon* weapon);
    virtual void Execute() {}
    virtual void Dispose() {}
    virtual void Equip(Units::BaseUnit* unit);
    virtual void Respawn() {}
    virtual void UnEquip() { isEquipped = false; }

    Weapon* GetWeapon() const;
    Units::BaseUnit* Shooter() const;
    bool IsEquipped() const { return isEquipped; }

    BOOST_DESCRIBE_CLASS(WeaponBaseComponent, (), (), (), ())

protected:
    Engine::Ref<Weapon> weapon;
    Engine::Ref<Units::BaseUnit> shooter;
    bool isEquipped = false;
};

}  // namespace Combat
