#pragma once
// WeaponHolsterOverridingData: the holster's start weapon for one unit:
// whether a backpack weapon of weaponKey is added at spawn. A level's record
// may be ignored (IgnoreLevelData), which leaves the holster as it is.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Units {

class WeaponHolsterOverridingData : public IOverridingData {
public:
    bool shouldOverrideWeapon = true;
    std::string weaponKey;
    bool IsIgnored = false;

    WeaponHolsterOverridingData() = default;
    WeaponHolsterOverridingData(bool shouldOverrideWeapon, std::string weaponKey)
        : shouldOverrideWeapon(shouldOverrideWeapon), weaponKey(std::move(weaponKey)) {}

    void IgnoreLevelData() override { IsIgnored = true; }
    std::shared_ptr<IOverridingData> Clone() const override {
        return std::make_shared<WeaponHolsterOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(WeaponHolsterOverridingData, (), (shouldOverrideWeapon, weaponKey), (), ())
};

}  // namespace Units
