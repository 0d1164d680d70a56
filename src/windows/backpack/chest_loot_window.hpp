#pragma once
// ChestLootWindow: a looting object's items (ChestSlots, in their scroll
// view) beside the player's slots. Beyond the base window: the chest's
// name ("LITTLE CHEST" for an empty one) and icon, its counter and type
// filter (SetFilter raises OnSortButtonClicked when the filter changes),
// the put-all and take-all buttons, the blocker over a selected item, the
// VIP storage panel and group, and swap mode (the other side's slots pulse,
// the lists fade, put-all and take-all are off, a cancel button shows).
//
// CreateChestSlots replaces the chest slot views: the shown items, the
// object's whole list, the capacity, the fake slots (-1: the window's
// default count), the hide-after-take-all check and, with
// shouldCreateVipGroup, the VIP storage group after the last slot (the put
// button then hides).
#include <vector>

#include "platform/ui/sprite.hpp"
#include "windows/backpack/base_backpack_window.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace Windows {

class ChestLootWindow : public BaseBackpackWindow<ChestLootWindowInfo> {
public:
    Engine::Event<> OnTakeAllButtonClicked;
    Engine::Event<> OnPutAllButtonClicked;
    Engine::Event<Inventory::BackpackItemType> OnSortButtonClicked;
    Engine::Event<> OnVipStoragePanelPutButtonClicked;
    Engine::Event<> OnVipStorageGroupGetButtonClicked;
    Engine::Event<> OnBlockOnSelectedItemButtonClicked;
    Engine::Event<> OnCancelSwapButtonClicked;

    virtual Slots ChestSlots() const = 0;
    virtual Engine::UI::ScrollRect* ChestItemsScroll() const = 0;
    virtual void SetChestName(const std::string& name) = 0;
    virtual void SetChestIcon(Engine::Sprite* icon) = 0;
    virtual void EnableCounter(bool isEnabled) = 0;
    virtual void EnableFilter(bool isEnabled) = 0;
    virtual void SetFilter(Inventory::BackpackItemType itemType) = 0;
    virtual void CreateChestSlots(const Items& chestItems, const Items& allChestItems, ItemsGroup* itemsGroup,
                                  int maxSlots, int fakeSlotsCount, bool shouldCheckOnHide,
                                  bool shouldCreateVipGroup) = 0;
    virtual void CreateVipStoragePanel() = 0;
    virtual VipStoragePanel* VipStoragePanelInstance() const = 0;
    virtual void SetBlockButtonOnSelectedItem(bool isActive) = 0;
    virtual void DisablePutAllButton() = 0;
    virtual void UpdatePutTakeAllButtons(bool canPutAny, bool canTakeAny) = 0;
    virtual void ShowSwapSettings(BaseBackPackSlot* slot) = 0;
    virtual void HideCurrentSwapSettings() = 0;
    virtual Engine::UI::RectTransform* PutButtonTutorialRect() const = 0;

    BOOST_DESCRIBE_CLASS(ChestLootWindow, (BaseBackpackWindow<ChestLootWindowInfo>), (), (), ())
};

}  // namespace Windows
