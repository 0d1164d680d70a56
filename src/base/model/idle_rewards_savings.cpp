/*
 * Gives SaveManager its accessor to the shared instance of the idle rewards savings.
 */
#include "base/model/idle_rewards_savings.hpp"

#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Base::IdleRewardsSavings& SaveManager::IdleRewardsSavings() { return Instance<Base::IdleRewardsSavings>(); }

}  // namespace Persistence
