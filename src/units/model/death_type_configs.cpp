/*
 * Copies the values of a remote record into the killing object it is applied to; the record itself
 * stays unchanged and can be applied again.
 */
#include "units/model/death_type_configs.hpp"

#include "units/model/i_killing_object.hpp"

namespace Units {

void ForceMultiplierDeathTypeConfig::ApplyConfig(IKillingObject& killingObject) const {
    AppliedDeathOnUnitInfo* info = killingObject.AppliedDeathOnUnitInfo();
    if (info == nullptr) return;
    info->SetForceMultiplier(forceMultiplier);
    info->SetCriticalForceMultiplier(criticalForceMultiplier);
    // A record left at its defaults still overrides the authored values, with 1.
    info->SetForceMultiplierVariation(forceMultiplierVariation);
}

void SlicePresetsRemoteConfig::ApplyConfig(IKillingObject& killingObject) const {
    // Doesn't depend on the death tuning: slice presets are set even when AppliedDeathOnUnitInfo()
    // is null.
    if (ICanSlice* slicing = killingObject.SlicingObject()) slicing->SetAvailableSlicePresetKeys(availableSlicePresets);
}

void DeathPresetsRemoteConfig::ApplyConfig(IKillingObject& killingObject) const {
    if (AppliedDeathOnUnitInfo* info = killingObject.AppliedDeathOnUnitInfo())
        info->SetAvailableDeathPresets(availableDeathPresets);
}

}  // namespace Units
