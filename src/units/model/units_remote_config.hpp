#pragma once
// The remote configuration that units read, as they see it: the low-health
// vignette record, the one flag of the player difficulty record that
// damage reads, and whether deaths use the death presets
// ("should_use_new_force_on_death_logic" is 1). The start-up connects them to the remote configuration;
// without a source they are the records' defaults.
#include <functional>

#include "units/model/vignette_remote_info.hpp"

namespace Units {

class UnitsRemoteConfig {
public:
    static void SetSources(std::function<VignetteRemoteInfo()> vignetteRemoteInfo,
                           std::function<bool()> shouldAttackPlayerAfterZombieHit);
    static void SetForceOnDeathSource(std::function<bool()> shouldUseNewForceOnDeathLogic);
    static VignetteRemoteInfo GetVignetteRemoteInfo();
    static bool ShouldAttackPlayerAfterZombieHit();
    static bool ShouldUseNewForceOnDeathLogic();
};

}  // namespace Units
