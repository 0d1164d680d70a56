/*
 * Scales the particle limits and emission rates of one effect to the quality level. Awake records
 * the authored values of each system and only then starts the base class, whose quality changes
 * arrive in AdjustSettings. An instance that found nothing to scale stays inactive, and its other
 * methods then do nothing.
 */
#include "ui/effects/effect_handler_quality_optimiser.hpp"

#include <cmath>

#include "core/logging/custom_debug.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/mathf.hpp"

namespace UI {

using FyrnCommon::QualitySettings::Core::QualityLevelType;
using FyrnCommon::QualitySettings::Core::QualitySettingsManager;

void EffectHandlerQualityOptimiser::Awake() {
    if (!effectHandler) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogWarning("Effect handler (" +
                                                                    Engine::Log::Printable(gameObject()->name()) +
                                                                    ") is null, disable particle quality optimiser");
        return;
    }
    const auto& systems = effectHandler->ParticleSystems();
    if (systems.empty()) return;
    for (const auto& system : systems) {
        // A system listed twice is taken once, so each has one record.
        if (!system || originalParticleInfos.count(system.Get()) != 0) continue;
        particleSystems.push_back(system);
        originalParticleInfos[system.Get()] = {system->main.maxParticles, system->emission.rateOverTimeMultiplier,
                                               system->emission.rateOverDistanceMultiplier};
    }
    // Set before the base Awake, because AdjustSettings returns early while this is false.
    isActive = true;
    QualityOptimiser::Awake();
}

void EffectHandlerQualityOptimiser::OnDestroy() {
    // The base class is torn down only if Awake got as far as starting it.
    if (isActive) QualityOptimiser::OnDestroy();
}

void EffectHandlerQualityOptimiser::AdjustSettings(QualityLevelType qualityLevelType) {
    if (!isActive || !shouldApplyMultiplier) return;
    const auto* settings = QualitySettingsManager::GetQualitySettings(qualityLevelType);
    if (settings == nullptr) return;
    float m = settings->particleAmountMultiply;
    // The multiplier starts at 1, so a first level with 1 leaves the authored values untouched.
    if (Engine::Mathf::Approximately(m, currentParticleCountMultiply)) return;
    currentParticleCountMultiply = m;
    for (const auto& system : particleSystems) {
        Engine::ParticleSystem* s = system.Get();
        if (s == nullptr) continue;
        // The entry exists, since Awake fills the list and the map together.
        const SaveParticleInfo& authored = originalParticleInfos[s];
        // An authored maximum of 25 at 0.5 gives 12.5 and becomes 12, while 35 gives 17.5 and
        // becomes 18. Going back to 1 restores 25 exactly, because the scaled value is never the
        // input.
        s->main.maxParticles = static_cast<int>(std::nearbyint(static_cast<float>(authored.maxParticleAmount) * m));
        s->emission.rateOverTimeMultiplier = std::nearbyint(authored.rateOverTimeMultiplier * m);
        s->emission.rateOverDistanceMultiplier = std::nearbyint(authored.rateOverDistanceMultiplier * m);
    }
}

}  // namespace UI
