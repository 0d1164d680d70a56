/*
 * Gives callers of SaveManager the TradingSavings instance, obtained through Instance.
 */
#include "base/model/trading_savings.hpp"

#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Base::TradingSavings& SaveManager::TradingSavings() { return Instance<Base::TradingSavings>(); }

}  // namespace Persistence
