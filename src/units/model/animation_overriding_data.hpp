#pragma once
// AnimationOverridingData: the overriding data of a unit's animation: the
// animation it starts with when it spawns, and whether that start waits a
// random delay drawn from a range (seconds).
#include <boost/describe/class.hpp>
#include <memory>

#include "core/custom_types/min_max_type.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Character::Components {

class AnimationOverridingData : public Units::IOverridingData {
public:
    bool shouldRandomizeDefaultStateDelay = false;
    Units::AnimationType defaultCharacterState = Units::AnimationType::None;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue randomizedDefaultStateDelay;

    AnimationOverridingData() = default;
    AnimationOverridingData(bool shouldRandomizeDefaultStateDelay, Units::AnimationType defaultCharacterState,
                            FyrnCommon::CustomTypes::MinMaxType::MinMaxValue randomizedDefaultStateDelay)
        : shouldRandomizeDefaultStateDelay(shouldRandomizeDefaultStateDelay),
          defaultCharacterState(defaultCharacterState),
          randomizedDefaultStateDelay(randomizedDefaultStateDelay) {}

    std::shared_ptr<Units::IOverridingData> Clone() const override {
        return std::make_shared<AnimationOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(AnimationOverridingData, (),
                         (shouldRandomizeDefaultStateDelay, defaultCharacterState, randomizedDefaultStateDelay), (), ())
};

}  // namespace Character::Components
