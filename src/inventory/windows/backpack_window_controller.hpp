#pragma once
// BackpackWindowController: drives the player's backpack window: the
// player's container slots beside the equipped slots (a second group, in
// the window's order; a slot of a type of several slots shows the item at
// its position and may be blocked: shown blocked while VIP is on sale or
// active, hidden otherwise). It decides the actions of a selected player
// or equipped slot (one of each may be selected; selecting one clears the
// other) and handles equip, unequip, split, delete, use and read, and
// slides between the two groups (onto an equipped slot of the item's type
// equips; from an equipped slot onto an empty player slot unequips there).
// Read context "backpack".
//
// It follows the VIP activity while it lives (Dispose ends it): a change
// re-blocks the equipped slots; slots hidden when the window opened stay
// hidden.
#include <memory>
#include <string>
#include <vector>

#include "inventory/windows/base_backpack_window_controller.hpp"
#include "inventory/windows/items_groups.hpp"
#include "windows/backpack/backpack_window.hpp"

namespace Inventory {

class BackpackWindowController : public BaseBackpackWindowController {
public:
    static constexpr const char* CONTEXT = "backpack";

    Engine::Event<Slot*> OnEquipClicked;

    BackpackWindowController(Windows::BackpackWindow& window,
                             std::shared_ptr<BackpackWindowControllerInfo> controllerInfo);
    ~BackpackWindowController() override;

    Windows::EquippedSlot* SelectedEquippedSlot() const { return selectedEquippedSlot.Get(); }

    std::string ShowExtraBagPlacement() const override { return "extra_bag_backpack"; }
    bool IsLootWindow() const override { return false; }
    Group* EquippedItemsGroup() override { return equippedItemsGroup.get(); }
    Groups GetAllGroups() override { return {PlayerGroup(), equippedItemsGroup.get()}; }
    void SetItemFilterForGroup(BackpackItemType, Group*) override {}
    bool CanProcessActionWithSlot(Slot* slot, ItemActionType itemActionType, bool& isActive) override;
    std::string GetSlotMoveEventPlacement(const Group*, const Group*) const override { return ""; }
    std::string GetReplaceSlotEventPlacement(const Group*, const Group*) const override { return ""; }
    std::string GetEquipSlotPlacement(const Group* fromGroup, const Group* toGroup) const override;
    std::string GetDeleteSlotPlacement(const Group* fromGroup) const override;
    std::string GetSlotUsedPlacement(const Group* fromGroup) const override;
    void UpdateSlots(bool isImmediate, const Groups& changedGroups) override;
    void SetSelectedBackpackSlot(Slot* slot) override;
    void Dispose() override;

    // The player's input, as the window reports it.
    void ItemActionButtonClicked(Slot* slot, ItemActionType action);
    void EquippedSlotClicked(Windows::EquippedSlot* slot);
    void EquippedItemActionButtonClicked(Windows::EquippedSlot* slot, ItemActionType action);
    void BlockedEquippedSlotClicked();

protected:
    void BackpackWindow_OnItemDoubleClicked(Slot* slot) override;
    void BackpackWindow_OnItemClicked(Slot* slot) override;
    Slot* CreateCopyOfSlotAndReplaceWithEmpty(Group* itemsGroup, int slotIndex) override;
    void ItemSlided(ItemSlideController& slideController, Slot* nearestSlot) override;

private:
    Windows::BackpackWindow* BackpackView() const { return Window() != nullptr ? backpackWindow_ : nullptr; }
    // The equipped item of the slot and whether the slot is blocked.
    ItemPtr EquippedItemOf(Windows::EquippedSlot* slot, bool& isBlocked) const;
    void RefreshEquippedSlots(bool isConstruction);
    void DeleteEquippedItem(const ItemPtr& item);
    void VipActivityChanged();
    static bool IsQuestItemOfCurrentLevel(const std::string& key);

    std::unique_ptr<PlayerEquipmentsItemsGroup> equippedItemsGroup;
    Engine::Ref<Windows::EquippedSlot> selectedEquippedSlot;
    Windows::BackpackWindow* backpackWindow_;
    std::vector<Engine::Subscription> backpackSubscriptions_;
    Engine::Subscription vipSubscription_;
};

}  // namespace Inventory
