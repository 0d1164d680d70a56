#pragma once
// SliceWeaponComponent: the slice presets the weapon's kills may use. The
// authored list holds until the remote slice-preset death configuration
// sets a list of its own, which then holds until it is set again.
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "combat/weapon_base_component.hpp"
#include "units/model/i_killing_object.hpp"

namespace Combat {

class SliceWeaponComponent : public WeaponBaseComponent, public Units::ICanSlice {
public:
    std::vector<Units::SlicePresetKey> availableSlicePresetKeys;

    const std::vector<Units::SlicePresetKey>& AvailableSlicePresetKeys() const override {
        return currentAvailableSlicePresetKeys ? *currentAvailableSlicePresetKeys : availableSlicePresetKeys;
    }
    void SetAvailableSlicePresetKeys(std::vector<Units::SlicePresetKey> keys) override {
        currentAvailableSlicePresetKeys = std::move(keys);
    }

    BOOST_DESCRIBE_CLASS(SliceWeaponComponent, (WeaponBaseComponent), (availableSlicePresetKeys), (), ())

private:
    std::optional<std::vector<Units::SlicePresetKey>> currentAvailableSlicePresetKeys;
};

}  // namespace Combat
