#pragma once
// IWeaponOverridingData: a record that a weapon hands to whichever of its
// parts owns that kind of record (model, attack, bunch, distance damage,
// overheat, unit speed). Lists hold them by reference, each element naming
// its concrete class. The records come with the weapons.
namespace Combat {

class IWeaponOverridingData {
public:
    virtual ~IWeaponOverridingData() = default;
};

}  // namespace Combat
