#pragma once
// The overriding records of the weapon components that take remote values
// (IWeaponOverridingData): each replaces every field it lists on the
// component it is made for, whatever the value's sign.
#include <boost/describe/class.hpp>
#include <memory>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Combat {

// For DistanceDamageWeaponComponent.
class DistanceDamageWeaponOverridingData : public IWeaponOverridingData {
public:
    Engine::AnimationCurve damageCurve;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue damageRanges;

    // A new curve with the same keys and a new range with the same bounds.
    std::shared_ptr<DistanceDamageWeaponOverridingData> Clone() const {
        auto copy = std::make_shared<DistanceDamageWeaponOverridingData>();
        copy->damageCurve.keys = damageCurve.keys;
        copy->damageRanges =
            FyrnCommon::CustomTypes::MinMaxType::MinMaxValue(damageRanges.minValue, damageRanges.maxValue);
        return copy;
    }

    BOOST_DESCRIBE_CLASS(DistanceDamageWeaponOverridingData, (), (damageCurve, damageRanges), (), ())
};

// For UnitSpeedWeaponComponent.
class UnitSpeedWeaponOverridingData : public IWeaponOverridingData {
public:
    float speedToDecrease = 0;

    std::shared_ptr<UnitSpeedWeaponOverridingData> Clone() const {
        return std::make_shared<UnitSpeedWeaponOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(UnitSpeedWeaponOverridingData, (), (speedToDecrease), (), ())
};

// For BunchWeaponComponent.
class BunchWeaponOverridingData : public IWeaponOverridingData {
public:
    float attacksInBunch = 0;
    float bunchReloadDelay = 0;

    std::shared_ptr<BunchWeaponOverridingData> Clone() const {
        return std::make_shared<BunchWeaponOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(BunchWeaponOverridingData, (), (attacksInBunch, bunchReloadDelay), (), ())
};

}  // namespace Combat
