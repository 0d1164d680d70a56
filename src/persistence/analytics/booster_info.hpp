#pragma once
// BoosterInfo: an item that was used, applied or equipped, with where it
// came from: the payload of "booster" (engine JSON).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

namespace Persistence {

enum class ItemSourceType : std::int32_t {
    None = 0,
    Craft = 1,
    Free = 2,
    Reward = 3,
    Chest = 4,
    Vip = 5,
    Backpack = 6,
    VipActiveChanged = 7,
};
BOOST_DESCRIBE_ENUM(ItemSourceType, None, Craft, Free, Reward, Chest, Vip, Backpack, VipActiveChanged)

struct BoosterInfo {
    std::string boosterType;  // snake_case item type
    std::string boosterKey;   // the item key
    std::string source;       // snake_case ItemSourceType
    std::string levelName;    // the current level key, or "between_levels"
    std::string currentMission;
};
BOOST_DESCRIBE_STRUCT(BoosterInfo, (), (boosterType, boosterKey, source, levelName, currentMission))

}  // namespace Persistence
