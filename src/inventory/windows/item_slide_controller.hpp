#pragma once
// ItemSlideController: the slide controller of the backpack-type windows
// (UI::BaseItemsSlideController over slot views) with the group of the
// slot being dragged and that slot's index in the group's FilteredSlots,
// set together by SetInfo when a press begins.
#include "ui/slidable_items/base_items_slide_controller.hpp"
#include "windows/backpack/base_back_pack_slot.hpp"
#include "windows/backpack/items_group.hpp"

namespace Inventory {

class ItemSlideController : public UI::BaseItemsSlideController<Windows::BaseBackPackSlot> {
public:
    using UI::BaseItemsSlideController<Windows::BaseBackPackSlot>::BaseItemsSlideController;

    Windows::ItemsGroup* ItemsGroup() const { return itemsGroup_; }
    int SlotIndex() const { return slotIndex_; }
    void SetInfo(Windows::ItemsGroup* itemsGroup, int slotIndex) {
        itemsGroup_ = itemsGroup;
        slotIndex_ = slotIndex;
    }

private:
    Windows::ItemsGroup* itemsGroup_ = nullptr;
    int slotIndex_ = -1;
};

}  // namespace Inventory
