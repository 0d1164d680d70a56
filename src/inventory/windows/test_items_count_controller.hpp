#pragma once
// TestItemsCountController: the item-count audit attached to each
// backpack-type window by its controller, over the window's groups. Its
// hooks (LogResult, ItemDeleted, ItemUsed) do nothing. GetItems gives
// copies of the groups' items merged by key (the first copy of a key keeps
// the summed amount), then, when no group is the equipped one, the
// equipped items merged into the same list.
#include <memory>
#include <vector>

#include "windows/backpack/items_group.hpp"

namespace Inventory {

class TestItemsCountController {
public:
    using ItemPtr = Windows::ItemsGroup::ItemPtr;
    using Items = Windows::ItemsGroup::Items;

    explicit TestItemsCountController(std::vector<Windows::ItemsGroup*> itemsGroups);

    void LogResult() {}
    void ItemDeleted(const ItemPtr&, int) {}
    void ItemUsed(const ItemPtr&) {}
    Items GetItems(const std::vector<Windows::ItemsGroup*>& itemsGroups) const;

private:
    Items allItemsBeforeInteract;
    Items deletedItems;
    std::vector<Windows::ItemsGroup*> itemsGroups;
};

}  // namespace Inventory
