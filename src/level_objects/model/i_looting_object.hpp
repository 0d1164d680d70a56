#pragma once
// ILootingObject: what the loot tools offer items to: a looting object of
// the level (level_objects/looting_object.hpp) seen through its add. It
// lives here, in its own namespace, because the inventory's loot tools
// need it below the level objects.
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/i_backpack_item.hpp"

namespace LevelObjects {

class ILootingObject {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    using Items = std::vector<ItemPtr>;

    virtual ~ILootingObject() = default;
    // Offers the item: true when something was added; notAddedAmount is what
    // did not fit, addedItems the slot items that received pieces.
    virtual bool TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems,
                            const std::string& eventPlacement, bool shouldAddAsStackable) = 0;
};

}  // namespace LevelObjects
