#pragma once
// ChestLootWindowController: drives the chest-loot window, which shows one
// looting object's items (a chest, a body, the player's base or VIP
// storage, the lost backpack...) beside the player's containers. The
// player takes items out, puts items in, takes or puts everything at once,
// filters the object's items by type and, as a VIP player, sends the
// object's items to the VIP storage. Read context "chest".
//
// A take into full containers, or a put the object refuses, enters swap
// mode: the next tap ends it, and a tap on a slot of the other side
// exchanges the two items (sliding is off meanwhile). Take-all and put-all
// move what fits, leave the rest, and reset the filter. A take removes from
// the object exactly what went into the player's containers.
//
// In base-storage mode (the player's base or VIP storage shown as a chest)
// moves send no placements, uses send "use_item_from_loot" from either
// side, and non-removable items may be put in; the VIP storage takes items
// only while VIP is active.
//
// The delayed announcers are linked to the window (they never run after
// it is gone); the extra-resource badges of each skill show once a window.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "inventory/windows/base_backpack_window_controller.hpp"
#include "inventory/windows/items_groups.hpp"
#include "level/current_level_link_manager.hpp"
#include "skills/abilities/player_abilities_manager.hpp"
#include "skills/spells_manager.hpp"
#include "windows/backpack/chest_loot_window.hpp"

namespace Inventory {

class ChestLootWindowController : public BaseBackpackWindowController {
public:
    static constexpr float SMALL_DELAY_TO_UPDATE_LAYOUT = 0.03f;
    static constexpr const char* ABILITIES_NAME = "Abilities";
    static constexpr const char* SKILLS_NAME = "Skills";
    static constexpr const char* CONTEXT = "chest";

    struct ExtraItemAnnouncerInfo {
        std::string fromName;
        bool wasExtraAnnouncerShow = false;
        ItemPtr extraResourceItem;
    };

    Engine::Event<> OnPutAllButtonClicked;
    // (looting object, item key, amount): an item of the object was deleted
    // from a chest-loot window.
    static Engine::Event<LevelObjects::LootingObject*, const std::string&, int>& OnItemRemoveFromLootingObject();
    Engine::Event<Slot*> OnEquipClicked;
    Engine::Event<const std::string&, int> OnItemAddedToVip;

    ChestLootWindowController(Windows::ChestLootWindow& window,
                              std::shared_ptr<ChestLootWindowControllerInfo> controllerInfo);

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(Skills::PlayerAbilitiesManager* abilitiesManager, Skills::SpellsManager* spellsManager,
                   Vip::VipManager* vip, Offers::BundlesManager* bundles, Level::CurrentLevelLinkManager* levelLink);

    bool IsVipChest() const;
    bool CanPutItems() const;
    LevelObjects::LootingObject* LootingObject() const { return controllerInfo->lootingObject.Get(); }
    Engine::UI::RectTransform* GiveButtonRectForTutorial() const;
    Group* ChestGroup() const { return chestLootItemsGroup.get(); }
    Slot* ChestSelectedSlot() const { return chestSelectedSlot.Get(); }
    BackpackItemType CurrentFilterType() const { return currentFilterType; }
    bool IsInSwapMode() const { return static_cast<bool>(customActionOnItemClicked); }

    bool IsLootWindow() const override { return true; }
    Group* EquippedItemsGroup() override { return nullptr; }
    std::string ShowExtraBagPlacement() const override { return "extra_bag_loot"; }
    Groups GetAllGroups() override { return {PlayerGroup(), ChestGroup()}; }
    void SetItemFilterForGroup(BackpackItemType filterType, Group* group) override;
    bool CanProcessActionWithSlot(Slot* slot, ItemActionType itemActionType, bool& isActive) override;
    std::string GetSlotMoveEventPlacement(const Group* fromGroup, const Group* toGroup) const override;
    std::string GetReplaceSlotEventPlacement(const Group* fromGroup, const Group* toGroup) const override;
    std::string GetEquipSlotPlacement(const Group* fromGroup, const Group* toGroup) const override;
    std::string GetDeleteSlotPlacement(const Group* fromGroup) const override;
    std::string GetSlotUsedPlacement(const Group* fromGroup) const override;
    void UpdateSlots(bool isImmediate, const Groups& changedGroups) override;
    void SetSelectedBackpackSlot(Slot* slot) override;

    // The player's input, as the window reports it.
    void ItemActionButtonClicked(Slot* slot, ItemActionType action);
    void TakeAll();
    void PutAll();
    virtual void TakeItems(const std::vector<Slot*>& takenSlots, StorageType storageType = StorageType::Player);
    bool TakeItem(Slot* takenSlot, Items& addedItems, bool isNeedRecreateChestSlots = true,
                  bool shouldAddAsStackable = true, bool canLeftEmptySlot = false,
                  StorageType storageType = StorageType::Player, bool shouldTakeAll = false);
    Items PutItem(Slot* putSlot, bool isNeedRecreateChestSlots = true, bool shouldAddAsStackable = true,
                  bool canLeftEmptySlot = false);
    void TryTakeItem(Slot* slot, bool canLeftEmptySlot);
    void TryPutItem(Slot* slot, bool canLeftEmptySlot);
    void ResetSelections();

protected:
    void BackpackWindow_OnItemDoubleClicked(Slot* slot) override;
    void BackpackWindow_OnItemClicked(Slot* slot) override;
    Windows::ChestLootWindow* ChestWindow() const { return Window() != nullptr ? chestWindow_ : nullptr; }

    std::shared_ptr<ChestLootWindowControllerInfo> controllerInfo;
    std::unique_ptr<LootingObjectItemsGroup> chestLootItemsGroup;
    std::set<ItemActionType> disabledInLootActions;
    Engine::Ref<Slot> chestSelectedSlot;
    std::function<void(Slot*)> customActionOnItemClicked;
    Skills::PlayerAbilitiesManager* playerAbilitiesManager = nullptr;
    Skills::SpellsManager* spellsManager = nullptr;
    std::vector<std::pair<std::shared_ptr<Skills::ExtraResourceSkill>, ExtraItemAnnouncerInfo>> extraResourceSkills;
    BackpackItemType currentFilterType = BackpackItemType::None;
    Level::CurrentLevelLinkManager* currentLevelLinkManager = nullptr;

private:
    bool IsDisabled(ItemActionType action) const { return disabledInLootActions.count(action) != 0; }
    bool IsInPlayer(const Slot* slot) const { return slot != nullptr && slot->ItemsGroup() == PlayerGroup(); }
    bool IsQuestItem(const std::string& key) const;
    ItemActions GetItemActions(Slot* slot);
    void SetChestSelectedSlot(Slot* slot);
    void EnterSwapMode(Slot* slot, bool isChestSlot);
    void LeaveSwapMode();
    void CreateChestSlotsWithCurrentFilter();
    int GetFakeSlotsCount() const;
    void UpdateExtraResourceBadges();
    void UpdatePutAllTakeAllButtons();
    void UpdateVipPanel(bool isImmediate);
    void VipStoragePanelPut();
    void VipStorageGroupGet();
    void SortButtonClicked(BackpackItemType itemType);

    Windows::ChestLootWindow* chestWindow_;
    std::vector<Engine::Subscription> chestSubscriptions_;
};

}  // namespace Inventory
