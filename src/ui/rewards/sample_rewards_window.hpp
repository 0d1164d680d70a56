#pragma once
// SampleRewardsWindow: the sample rewards window of the content, a rewards
// window over the base record that does not pause the game.
#include <boost/describe/class.hpp>

#include "ui/rewards/base_rewards_window.hpp"

namespace UI {

class SampleRewardsWindow : public BaseRewardsWindow<BaseRewardsWindowWindowInfo> {
public:
    bool ShouldDisableUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(SampleRewardsWindow, (BaseRewardsWindow<BaseRewardsWindowWindowInfo>), (), (), ())
};

}  // namespace UI
