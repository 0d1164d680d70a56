#pragma once
// EffectHandlerQualityOptimiser: scales the particle counts and emission
// rates of an effect by the particle multiplier of the quality level.
//
// When created: without an effectHandler it logs the warning "Effect
// handler (<object>) is null, disable particle quality optimiser" and stays
// inactive; with a handler without particle systems it stays inactive too.
// Otherwise it records each system's authored maximum particles and
// emission-rate multipliers once, then follows the quality level (and
// adjusts to the current one at once).
//
// AdjustSettings(level): nothing when shouldApplyMultiplier is false, when
// the level has no quality settings, or when its multiplier m equals the
// current one within float tolerance. Otherwise each system's maximum
// particles and both rate multipliers become the authored value x m
// rounded to the nearest whole number, halves to the even one. Scaling
// always starts from the authored values.
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "core/quality/quality_optimiser.hpp"
#include "platform/object/object.hpp"
#include "platform/render/particle_system.hpp"
#include "ui/effects/effect_handler.hpp"

namespace UI {

struct SaveParticleInfo {
    int maxParticleAmount = 0;
    float rateOverTimeMultiplier = 0.0f;
    float rateOverDistanceMultiplier = 0.0f;
};

class EffectHandlerQualityOptimiser : public FyrnCommon::QualitySettings::Core::QualityOptimiser {
public:
    Engine::Ref<EffectHandler> effectHandler;
    bool shouldApplyMultiplier = true;

    void Awake() override;
    void OnDestroy() override;
    void AdjustSettings(FyrnCommon::QualitySettings::Core::QualityLevelType qualityLevelType) override;

    float CurrentParticleCountMultiply() const { return currentParticleCountMultiply; }
    bool IsActive() const { return isActive; }

    BOOST_DESCRIBE_CLASS(EffectHandlerQualityOptimiser, (), (effectHandler, shouldApplyMultiplier), (), ())

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    std::map<const Engine::ParticleSystem*, SaveParticleInfo> originalParticleInfos;
    float currentParticleCountMultiply = 1.0f;
    bool isActive = false;
};

}  // namespace UI
