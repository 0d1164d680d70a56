#pragma once
// PlainBackpackWindow: the player's backpack window in its least form. It
// keeps the player's slot views (pockets, worn bag, extra bag, in the order
// its controller builds them) under slotsRoot (the window's own object when
// unset), so that its controller can show and move the items; each slot is
// made from the slot templates of the UI settings its controller gives
// (simple_backpack_slot.hpp: an item's icon and amount, an empty slot's
// look), a plain object while none are given. It has no equipped slots, no
// scroll view, no popups (a delete or VIP-put confirmation is declined at
// once) and no announcers. While it shows, the level's updates stop
// (shouldDisableUpdate, as the chest-loot window's). Its close buttons hide
// the window; the other
// inputs are the events of BackpackWindow, raised by whoever presses them.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "inventory/model/backpack_ui_settings.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/buttons/custom_button.hpp"
#include "windows/backpack/backpack_popups.hpp"
#include "windows/backpack/backpack_window.hpp"

namespace Engine {
class Transform;
}

namespace Windows {

class PlainBackpackWindow : public BackpackWindow {
public:
    Engine::Ref<Engine::Transform> slotsRoot;
    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;

    void Awake() override;
    void OnDestroy() override;

    bool ShouldDisableUpdate() const override { return shouldDisableUpdate; }

    // BackpackWindow.
    std::vector<EquippedSlot*> ClothesEquippedSlots() const override { return {}; }

    // IBackpackWindow.
    bool IsScrollEnabled() const override { return scrollEnabled_; }
    void SetScrollEnabled(bool isEnabled) override { scrollEnabled_ = isEnabled; }
    Slots BackpackSlots() const override;
    Engine::UI::ScrollRect* BackpackItemsScroll() const override { return nullptr; }
    Engine::UI::RectTransform* WindowRect() const override;
    void SetSettingsFromController(const Inventory::BackpackUiSettings& backpackUiSettings,
                                   float slotDoubleClickDelay) override;
    void ClearPlayerSlotsPriority() override {}
    void CreatePocketSlots(const Items& items, ItemsGroup* itemsGroup, int maxSlots) override;
    void CreateBackpackSlots(const Items& items, ItemsGroup* itemsGroup, int maxSlots,
                             bool shouldAddEmptySlots) override;
    void CreateFakeBackpackSlots(ItemsGroup*, int) override {}
    void LockExtraBagSlots(int, std::function<void()>) override {}
    void UnlockExtraBagSlots(std::function<void()> callback) override;
    void DisableExtraBagSlots() override {}
    void UpdatePlayerSlotsPriorities() override {}
    void ClearBackpackSlots() override;
    BaseBackPackSlot* ReplaceSlotWithEmptyAndGetCopy(Slots& slots, int slotIndex) override;
    BaseBackPackSlot* CreateAndInitializeSlot(const ItemPtr& item, Engine::Transform* parent, ItemsGroup* itemsGroup,
                                              bool shouldSubscribeOnEvents, float slotDoubleClickDelay) override;
    void CreateAndPlayAnnouncerInFront(BaseBackPackSlot*, Engine::GameObject*, float) override {}
    DeleteItemsPopup* CreateDeleteItemsPopup() override { return &decliningPopup_; }
    VipPutItemPopUp* CreateVipPutItemPopup() override { return &decliningPopup_; }

    BOOST_DESCRIBE_CLASS(PlainBackpackWindow, (BackpackWindow), (slotsRoot, closeButtons), (), (shouldDisableUpdate))

private:
    class DecliningPopup final : public DeleteItemsPopup, public VipPutItemPopUp {
    public:
        void Show(std::function<void()> onDeclined, std::function<void()>) override {
            if (onDeclined) onDeclined();
        }
    };

    Engine::Transform* SlotsRoot() const;
    BaseBackPackSlot* MakeSlot(Engine::Transform* parent, const ItemPtr& item, ItemsGroup* itemsGroup,
                               float doubleClickDelay);
    void AddSlots(const Items& items, ItemsGroup* itemsGroup, int count);

    bool shouldDisableUpdate = true;
    bool scrollEnabled_ = true;
    float doubleClickDelay_ = -1;
    Inventory::BackpackUiSettings uiSettings_;
    DecliningPopup decliningPopup_;
    std::vector<Engine::Subscription> clicks_;
    std::vector<Engine::Ref<BaseBackPackSlot>> slots_;
};

}  // namespace Windows
