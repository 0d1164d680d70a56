#pragma once
// The backpack-type windows as their controllers drive them: they draw
// slots and raise the player's input; the controller moves the items.
//
// IBackpackWindow: what every such window offers: the player's slot views
// (BackpackSlots, in display order, fake slots included) in sections built
// by the controller (pockets, the worn bag, the extra bag or its offer),
// their scroll view, the window's root rect, the slot templates and the
// double-tap delay (0 or less: off) for new slots, the popups, and the
// input events. BaseBackpackWindow<TInfo> is the window with its info
// record; it raises OnHide when its hide has ended, before the window's own
// hidden events.
//
// Slot views made by a window belong to it: the create calls replace the
// views of that section, ClearBackpackSlots destroys the player's.
#include <functional>
#include <vector>

#include "inventory/model/backpack_ui_settings.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "windows/backpack/backpack_popups.hpp"
#include "windows/backpack/base_back_pack_slot.hpp"
#include "windows/backpack/items_group.hpp"

namespace Windows {

class IBackpackWindow {
public:
    using Items = ItemsGroup::Items;
    using ItemPtr = ItemsGroup::ItemPtr;
    using Slots = std::vector<BaseBackPackSlot*>;

    Engine::Event<> OnHide;
    Engine::Event<BaseBackPackSlot*> OnItemClicked;
    Engine::Event<BaseBackPackSlot*> OnItemDoubleClicked;
    Engine::Event<BaseBackPackSlot*, const Engine::UI::PointerEventData&> OnStartSlide;
    Engine::Event<BaseBackPackSlot*, Inventory::ItemActionType> OnItemActionButtonClicked;

    virtual ~IBackpackWindow() = default;

    virtual UI::BaseWindow& Window() = 0;
    virtual bool IsScrollEnabled() const = 0;
    virtual void SetScrollEnabled(bool isEnabled) = 0;
    virtual Slots BackpackSlots() const = 0;
    virtual Engine::UI::ScrollRect* BackpackItemsScroll() const = 0;
    virtual Engine::UI::RectTransform* WindowRect() const = 0;

    virtual void SetSettingsFromController(const Inventory::BackpackUiSettings& backpackUiSettings,
                                           float slotDoubleClickDelay) = 0;
    // Destroys the section roots and dividers.
    virtual void ClearPlayerSlotsPriority() = 0;
    virtual void CreatePocketSlots(const Items& items, ItemsGroup* itemsGroup, int maxSlots) = 0;
    // One slot per capacity unit, an item slot where the list has an item;
    // with shouldAddEmptySlots, fake slots up to the window's own count.
    virtual void CreateBackpackSlots(const Items& items, ItemsGroup* itemsGroup, int maxSlots,
                                     bool shouldAddEmptySlots) = 0;
    // Fake slots for the difference between the window's count and that
    // capacity.
    virtual void CreateFakeBackpackSlots(ItemsGroup* itemsGroup, int equippedBackpackMaxSlots) = 0;
    virtual void LockExtraBagSlots(int addedPlacesCount, std::function<void()> onBuyButtonClicked) = 0;
    // Plays the unlock, then calls back (at once when not locked).
    virtual void UnlockExtraBagSlots(std::function<void()> callback) = 0;
    virtual void DisableExtraBagSlots() = 0;
    // Orders the sections and rebuilds the layout.
    virtual void UpdatePlayerSlotsPriorities() = 0;
    virtual void ClearBackpackSlots() = 0;
    // Puts a new empty slot at that index and place of the list (in the
    // given list too) and returns the view that was there.
    virtual BaseBackPackSlot* ReplaceSlotWithEmptyAndGetCopy(Slots& slots, int slotIndex) = 0;
    virtual BaseBackPackSlot* CreateAndInitializeSlot(const ItemPtr& item, Engine::Transform* parent,
                                                      ItemsGroup* itemsGroup, bool shouldSubscribeOnEvents,
                                                      float slotDoubleClickDelay) = 0;
    virtual void CreateAndPlayAnnouncerInFront(BaseBackPackSlot* slot, Engine::GameObject* announcerTemplate,
                                               float delaySeconds) = 0;
    virtual DeleteItemsPopup* CreateDeleteItemsPopup() = 0;
    virtual VipPutItemPopUp* CreateVipPutItemPopup() = 0;
};

template <class TInfo>
class BaseBackpackWindow : public UI::BaseWindowWithInfo<TInfo>, public IBackpackWindow {
public:
    UI::BaseWindow& Window() override { return *this; }

    void WindowHided(bool shouldDestroy) override {
        const Engine::Ref<UI::BaseWindow> self(this);
        OnHide.Raise();
        if (self) UI::BaseWindowWithInfo<TInfo>::WindowHided(shouldDestroy);
    }

    BOOST_DESCRIBE_CLASS(BaseBackpackWindow, (UI::BaseWindowWithInfo<TInfo>), (), (), ())
};

}  // namespace Windows
