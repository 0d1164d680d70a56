#pragma once
// BotTraversalOverridingData: the unit overriding record of a rival bot's
// traversal: the looting animation and duration, the health factor at which
// it flees and the count of kills after which it leaves zombies alone (below
// 1: never).
#include <boost/describe/class.hpp>
#include <memory>

#include "units/model/animation_type.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Behaviour {

class BotTraversalOverridingData : public Units::IOverridingData {
public:
    Units::AnimationType lootingState = Units::AnimationType::None;
    float lootingDuration = 0.0f;
    float healthFactorToEscape = 0.0f;
    int enemiesCountToEndAttack = -1;

    std::shared_ptr<Units::IOverridingData> Clone() const override {
        return std::make_shared<BotTraversalOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(BotTraversalOverridingData, (),
                         (lootingState, lootingDuration, healthFactorToEscape, enemiesCountToEndAttack), (), ())
};

}  // namespace Behaviour
