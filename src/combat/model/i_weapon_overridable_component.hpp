#pragma once
// The two faces a part of a weapon (the weapon itself, its attack
// component, its pluggable components) shows to the remote weapon
// configuration.
//
// IWeaponOverridingDataOwner: the part owns one kind of overriding record.
// OverridingDataType is that kind; AcceptsOverridingData tells whether a
// record is of that kind or derives from it (the weapon hands a record to
// the first component that accepts it); TryApplyOverridingData applies a
// record of that kind and ignores anything else (none included);
// GetCurrentOverridingData gives a new record of the part's current values
// for a unit type.
//
// IWeaponOverridableComponent: TryApplyRemoteConfig takes the weapon's
// remote record (none when the configuration has no record for the
// weapon) at each equip; a part that reads nothing from it does nothing.
#include <memory>
#include <typeindex>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Combat {

struct WeaponRemoteConfig;

class IWeaponOverridingDataOwner {
public:
    virtual ~IWeaponOverridingDataOwner() = default;
    virtual std::type_index OverridingDataType() const = 0;
    virtual bool AcceptsOverridingData(const IWeaponOverridingData& record) const = 0;
    virtual void TryApplyOverridingData(const IWeaponOverridingData* record) = 0;
    virtual std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) const = 0;
};

class IWeaponOverridableComponent {
public:
    virtual ~IWeaponOverridableComponent() = default;
    virtual void TryApplyRemoteConfig(const WeaponRemoteConfig* config) { (void)config; }
};

}  // namespace Combat
