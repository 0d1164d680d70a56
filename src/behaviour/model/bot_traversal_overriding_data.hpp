#pragma once
// BotTraversalOverridingData: the unit overriding record of a rival bot's
// traversal: the looting animation and duration, the health factor at which
// it flees and the count of kills after which it leaves zombies alone (below
// 1: never). Read from the remote configuration, a looting duration that
// is not finite or outside 0 to MAX_REMOTE_LOOTING_DURATION seconds, or a
// health factor outside 0 to 1, becomes 0 (a new record's value), with one
// error line each.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "units/model/animation_type.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Behaviour {

class BotTraversalOverridingData : public Units::IOverridingData {
public:
    static constexpr float MAX_REMOTE_LOOTING_DURATION = 600.0f;

    Units::AnimationType lootingState = Units::AnimationType::None;
    float lootingDuration = 0.0f;
    float healthFactorToEscape = 0.0f;
    int enemiesCountToEndAttack = -1;

    void KeepRemoteRanges(const std::string& source) override;
    std::shared_ptr<Units::IOverridingData> Clone() const override {
        return std::make_shared<BotTraversalOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(BotTraversalOverridingData, (),
                         (lootingState, lootingDuration, healthFactorToEscape, enemiesCountToEndAttack), (), ())
};

}  // namespace Behaviour
