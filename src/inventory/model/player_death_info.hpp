#pragma once
// PlayerDeathInfo: where the player last died and what they carried: the
// lost backpack waiting in that level. Saved under "player_death_info_key"
// with the engine JSON. An empty deathLevelKey means there is no lost
// backpack.
//
// The carried items are held by reference through the item interface, so
// that the saved form names each item's own class and reading rebuilds it as
// that class.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/i_backpack_item.hpp"

namespace Core {

struct PlayerDeathInfo {
    std::string deathLevelKey;
    glm::vec3 position{0.0f};
    std::vector<std::shared_ptr<Inventory::IBackpackItem>> backpackItems;
    std::vector<std::string> equippedItemKeys;
};
BOOST_DESCRIBE_STRUCT(PlayerDeathInfo, (), (deathLevelKey, position, backpackItems, equippedItemKeys))

}  // namespace Core
