/*
 * Fills in the authored death tuning; the run-time overrides stay empty, so the multipliers and
 * presets read as given here until a setter is called.
 */
#include "units/model/applied_death_on_unit_info.hpp"

namespace Units {

// forceMultiplierVariation is not a parameter and stays at 1 to 1.
AppliedDeathOnUnitInfo::AppliedDeathOnUnitInfo(float forceMultiplier, DeathPresets deathPresets)
    : deathForceMultiplier(forceMultiplier),
      criticalDeathForceMultiplier(forceMultiplier),
      availableDeathPresets(std::move(deathPresets)) {}

AppliedDeathOnUnitInfo::AppliedDeathOnUnitInfo(float forceMultiplier, const DeathPresetKey& deathPresetKey,
                                               bool disableBreakBone)
    : deathForceMultiplier(forceMultiplier),
      criticalDeathForceMultiplier(forceMultiplier),
      shouldDisableBreakBone(disableBreakBone) {
    availableDeathPresets.randomObjects.emplace_back(1, AvailableDeathKeys(deathPresetKey));
}

}  // namespace Units
