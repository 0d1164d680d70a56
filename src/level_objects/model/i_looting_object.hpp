#pragma once
// ILootingObject: a looting object of the level (a crate, a chest, a body)
// as the loot tools, missions and handlers see it: its save key (Key), its
// scene-object name (Name), the event of its opening (OnLootOpened) and the
// add that offers it an item.
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/i_backpack_item.hpp"
#include "platform/events/event.hpp"

namespace LevelObjects {

class ILootingObject {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    using Items = std::vector<ItemPtr>;

    virtual ~ILootingObject() = default;
    virtual const std::string& Key() const = 0;
    virtual std::string Name() const = 0;
    virtual Engine::Event<ILootingObject&>& LootOpened() = 0;
    // Offers the item: true when something was added; notAddedAmount is what
    // did not fit, addedItems the slot items that received pieces.
    virtual bool TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems,
                            const std::string& eventPlacement, bool shouldAddAsStackable) = 0;
};

}  // namespace LevelObjects
