#pragma once
// CurrencySaveData: one currency of the saved wallet.
#include <boost/describe/class.hpp>
#include <string>

namespace Inventory {

struct CurrencySaveData {
    std::string currencyKey;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencySaveData, (), (currencyKey, amount))

}  // namespace Inventory
