/*
 * Answers the non-removable questions from the controller's current list and strips prefixes from
 * keys.
 */
#include "inventory/items/backpack_item.hpp"

#include "inventory/items/non_removable_items_controller.hpp"

namespace Inventory {

bool BackpackItem::IsNonRemovableItem() const {
    bool shouldKeepAfterDeath = false;
    return NonRemovableItemsController::IsNonRemovableItem(key, shouldKeepAfterDeath);
}

bool BackpackItem::ShouldKeepAfterDeath() const {
    bool shouldKeepAfterDeath = false;
    NonRemovableItemsController::IsNonRemovableItem(key, shouldKeepAfterDeath);
    return shouldKeepAfterDeath;
}

std::string BackpackItem::KeyWithout(std::string_view prefix) const {
    // An empty prefix would match at the same place forever, so the loop below would never end.
    if (prefix.empty()) return key;
    std::string result;
    std::size_t from = 0;
    // With key "medicine_big" and prefix "medicine_", the match at 0 moves from to 9 and the tail
    // "big" is the result.
    for (std::size_t at = key.find(prefix); at != std::string::npos; at = key.find(prefix, from)) {
        result.append(key, from, at - from);
        from = at + prefix.size();
    }
    result.append(key, from, std::string::npos);
    return result;
}

}  // namespace Inventory
