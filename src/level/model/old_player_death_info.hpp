#pragma once
// OldPlayerDeathInfo: the earlier saved form of the player's last death,
// under the same key: the level by its resource path and the carried items
// as saved container slots. The save fix converts it once.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/player_death_info.hpp"

namespace Core {

struct OldPlayerDeathInfo {
    std::string deathLevelPath;
    glm::vec3 position{0.0f};
    std::optional<std::vector<Inventory::BackpackSavedObject>> savedObjects;

    // The current form: the level key of deathLevelPath from the level
    // catalogue (an unknown path logs an error and gives ""), the same
    // position, and each saved slot's item rebuilt from its JSON, in order
    // (a slot whose item cannot be rebuilt is left out rather than kept as a
    // hole). No item is marked as worn.
    PlayerDeathInfo ConvertToNew() const;
};
BOOST_DESCRIBE_STRUCT(OldPlayerDeathInfo, (), (deathLevelPath, position, savedObjects))

}  // namespace Core
