#pragma once
// LostBackpackLootingInfo: what the lost backpack at the place of death is
// made of: the template of its looting object and of its map markers, and
// the key of the marker user that points at it. (The templates stay unset
// until the lost backpack's objects come.)
#include <boost/describe/class.hpp>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Inventory {

struct LostBackpackLootingInfo {
    static constexpr const char* ARROW_KEY = "lost_backpack";

    Engine::Ref<Engine::GameObject> lostBackpackTemplate;
    Engine::Ref<Engine::GameObject> staticArrow;
    Engine::Ref<Engine::GameObject> directionArrow;
};
BOOST_DESCRIBE_STRUCT(LostBackpackLootingInfo, (), (lostBackpackTemplate, staticArrow, directionArrow))

}  // namespace Inventory
