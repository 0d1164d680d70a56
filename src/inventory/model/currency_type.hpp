#pragma once
// CurrencyType: the currencies of the wallet.
#include <boost/describe/enum.hpp>

namespace Inventory {

enum class CurrencyType : int { None = 0, SkipTickets = 1, Bones = 2 };
BOOST_DESCRIBE_ENUM(CurrencyType, None, SkipTickets, Bones)

}  // namespace Inventory
