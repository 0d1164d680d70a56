#pragma once
// AppliedDeathOnUnitInfo: the death tuning a killing object applies to the
// units it kills: the force multiplier (and its critical form), the random
// variation it is multiplied by, and the weighted death presets to choose
// from. Each has an authored value and a run-time override (remote death
// tuning, modificators); reading gives the override when there is one.
// ShouldDisableBreakBone keeps the death from breaking a body part.
//
// AvailableDeathKeys: one entry of the weighted death presets, a list of
// death preset keys (with several keys the preset is chosen by the body
// part nearest to the hit, see character_death_applier.hpp).
#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "core/random/random_objects.hpp"
#include "units/model/death_preset_info.hpp"

namespace Units {

struct AvailableDeathKeys {
    std::vector<DeathPresetKey> keys;

    AvailableDeathKeys() = default;
    explicit AvailableDeathKeys(DeathPresetKey key) : keys{std::move(key)} {}
    explicit AvailableDeathKeys(std::vector<DeathPresetKey> list) : keys(std::move(list)) {}

    BOOST_DESCRIBE_CLASS(AvailableDeathKeys, (), (keys), (), ())
};

class AppliedDeathOnUnitInfo {
public:
    using MinMaxValue = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue;
    using DeathPresets = Core::RandomObjects<AvailableDeathKeys>;

    MinMaxValue forceMultiplierVariation{1.0f, 1.0f};
    float deathForceMultiplier = 1.0f;
    float criticalDeathForceMultiplier = 1.0f;
    DeathPresets availableDeathPresets;

    AppliedDeathOnUnitInfo() = default;
    // Both multipliers set to the one given.
    AppliedDeathOnUnitInfo(float forceMultiplier, DeathPresets deathPresets);
    // Both multipliers, and the one death preset with weight 1.
    AppliedDeathOnUnitInfo(float forceMultiplier, const DeathPresetKey& deathPresetKey, bool shouldDisableBreakBone);

    float ForceMultiplier() const { return currentDeathForceMultiplier.value_or(deathForceMultiplier); }
    void SetForceMultiplier(float value) { currentDeathForceMultiplier = value; }
    float CriticalForceMultiplier() const {
        return currentCriticalDeathForceMultiplier.value_or(criticalDeathForceMultiplier);
    }
    void SetCriticalForceMultiplier(float value) { currentCriticalDeathForceMultiplier = value; }
    const MinMaxValue& ForceMultiplierVariation() const {
        return currentForceMultiplierVariation ? *currentForceMultiplierVariation : forceMultiplierVariation;
    }
    void SetForceMultiplierVariation(const MinMaxValue& value) { currentForceMultiplierVariation = value; }
    const DeathPresets& AvailableDeathPresets() const {
        return currentAvailableDeathPresets ? *currentAvailableDeathPresets : availableDeathPresets;
    }
    void SetAvailableDeathPresets(DeathPresets value) { currentAvailableDeathPresets = std::move(value); }
    bool ShouldDisableBreakBone() const { return shouldDisableBreakBone; }
    void SetShouldDisableBreakBone(bool value) { shouldDisableBreakBone = value; }

    BOOST_DESCRIBE_CLASS(AppliedDeathOnUnitInfo, (),
                         (forceMultiplierVariation, deathForceMultiplier, criticalDeathForceMultiplier,
                          availableDeathPresets),
                         (), ())

private:
    std::optional<float> currentDeathForceMultiplier;
    std::optional<MinMaxValue> currentForceMultiplierVariation;
    std::optional<float> currentCriticalDeathForceMultiplier;
    std::optional<DeathPresets> currentAvailableDeathPresets;
    bool shouldDisableBreakBone = false;
};

}  // namespace Units
