/*
 * Holds the callbacks through which units read remote settings, in one record that lives as long
 * as the program. The setters replace callbacks; the getters call them anew on each read, so no
 * answer is cached here and a changed setting shows at the next read.
 */
#include "units/model/units_remote_config.hpp"

#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

struct Sources {
    std::function<VignetteRemoteInfo()> vignetteRemoteInfo;
    std::function<bool()> shouldAttackPlayerAfterZombieHit;
    std::function<bool()> shouldUseNewForceOnDeathLogic;
};

Sources& Current() {
    static Sources sources;
    // Runs once, on the first access. The registered reset drops all three callbacks, after which
    // the getters give defaults until the setters are called again.
    static const bool registered = Engine::StaticReset::Register([] { sources = Sources(); });
    (void)registered;
    return sources;
}

}  // namespace

void UnitsRemoteConfig::SetSources(std::function<VignetteRemoteInfo()> vignetteRemoteInfo,
                                   std::function<bool()> shouldAttackPlayerAfterZombieHit) {
    Current().vignetteRemoteInfo = std::move(vignetteRemoteInfo);
    Current().shouldAttackPlayerAfterZombieHit = std::move(shouldAttackPlayerAfterZombieHit);
}

void UnitsRemoteConfig::SetForceOnDeathSource(std::function<bool()> shouldUseNewForceOnDeathLogic) {
    Current().shouldUseNewForceOnDeathLogic = std::move(shouldUseNewForceOnDeathLogic);
}

VignetteRemoteInfo UnitsRemoteConfig::GetVignetteRemoteInfo() {
    // Calling an empty std::function throws, so the source is tested first.
    return Current().vignetteRemoteInfo ? Current().vignetteRemoteInfo() : VignetteRemoteInfo{};
}

bool UnitsRemoteConfig::ShouldAttackPlayerAfterZombieHit() {
    return Current().shouldAttackPlayerAfterZombieHit ? Current().shouldAttackPlayerAfterZombieHit() : false;
}

bool UnitsRemoteConfig::ShouldUseNewForceOnDeathLogic() {
    return Current().shouldUseNewForceOnDeathLogic ? Current().shouldUseNewForceOnDeathLogic() : false;
}

}  // namespace Units
