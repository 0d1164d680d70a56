#pragma once
// LootingObject: a chest, corpse or bag of the level the player opens and
// takes items from. It holds its items in one container (MaxChestSlots
// slots, not saved by itself), is found by its save key, and tells its
// watchers when the player starts opening it (OnLootPreOpened) and when it
// is open (OnLootOpened). The level-objects runtime completes it (the open
// interaction, its window, its saved contents); this is the part the loot
// tools and the lost backpack use.
//
// Opening: BeginOpening marks the object as being opened in this frame and
// raises OnLootPreOpened; Open marks it opened (and opened once, for good)
// and raises OnLootOpened; Close ends the visit. Every change of the
// contents through this object calls OnItemsChanged.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/containers/simple_backpack.hpp"
#include "inventory/loot/i_looting_object.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace LevelObjects {

class LootingObject : public Engine::Behaviour, public ILootingObject {
public:
    static constexpr const char* CHEST_MOVE_EVENT_PLACEMENT = "chest";

    // Authored.
    std::string saveKey;
    std::string uiName;
    int maxChestSlots = 6;

    LootingObject();
    ~LootingObject() override;

    Engine::Event<ILootingObject&> OnLootOpened;
    Engine::Event<LootingObject&> OnLootPreOpened;

    const std::string& Key() const { return saveKey; }
    bool IsOpened() const { return isOpened_; }
    bool IsOpeningOnThisFrame() const;
    bool WasOpenedOnce() const { return wasOpenedOnce_; }

    void BeginOpening();
    void Open();
    void Close();

    // The container's capacity (a growing container: its current slots).
    int MaxChestSlots() const;
    virtual std::string ChestMoveEventPlacement() const { return CHEST_MOVE_EVENT_PLACEMENT; }
    std::string ChestReplaceItemPlacement() const { return ChestMoveEventPlacement() + "_replace_item"; }

    // The slot stacks, empty slots as none.
    Items GetItems() const;
    bool IsEmpty() const;
    bool CanAddItem(const Inventory::IBackpackItem& item) const;
    bool TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems, const std::string& eventPlacement,
                    bool shouldAddAsStackable) override;
    // amount -1: the whole stack. With canLeftEmptySlot false the emptied
    // slot closes up.
    void RemoveItem(const ItemPtr& item, int amount, const std::string& placement, bool canLeftEmptySlot);

    BOOST_DESCRIBE_CLASS(LootingObject, (), (saveKey, uiName, maxChestSlots), (), ())

protected:
    // Replaces the container (before any item is added).
    void SetContainer(std::unique_ptr<Inventory::SimpleBackpack> container);
    // Made at first use with MaxChestSlots = maxChestSlots, not growing.
    Inventory::SimpleBackpack& Container() const;
    virtual void OnItemsChanged() {}

private:
    mutable std::unique_ptr<Inventory::SimpleBackpack> container_;
    bool isOpened_ = false;
    bool wasOpenedOnce_ = false;
    int openingFrame_ = -1;
};

}  // namespace LevelObjects
