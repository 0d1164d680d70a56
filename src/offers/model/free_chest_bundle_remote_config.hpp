#pragma once
// FreeChestBundleRemoteConfig: the shop's free chest: reward presets given
// in order once each, then weighted random presets, and the cooldown.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/random/random_objects.hpp"
#include "core/timers/duration_settings.hpp"
#include "inventory/model/item_data.hpp"
#include "offers/model/bundle_remote_config.hpp"

namespace Offers {

struct RewardsPreset {
    std::vector<Inventory::ItemData> rewards;
};
BOOST_DESCRIBE_STRUCT(RewardsPreset, (), (rewards))

class FreeChestBundleRemoteConfig : public BundleRemoteConfig {
public:
    std::vector<RewardsPreset> preGeneratedRewardsPresets;
    Core::RandomObjects<RewardsPreset> randomRewardsPresets;
    Core::DurationSettings cooldownDuration;

    BOOST_DESCRIBE_CLASS(FreeChestBundleRemoteConfig, (BundleRemoteConfig),
                         (preGeneratedRewardsPresets, randomRewardsPresets, cooldownDuration), (), ())
};

}  // namespace Offers
