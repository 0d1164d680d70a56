#pragma once
// TradingManager: trading with the survivors (one per scene), as the
// containers make it: it holds its constructor arguments.
#include <memory>
#include <utility>

#include "base/model/survivors_data.hpp"
#include "base/model/trading_common_data.hpp"
#include "base/model/trading_remote_info.hpp"

namespace Base {

class TradingManager {
public:
    TradingManager(const TradingCommonData* tradingCommonData, std::shared_ptr<TradingRemoteInfo> tradingRemoteInfo,
                   const SurvivorsData* survivorsData)
        : tradingCommonData(tradingCommonData),
          tradingRemoteInfo(std::move(tradingRemoteInfo)),
          survivorsData(survivorsData) {}

    const TradingCommonData* tradingCommonData;
    std::shared_ptr<TradingRemoteInfo> tradingRemoteInfo;
    const SurvivorsData* survivorsData;
};

}  // namespace Base
