/*
 * Maps item kinds to crafting kinds with a single stateless switch, in which kinds without a case
 * fall through to a logged None.
 */
#include "inventory/model/backpack_extensions.hpp"

#include "core/logging/custom_debug.hpp"

namespace Inventory {

Crafting::CraftItemType BackpackExtensions::ToCraftItemType(BackpackItemType backpackItemType) {
    using Crafting::CraftItemType;
    // The default label keeps compilers from warning about an unhandled kind, so a newly added
    // craftable kind needs its case here; until then it shows up only as a log line at run time.
    switch (backpackItemType) {
        // These two give None without logging, as an expected answer.
        case BackpackItemType::None:
        case BackpackItemType::CollectableItem:
            return CraftItemType::None;
        case BackpackItemType::Weapon:
            return CraftItemType::Weapon;
        case BackpackItemType::FirstAidKit:
            return CraftItemType::FirstAid;
        case BackpackItemType::BackpackContainer:
            return CraftItemType::BackpackContainer;
        case BackpackItemType::Armor:
            return CraftItemType::Armor;
        case BackpackItemType::Clothes:
            return CraftItemType::Clothes;
        default:
            break;
    }
    // A kind that crafting does not know: the caller gets None rather than
    // an error it would not catch.
    FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
        "backpackItemType: Not found converter from BackpackItemType to CraftItemType (" +
        std::to_string(static_cast<int>(backpackItemType)) + ")");
    return CraftItemType::None;
}

}  // namespace Inventory
