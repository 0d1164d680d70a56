#pragma once
// PlainChestLootWindow: the chest-loot window in its least form: it keeps
// its slot views under two roots of its template (chestSlotsRoot,
// playerSlotsRoot; the window's own object when unset) so that its
// controller can move the items, each made from the slot templates of the
// UI settings its controller gives (simple_backpack_slot.hpp; a plain
// object while none are given), and it keeps the name, the filter and the
// button states it is given. It has no
// scroll views, no VIP storage panel, no popups (a delete or VIP-put
// confirmation is declined at once) and no announcers. Its take-all button
// raises OnTakeAllButtonClicked, and its close buttons hide the window
// (which runs the container's closing steps); other buttons are the events
// of ChestLootWindow, raised by whoever presses them.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "inventory/model/backpack_ui_settings.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/buttons/custom_button.hpp"
#include "windows/backpack/chest_loot_window.hpp"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class Text;
}

namespace Windows {

class PlainChestLootWindow : public ChestLootWindow {
public:
    Engine::Ref<Engine::Transform> chestSlotsRoot;
    Engine::Ref<Engine::Transform> playerSlotsRoot;
    Engine::Ref<UI::CustomButton> takeAllButton;
    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;
    Engine::Ref<Engine::UI::Text> chestNameText;

    void Awake() override;
    void OnDestroy() override;

    bool ShouldDisableUpdate() const override { return shouldDisableUpdate; }

    // IBackpackWindow.
    bool IsScrollEnabled() const override { return scrollEnabled_; }
    void SetScrollEnabled(bool isEnabled) override { scrollEnabled_ = isEnabled; }
    Slots BackpackSlots() const override { return Alive(playerSlots_); }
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

    // ChestLootWindow.
    Slots ChestSlots() const override { return Alive(chestSlots_); }
    Engine::UI::ScrollRect* ChestItemsScroll() const override { return nullptr; }
    void SetChestName(const std::string& name) override;
    void SetChestIcon(Engine::Sprite*) override {}
    void EnableCounter(bool) override {}
    void EnableFilter(bool) override {}
    void SetFilter(Inventory::BackpackItemType itemType) override;
    void CreateChestSlots(const Items& chestItems, const Items& allChestItems, ItemsGroup* itemsGroup, int maxSlots,
                          int fakeSlotsCount, bool shouldCheckOnHide, bool shouldCreateVipGroup) override;
    void CreateVipStoragePanel() override {}
    VipStoragePanel* VipStoragePanelInstance() const override { return nullptr; }
    void SetBlockButtonOnSelectedItem(bool) override {}
    void DisablePutAllButton() override { canPutAny_ = false; }
    void UpdatePutTakeAllButtons(bool canPutAny, bool canTakeAny) override;
    void ShowSwapSettings(BaseBackPackSlot*) override {}
    void HideCurrentSwapSettings() override {}
    Engine::UI::RectTransform* PutButtonTutorialRect() const override { return nullptr; }

    const std::string& ChestName() const { return chestName_; }
    bool CanTakeAny() const { return canTakeAny_; }
    bool CanPutAny() const { return canPutAny_; }

    BOOST_DESCRIBE_CLASS(PlainChestLootWindow, (ChestLootWindow),
                         (chestSlotsRoot, playerSlotsRoot, takeAllButton, closeButtons, chestNameText), (),
                         (shouldDisableUpdate))

private:
    class DecliningPopup final : public DeleteItemsPopup, public VipPutItemPopUp {
    public:
        void Show(std::function<void()> onDeclined, std::function<void()>) override {
            if (onDeclined) onDeclined();
        }
    };

    static Slots Alive(const std::vector<Engine::Ref<BaseBackPackSlot>>& list);
    BaseBackPackSlot* MakeSlot(Engine::Transform* parent, const ItemPtr& item, ItemsGroup* itemsGroup,
                               float doubleClickDelay);
    void AddSlots(std::vector<Engine::Ref<BaseBackPackSlot>>& list, Engine::Transform* parent, const Items& items,
                  ItemsGroup* itemsGroup, int count);
    static void Clear(std::vector<Engine::Ref<BaseBackPackSlot>>& list);
    Engine::Transform* ChestRoot() const;
    Engine::Transform* PlayerRoot() const;

    bool shouldDisableUpdate = true;
    bool scrollEnabled_ = true;
    float doubleClickDelay_ = -1;
    Inventory::BackpackUiSettings uiSettings_;
    bool canPutAny_ = false;
    bool canTakeAny_ = false;
    Inventory::BackpackItemType filter_ = Inventory::BackpackItemType::None;
    std::string chestName_;
    DecliningPopup decliningPopup_;
    std::vector<Engine::Subscription> clicks_;
    std::vector<Engine::Ref<BaseBackPackSlot>> chestSlots_;
    std::vector<Engine::Ref<BaseBackPackSlot>> playerSlots_;
};

}  // namespace Windows
