#pragma once
// TraderOfferAnalyticInfo: a survivor's reward offer, the payload of the
// trader events (library JSON): the selected item's key (null without
// one) and each offered item's amount by key.
#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <string>

namespace Persistence {

struct TraderOfferAnalyticInfo {
    std::optional<std::string> reward_name;
    std::map<std::string, int> offeredRewards;
};
BOOST_DESCRIBE_STRUCT(TraderOfferAnalyticInfo, (), (reward_name, offeredRewards))

}  // namespace Persistence
