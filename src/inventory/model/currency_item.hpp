#pragma once
// CurrencyItem: an amount of one currency (a price or a payout).
#include <boost/describe/class.hpp>

#include "inventory/model/currency_type.hpp"

namespace Inventory {

struct CurrencyItem {
    CurrencyType currencyType = CurrencyType::None;
    int amount = 0;

    CurrencyItem() = default;
    CurrencyItem(CurrencyType currencyType, int amount) : currencyType(currencyType), amount(amount) {}
};
BOOST_DESCRIBE_STRUCT(CurrencyItem, (), (currencyType, amount))

}  // namespace Inventory
