#pragma once
// BaseBackpackWindowController: the controller of a window that shows the
// player's containers as a grid of slots (the backpack window, the
// chest-loot window). The window only draws and raises input; the
// controller builds the slot views through it and records them in item
// groups, keeps the selection, decides the action set of a selected slot
// (CanProcessActionWithSlot, answered by each kind), carries out equip,
// unequip, delete, use and read, drives slide-to-move (stack onto a like
// item, swap inside one storage, exchange between two storages) and offers
// the extra bag's slots for purchase. Every move goes through an item
// group, so through the player storage or the looting object.
//
// Made right after the window showed, in this order: injected from the
// scene container (the sound manager, the extra-bag manager, the offers,
// VIP and the inbox), the player's stacks merged, the settings copied, the
// window's slot settings (the remote double-tap delay when the newer
// interactions are on, else -1), the window's events followed, the slide
// controller made, the player group made; the kind's constructor builds the
// slots. It ends when the window hides: Dispose, then OnWorked once.
//
// What a move does that the plain storage operations would not:
// - equip and unequip change the equipment first; an item they take off
//   that finds no place in the storage goes to the inbox with the move's
//   placement and one log line (a displaced weapon that was not crafted is
//   dropped on purpose);
// - a displaced item is put back at its former slot only while that slot
//   is empty, else added by the storage's rules;
// - an exchange across groups checks both slot indexes first, is refused
//   when a stack would exceed the receiving storage's limit, and undoes
//   its first replace when the second fails;
// - deleting an equipped item runs its OnDestroy; a use takes its piece out
//   before the use and puts it back when the use fails.
//
// Lifetime: the window is held by reference (every step checks it is still
// there); popups, offers, the unlock animation and delayed calls call back
// only while the controller lives; the destructor disposes it and gives
// touch input back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/sound_manager.hpp"
#include "inventory/model/backpack_interactions_remote_settings.hpp"
#include "inventory/storage/player_additional_backpacks_manager.hpp"
#include "inventory/windows/backpack_window_controller_infos.hpp"
#include "inventory/windows/i_backpack_window_controller.hpp"
#include "inventory/windows/item_slide_controller.hpp"
#include "inventory/windows/test_items_count_controller.hpp"
#include "offers/bundles_manager.hpp"
#include "offers/vip/vip_manager.hpp"
#include "platform/di/container.hpp"
#include "ui/model/slide_slot_settings.hpp"
#include "windows/backpack/base_backpack_window.hpp"

namespace Inventory {

class BaseBackpackWindowController : public IBackpackWindowController, public Engine::DI::IInjectable {
public:
    using Slot = Windows::BaseBackPackSlot;
    using Group = Windows::ItemsGroup;
    using Groups = std::vector<Group*>;
    using ItemPtr = Group::ItemPtr;
    using Items = Group::Items;
    using SoundManager = FyrnCommon::SoundManager::SoundManager;
    using DeleteCallback = std::function<void(const ItemPtr& item, bool isDeleted)>;

    static constexpr const char* UNEQUIP_ITEM_PLACEMENT = "unequip_item";

    Engine::Event<Slot*> OnSelectedItemChanged;

    BaseBackpackWindowController(Windows::IBackpackWindow& backpackWindow,
                                 std::shared_ptr<BaseBackpackWindowControllerInfo> controllerInfo);
    ~BaseBackpackWindowController() override;
    BaseBackpackWindowController(const BaseBackpackWindowController&) = delete;
    BaseBackpackWindowController& operator=(const BaseBackpackWindowController&) = delete;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(SoundManager* soundManager, PlayerAdditionalBackpacksManager* playerAdditionalBackpacksManager,
                   Offers::BundlesManager* bundlesManager, Vip::VipManager* vipManager, Offers::InBoxManager* inBox);

    // IBackpackWindowController.
    bool IsScrollEnabled() const override;
    void SetScrollEnabled(bool isEnabled) override;
    void Dispose() override;

    Slot* SelectedBackpackSlot() const { return selectedBackpackSlot.Get(); }
    virtual void SetSelectedBackpackSlot(Slot* slot);
    virtual std::string ShowExtraBagPlacement() const = 0;
    virtual bool IsLootWindow() const = 0;
    virtual Group* EquippedItemsGroup() = 0;
    virtual void SetItemFilterForGroup(BackpackItemType filterType, Group* group) = 0;
    virtual std::string GetSlotMoveEventPlacement(const Group* fromGroup, const Group* toGroup) const = 0;
    virtual std::string GetReplaceSlotEventPlacement(const Group* fromGroup, const Group* toGroup) const = 0;
    virtual std::string GetEquipSlotPlacement(const Group* fromGroup, const Group* toGroup) const = 0;
    virtual std::string GetDeleteSlotPlacement(const Group* fromGroup) const = 0;
    virtual std::string GetSlotUsedPlacement(const Group* fromGroup) const = 0;
    virtual void UpdateSlots(bool isImmediate, const Groups& changedGroups) = 0;
    virtual Groups GetAllGroups();

    // Completed story missions + 1 reach "mission_number_for_can_delete_from_backpack".
    static bool CanDeleteItems();
    // The Read rule of every window: offered for a readable item, active
    // while it can be read now.
    static bool CanReadItem(const ItemPtr& item, bool& isActive);
    Group* PlayerGroup() const { return playerBackpackItemsGroup.get(); }
    // The window, none once it is destroyed.
    Windows::IBackpackWindow* Window() const { return windowObject ? window : nullptr; }
    ItemSlideController* SlideController() const { return itemSlideController.get(); }

    // Runs the slide's end as the slide controller reports it.
    void SlideCompleted();
    // The nearest slot to the dragged view that may take the drop; none
    // beyond the tolerance.
    Slot* FindNearestSlot(const Slot& dragged) const;

protected:
    // Subclass steps.
    bool TryEquipSlot(Slot* slot);
    bool UnEquipSlot(Slot* slot, bool shouldAddToStorage, int itemIndexInStorage = -1);
    bool TryUnEquipSlot(Slot* slot, int itemIndexInStorage = -1);
    bool TryDeleteEquippedSlot(Slot* slot);
    void DeleteSlot(Slot* slot, DeleteCallback callback = nullptr);
    void TryAddItemAction(ItemActions& actions, Slot* slot, ItemActionType actionType, bool shouldActive);
    void TryUseItem(Slot* slot);
    void TryReadItem(Slot* slot, const std::string& context);
    void CreatePlayerItemsSlots();
    void ShowVipPutItemPopUp(std::function<void()> onPutDeclined, std::function<void()> onPutClicked);
    void EnableSlotsSliding(bool isEnabled);
    void HighlightSlots(const Windows::IBackpackWindow::Slots& slots, const Items& addedItems);
    void HighlightSlot(const Windows::IBackpackWindow::Slots& slots, const ItemPtr& item);
    bool TryAddItemInExistedAndRemove(Slot* addedSlot, Slot* existedSlot, bool isNeedRecreateChestSlots = true,
                                      bool canLeftEmptySpace = true);
    bool ReplaceItemsInDifferentStorageType(Slot* draggedSlot, int draggedIndex, Slot* targetSlot,
                                            bool isNeedRecreateChestSlots = true);
    bool TryAddItemInExistedInOneStorageType(Slot* addedSlot, Slot* existedSlot);
    void SwapItemsInOneStorageType(Slot* slot, int newSlotIndex);
    void AnySelectedSlotChanged(Slot* slot) { OnAnySelectedItemChanged.Raise(slot); }
    // The slot's index in its storage: in a filtered group its item's index
    // (an empty slot: the first empty one), else its place among the
    // group's non-fake slots.
    static int StorageIndexOf(const Group& group, const Slot* slot);
    // Puts an item that left the equipment into the player's containers (at
    // the index while that slot is empty, else by the add rules); what finds
    // no place goes to the inbox with the placement and one log line.
    void PlaceInPlayerStorage(const ItemPtr& item, int index, const std::string& placement);
    // A callback that runs only while this controller lives.
    std::function<void()> Guarded(std::function<void()> action) const;

    virtual void ItemSlided(ItemSlideController& slideController, Slot* nearestSlot);
    virtual Slot* CreateCopyOfSlotAndReplaceWithEmpty(Group* itemsGroup, int slotIndex);
    virtual void BackpackWindow_OnItemDoubleClicked(Slot* slot) = 0;
    virtual void BackpackWindow_OnHide();
    virtual void BackpackWindow_OnItemClicked(Slot* slot);

    Windows::IBackpackWindow* window;
    Engine::Ref<UI::BaseWindow> windowObject;
    std::shared_ptr<BaseBackpackWindowControllerInfo> windowControllerInfo;
    std::unique_ptr<Group> playerBackpackItemsGroup;
    UI::SlideSlotSettings slideSlotSettings;
    UI::SlideSlotSettings::RemoteSettings slideRemoteSettings;
    Engine::Ref<SoundManager> soundManager;
    std::unique_ptr<TestItemsCountController> testItemsCountController;
    std::unique_ptr<ItemSlideController> itemSlideController;
    PlayerAdditionalBackpacksManager* playerAdditionalBackpacksManager = nullptr;
    Offers::BundlesManager* bundlesManager = nullptr;
    Vip::VipManager* vipManager = nullptr;
    Offers::InBoxManager* inBox = nullptr;
    Engine::Ref<Slot> selectedBackpackSlot;

private:
    void CreatePocketSlots(const std::vector<std::shared_ptr<PlayerSaveBackpack>>& containers, Items& allItems);
    void CreateBackpackSlots(const std::shared_ptr<PlayerSaveBackpack>& container, bool shouldAddEmptySlots,
                             Items& allItems);
    void CreateBuyExtraBagSlots();
    void SlideStarted();
    void Play(const std::string& soundKey, Engine::HapticPresetType haptic);

    std::unique_ptr<ItemSlideController> retiredSlideController_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::vector<Engine::Subscription> windowSubscriptions_;
    std::vector<Engine::Subscription> slideSubscriptions_;
    bool isWorked_ = false;
};

}  // namespace Inventory
