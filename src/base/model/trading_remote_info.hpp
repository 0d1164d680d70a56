#pragma once
// TradingRemoteInfo: the trading survivor's offers ("trading_remote_info"):
// whether trading exists, the story mission from whose start it is active,
// the pre-generated presets used once each, then weighted random presets,
// and the countdown between refreshes.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/random/random_objects.hpp"
#include "core/timers/duration_settings.hpp"
#include "inventory/model/item_data.hpp"

namespace Base {

enum class TradeOfferBenefitType : int { None = 0, Medium = 5, High = 10 };
BOOST_DESCRIBE_ENUM(TradeOfferBenefitType, None, Medium, High)

struct TradeOffer {
    Inventory::ItemData giveItem;
    Inventory::ItemData receiveItem;
    TradeOfferBenefitType tradeOfferBenefitType = TradeOfferBenefitType::None;
};
BOOST_DESCRIBE_STRUCT(TradeOffer, (), (giveItem, receiveItem, tradeOfferBenefitType))

struct TradeOffersPreset {
    std::vector<TradeOffer> tradeOffers;
};
BOOST_DESCRIBE_STRUCT(TradeOffersPreset, (), (tradeOffers))

struct TradingRemoteInfo {
    bool isEnabled = false;
    int unlockMissionNumber = 0;  // 1-based story mission number
    std::vector<TradeOffersPreset> preGeneratedPresets;
    Core::RandomObjects<TradeOffersPreset> randomTradeOffersPresets;
    Core::DurationSettings refreshTime;
    bool isRefreshButtonAvailable = false;
};
BOOST_DESCRIBE_STRUCT(TradingRemoteInfo, (),
                      (isEnabled, unlockMissionNumber, preGeneratedPresets, randomTradeOffersPresets, refreshTime,
                       isRefreshButtonAvailable))

}  // namespace Base
