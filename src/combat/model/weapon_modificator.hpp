#pragma once
// WeaponModificator: the base of the modificator objects that weapons take
// by type (fire, electric chain, bleeding, stun). Lists hold them by
// reference, each element naming its concrete class; the kinds come with
// the modificator framework.
namespace Combat {

class WeaponModificator {
public:
    virtual ~WeaponModificator() = default;
};

}  // namespace Combat
