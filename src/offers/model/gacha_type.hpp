#pragma once
// GachaType: the kinds of gacha chest. The offers' enum, kept with the items
// because the gacha chest records carry it.
#include <boost/describe/enum.hpp>

namespace Offers {

enum class GachaType : int { None = 0, Resources = 1, Equipments = 2, Free = 3, Vip = 4 };
BOOST_DESCRIBE_ENUM(GachaType, None, Resources, Equipments, Free, Vip)

}  // namespace Offers
