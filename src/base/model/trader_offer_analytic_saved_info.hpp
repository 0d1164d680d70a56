#pragma once
// TraderOfferAnalyticSavedInfo: a trader's reward offer kept for a later
// analytics event.
#include <boost/describe/class.hpp>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Persistence {

struct TraderOfferAnalyticSavedInfo {
    Inventory::ItemData selectedOffer;
    std::vector<Inventory::ItemData> availableOffers;
};
BOOST_DESCRIBE_STRUCT(TraderOfferAnalyticSavedInfo, (), (selectedOffer, availableOffers))

}  // namespace Persistence
