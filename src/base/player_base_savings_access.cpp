// SaveManager's accessors of the player base's savings classes.
#include "base/idle_rewards_savings.hpp"
#include "base/trading_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Base::TradingSavings& SaveManager::TradingSavings() { return Instance<Base::TradingSavings>(); }

Base::IdleRewardsSavings& SaveManager::IdleRewardsSavings() { return Instance<Base::IdleRewardsSavings>(); }

}  // namespace Persistence
