#pragma once
// The settings of the weapon modificators: the common part every
// modificator has (ModificatorConfig: the death its own damage causes, the
// limit on the target position and the damage steps by target position) and
// the settings of the four kinds.
//
// DamageMultiplierByAttackCount walks the steps in order and stops at the
// first whose count is above attackCount: the multiplier of the last step
// passed, 1 when none is passed. The steps are authored in ascending count.
//
// A range whose minimum is above its maximum draws from the range as given;
// RangeWarning names the first such range (empty when none), which the
// handlers log once per configuration.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "combat/model/damage_per_multiply_targets_info.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "units/model/death_preset_info.hpp"

namespace Combat {

class ModificatorConfig {
public:
    float deathForceMultiplier = 1;
    Units::DeathPresetKey deathPresetKey;
    int disableEffectWhenAttackTargetEqualOrMoreThen = -1;
    std::vector<DamagePerMultiplyTargetsInfo> damagePerMultiplyTargetsInfos;

    virtual ~ModificatorConfig() = default;

    float DamageMultiplierByAttackCount(int attackCount) const {
        float multiplier = 1;
        for (const DamagePerMultiplyTargetsInfo& step : damagePerMultiplyTargetsInfos) {
            if (step.count > attackCount) break;
            multiplier = step.multiplier;
        }
        return multiplier;
    }
    virtual std::string RangeWarning() const { return {}; }

    BOOST_DESCRIBE_CLASS(ModificatorConfig, (),
                         (deathForceMultiplier, deathPresetKey, disableEffectWhenAttackTargetEqualOrMoreThen,
                          damagePerMultiplyTargetsInfos),
                         (), ())
};

class DamageInPeriodModificatorConfig : public ModificatorConfig {
public:
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue damagePercent{10, 10};
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue everyHitDelay{0.5f, 0.5f};
    float fireDuration = 2;

    std::string RangeWarning() const override {
        if (damagePercent.minValue > damagePercent.maxValue) return "damagePercent";
        if (everyHitDelay.minValue > everyHitDelay.maxValue) return "everyHitDelay";
        return {};
    }

    BOOST_DESCRIBE_CLASS(DamageInPeriodModificatorConfig, (ModificatorConfig),
                         (damagePercent, everyHitDelay, fireDuration), (), ())
};

class FireModificatorConfig : public DamageInPeriodModificatorConfig {
public:
    BOOST_DESCRIBE_CLASS(FireModificatorConfig, (DamageInPeriodModificatorConfig), (), (), ())
};

class BleedingModificatorConfig : public DamageInPeriodModificatorConfig {
public:
    BOOST_DESCRIBE_CLASS(BleedingModificatorConfig, (DamageInPeriodModificatorConfig), (), (), ())
};

class ElectricModificatorConfig : public ModificatorConfig {
public:
    float radius = 3;
    float maxDuration = 0.5f;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue damage{5, 5};
    float delayToHitNext = 0.1f;

    std::string RangeWarning() const override {
        return damage.minValue > damage.maxValue ? std::string("damage") : std::string();
    }

    BOOST_DESCRIBE_CLASS(ElectricModificatorConfig, (ModificatorConfig), (radius, maxDuration, damage, delayToHitNext),
                         (), ())
};

class StunModificatorConfig : public ModificatorConfig {
public:
    float stunDuration = 2;

    BOOST_DESCRIBE_CLASS(StunModificatorConfig, (ModificatorConfig), (stunDuration), (), ())
};

}  // namespace Combat
