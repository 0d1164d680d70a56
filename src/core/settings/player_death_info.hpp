#pragma once
// PlayerDeathInfo: where the player last died and what they carried: the
// lost backpack waiting in that level. Saved under "player_death_info_key"
// with the engine JSON. An empty deathLevelKey means there is no lost
// backpack.
//
// Each carried item keeps its own class: an entry of backpackItems is the
// item's saved form (its full class name and its engine JSON, taken when the
// item is put in) beside the live item. BackpackItems() gives the live items,
// rebuilding them from their saved form after a load.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "inventory/backpack_saved_object.hpp"
#include "inventory/i_backpack_item.hpp"

namespace Core {

class PlayerDeathInfo {
public:
    std::string deathLevelKey;
    glm::vec3 position{0.0f};
    std::vector<Inventory::BackpackSavedObject> backpackItems;
    std::vector<std::string> equippedItemKeys;

    // Appends an item (none is skipped), taking its saved form now.
    void AddBackpackItem(std::shared_ptr<Inventory::IBackpackItem> item);
    // The carried items in order; an entry whose class is unknown gives no
    // item (one error line) and is left out.
    std::vector<std::shared_ptr<Inventory::IBackpackItem>> BackpackItems() const;

    BOOST_DESCRIBE_CLASS(PlayerDeathInfo, (), (deathLevelKey, position, backpackItems, equippedItemKeys), (), ())
};

}  // namespace Core
