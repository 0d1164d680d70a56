#pragma once
// PlayerAbilitiesConfig: the player's abilities ("skills_configs"): whether
// they exist, the skills level table, the currency the abilities tab's
// rewarded ad adds, and the configuration of each ability (held by
// reference, each naming its configuration class). The ability
// configurations and the abilities module come with the skills.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "inventory/model/currency_item.hpp"

namespace Skills {

// One ability's configuration (prices and unlock levels per level).
class IPlayerAbilityConfig {
public:
    virtual ~IPlayerAbilityConfig() = default;
};

struct LevelExperienceConfig {
    // The experience from one skills level to the next: entry k leads from
    // level k + 1 to level k + 2.
    int experienceToNext = 0;
};
BOOST_DESCRIBE_STRUCT(LevelExperienceConfig, (), (experienceToNext))

struct PlayerAbilitiesConfig {
    bool isEnabled = false;
    std::vector<LevelExperienceConfig> skillByLevelExperiences;
    Inventory::CurrencyItem addedByAdsItems;
    std::vector<std::shared_ptr<IPlayerAbilityConfig>> skills;
};
BOOST_DESCRIBE_STRUCT(PlayerAbilitiesConfig, (), (isEnabled, skillByLevelExperiences, addedByAdsItems, skills))

}  // namespace Skills
