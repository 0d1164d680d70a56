#pragma once
// The remote death tuning records of a weapon (IDeathTypeConfig), as the
// remote weapon configuration names them:
//   {"type": "Units.ForceMultiplierDeathTypeConfig",
//    "data": {"forceMultiplierVariation": {"minValue": 1, "maxValue": 1},
//             "forceMultiplier": 1, "criticalForceMultiplier": 1}}
//   {"type": "Units.SlicePresetsRemoteConfig",
//    "data": {"availableSlicePresets": [{"key": "..."}]}}
//   {"type": "Units.DeathPresetsRemoteConfig",
//    "data": {"availableDeathPresets": {"randomObjects":
//             [{"weight": 1, "value": {"keys": [{"key": "..."}]}}]}}}
// Applying one sets the matching overrides of the weapon's death tuning
// (applied_death_on_unit_info.hpp); the slice presets go to its slicing
// object when it has one.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/slice_preset_key.hpp"
#include "units/model/vocabulary/i_death_type_config.hpp"

namespace Units {

class ForceMultiplierDeathTypeConfig final : public IDeathTypeConfig {
public:
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue forceMultiplierVariation{1.0f, 1.0f};
    float forceMultiplier = 1.0f;
    float criticalForceMultiplier = 1.0f;

    void ApplyConfig(IKillingObject& killingObject) const override;

    BOOST_DESCRIBE_CLASS(ForceMultiplierDeathTypeConfig, (),
                         (forceMultiplierVariation, forceMultiplier, criticalForceMultiplier), (), ())
};

class SlicePresetsRemoteConfig final : public IDeathTypeConfig {
public:
    std::vector<SlicePresetKey> availableSlicePresets;

    void ApplyConfig(IKillingObject& killingObject) const override;

    BOOST_DESCRIBE_CLASS(SlicePresetsRemoteConfig, (), (availableSlicePresets), (), ())
};

class DeathPresetsRemoteConfig final : public IDeathTypeConfig {
public:
    AppliedDeathOnUnitInfo::DeathPresets availableDeathPresets;

    void ApplyConfig(IKillingObject& killingObject) const override;

    BOOST_DESCRIBE_CLASS(DeathPresetsRemoteConfig, (), (availableDeathPresets), (), ())
};

}  // namespace Units
