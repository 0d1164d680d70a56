#pragma once
// InBoxSavedData: the rewards waiting in the inbox ("inbox_data"), newest or
// most recently topped up first, at most one entry per item key.
#include <boost/describe/class.hpp>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Offers {

struct InBoxSavedData {
    std::vector<Inventory::ItemData> items;
};
BOOST_DESCRIBE_STRUCT(InBoxSavedData, (), (items))

}  // namespace Offers
