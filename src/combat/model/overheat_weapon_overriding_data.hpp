#pragma once
// OverheatWeaponOverridingData: the overriding record of the overheating
// weapon component: its attack and delay ranges, and its glow gradient
// when shouldOverrideOverheatGradient. Clone is deep: new ranges with the
// same bounds and a new gradient with the same keys and mode.
#include <boost/describe/class.hpp>
#include <memory>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "platform/util/gradient.hpp"

namespace Combat {

class OverheatWeaponOverridingData : public IWeaponOverridingData {
public:
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue attacksToOverheat;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue overheatDelays;
    bool shouldOverrideOverheatGradient = false;
    Engine::Gradient overheatGradient;

    std::shared_ptr<OverheatWeaponOverridingData> Clone() const {
        auto copy = std::make_shared<OverheatWeaponOverridingData>();
        copy->attacksToOverheat =
            FyrnCommon::CustomTypes::MinMaxType::MinMaxValue(attacksToOverheat.minValue, attacksToOverheat.maxValue);
        copy->overheatDelays =
            FyrnCommon::CustomTypes::MinMaxType::MinMaxValue(overheatDelays.minValue, overheatDelays.maxValue);
        copy->shouldOverrideOverheatGradient = shouldOverrideOverheatGradient;
        copy->overheatGradient.colorKeys = overheatGradient.colorKeys;
        copy->overheatGradient.alphaKeys = overheatGradient.alphaKeys;
        copy->overheatGradient.mode = overheatGradient.mode;
        return copy;
    }

    BOOST_DESCRIBE_CLASS(OverheatWeaponOverridingData, (),
                         (attacksToOverheat, overheatDelays, shouldOverrideOverheatGradient, overheatGradient), (), ())
};

}  // namespace Combat
