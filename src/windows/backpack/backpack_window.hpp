#pragma once
// BackpackWindow: the player's backpack window: the player's slots beside
// the equipped slots (ClothesEquippedSlots, chosen by the view from the
// remote weapon-slot count, in its order). It raises the equipped slots'
// taps and action buttons, a tap on a blocked equipped slot, and OnScroll
// while the list is dragged and scrolling is on.
#include <vector>

#include "windows/backpack/base_backpack_window.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace Windows {

class BackpackWindow : public BaseBackpackWindow<BackpackWindowInfo> {
public:
    Engine::Event<EquippedSlot*> OnEquippedSlotClicked;
    Engine::Event<EquippedSlot*> OnEquippedSlotDoubleClicked;
    Engine::Event<EquippedSlot*, Inventory::ItemActionType> OnEquippedItemActionButtonClicked;
    Engine::Event<> OnBlockedEquippedSlotClicked;
    Engine::Event<> OnScroll;

    virtual std::vector<EquippedSlot*> ClothesEquippedSlots() const = 0;

    BOOST_DESCRIBE_CLASS(BackpackWindow, (BaseBackpackWindow<BackpackWindowInfo>), (), (), ())
};

}  // namespace Windows
