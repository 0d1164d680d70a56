#pragma once
// CurrenciesSaveData: the saved currency wallet ("currency"), written by the
// currency saving (StorageSavings) and read back by it.
#include <boost/describe/class.hpp>
#include <vector>

#include "inventory/model/currency_save_data.hpp"

namespace Inventory {

struct CurrenciesSaveData {
    std::vector<CurrencySaveData> currencies;
};
BOOST_DESCRIBE_STRUCT(CurrenciesSaveData, (), (currencies))

}  // namespace Inventory
