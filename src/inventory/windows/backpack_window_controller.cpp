/*
 * Connects the backpack window's bag slots and equipped slots to the storage and the equipment.
 * Clicks, double clicks, action buttons and finished drags arrive as window events or through the
 * base class and end in equip, unequip, split, use, read or delete calls, and UpdateSlots redraws
 * the groups that changed. The worn items form a group of their own, and comparing a slot's group
 * with it decides which rules apply. Selecting a bag slot clears the equipped selection, and the
 * other way round.
 */
#include "inventory/windows/backpack_window_controller.hpp"

#include <algorithm>

#include "combat/equipment_dresser.hpp"
#include "inventory/model/i_dividable_item.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/i_usable_backpack_item.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/objects/quest_items_level_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "skills/model/i_readable_backpack_item.hpp"

namespace Inventory {
namespace {

using Storage = PlayerStorageController;
using Slot = BackpackWindowController::Slot;

// The item pointer of an empty slot casts to null as well, so one null check covers no slot, no
// item and an item that cannot be worn.
IEquippableItem* Equippable(const Slot* slot) {
    return slot != nullptr ? dynamic_cast<IEquippableItem*>(slot->BackpackItem().get()) : nullptr;
}

}  // namespace

BackpackWindowController::BackpackWindowController(Windows::BackpackWindow& window,
                                                   std::shared_ptr<BackpackWindowControllerInfo> info)
    : BaseBackpackWindowController(window, std::move(info)), backpackWindow_(&window) {
    // Only the player's group is drawn here, because the equipped group does not exist yet; its
    // slots are filled further down, once it has been created.
    UpdateSlots(false, {PlayerGroup()});
    backpackSubscriptions_.push_back(
        window.OnEquippedSlotClicked.Subscribe([this](Windows::EquippedSlot* slot) { EquippedSlotClicked(slot); }));
    backpackSubscriptions_.push_back(window.OnEquippedSlotDoubleClicked.Subscribe(
        [this](Windows::EquippedSlot* slot) { TryUnEquipSlot(slot, -1); }));
    backpackSubscriptions_.push_back(window.OnEquippedItemActionButtonClicked.Subscribe(
        [this](Windows::EquippedSlot* slot, ItemActionType action) { EquippedItemActionButtonClicked(slot, action); }));
    backpackSubscriptions_.push_back(
        window.OnBlockedEquippedSlotClicked.Subscribe([this] { BlockedEquippedSlotClicked(); }));
    backpackSubscriptions_.push_back(window.OnItemActionButtonClicked.Subscribe(
        [this](Slot* slot, ItemActionType action) { ItemActionButtonClicked(slot, action); }));
    // Scrolling drops the bag selection but leaves a selected equipped slot alone.
    backpackSubscriptions_.push_back(window.OnScroll.Subscribe([this] {
        if (Slot* selected = SelectedBackpackSlot()) {
            selected->Deselect();
            SetSelectedBackpackSlot(nullptr);
        }
    }));

    // The group has to exist before the refresh that follows, which does nothing without it and
    // hands it to each equipped slot.
    equippedItemsGroup = std::make_unique<PlayerEquipmentsItemsGroup>(
        [this](const ItemPtr& item, const std::string&) { DeleteEquippedItem(item); }, nullptr);
    RefreshEquippedSlots(true);
    testItemsCountController = std::make_unique<TestItemsCountController>(GetAllGroups());
    if (vipManager != nullptr)
        vipSubscription_ = vipManager->model.OnVipActivityChanged.Subscribe([this](bool) { VipActivityChanged(); });
}

BackpackWindowController::~BackpackWindowController() { Dispose(); }

void BackpackWindowController::Dispose() {
    // The subscription's handler captures this object, so it is dropped before the base class is
    // torn down.
    vipSubscription_.Reset();
    BaseBackpackWindowController::Dispose();
}

// ---- Equipped slots ----

BackpackWindowController::ItemPtr BackpackWindowController::EquippedItemOf(Windows::EquippedSlot* slot,
                                                                           bool& isBlocked) const {
    isBlocked = false;
    const Windows::BackpackWindow* w = BackpackView();
    if (w == nullptr || slot == nullptr) return nullptr;
    int position = 0, count = 0;
    // Counts the slots of the same equipment type in window order. With slots of types A, B, B,
    // the last one gets position 1 out of a count of 2.
    for (Windows::EquippedSlot* other : w->ClothesEquippedSlots()) {
        if (other == nullptr || other->equipmentType != slot->equipmentType) continue;
        if (other == slot) position = count;
        ++count;
    }
    // Only this lookup can report a block; the slot of a type that occurs once leaves isBlocked
    // false.
    if (count > 1) return Combat::EquipmentDresser::GetMultipleEquippedItem(slot->equipmentType, position, isBlocked);
    return Combat::EquipmentDresser::GetEquippedItem(slot->equipmentType);
}

void BackpackWindowController::RefreshEquippedSlots(bool isConstruction) {
    Windows::BackpackWindow* w = BackpackView();
    if (w == nullptr || !equippedItemsGroup) return;
    Items items;
    Windows::ItemsGroup::Slots slots;
    for (Windows::EquippedSlot* slot : w->ClothesEquippedSlots()) {
        if (slot == nullptr) continue;
        bool isBlocked = false;
        const ItemPtr item = EquippedItemOf(slot, isBlocked);
        slot->Initialize(item, 1, equippedItemsGroup.get(), false, -1);
        // An empty slot adds a null item, so that items and slots keep the same length and an
        // index means the same slot in both.
        items.push_back(item);
        slots.push_back(slot);
        // While the window is being built, a blocked slot stays visible as blocked only if VIP can
        // be bought or is active, and is hidden otherwise, also when there is no VIP manager.
        // Later refreshes only change the block state.
        if (!isConstruction) {
            slot->Block(isBlocked);
        } else if (!isBlocked) {
            slot->Block(false);
        } else if (vipManager != nullptr && vipManager->model.IsAvailableToBuyOrActive()) {
            slot->Block(true);
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
    equippedItemsGroup->UpdateSlots(slots, std::move(items), BackpackItemType::None);
}

void BackpackWindowController::DeleteEquippedItem(const ItemPtr& item) {
    for (Slot* slot : equippedItemsGroup->FilteredSlots())
        if (slot->BackpackItem() == item) {
            TryDeleteEquippedSlot(slot);
            return;
        }
}

void BackpackWindowController::VipActivityChanged() {
    Windows::BackpackWindow* w = BackpackView();
    if (w == nullptr) return;
    for (Windows::EquippedSlot* slot : w->ClothesEquippedSlots()) {
        if (slot == nullptr) continue;
        bool isBlocked = false;
        // Only the blocked flag is wanted here; the returned item is ignored and the slot keeps
        // its content.
        EquippedItemOf(slot, isBlocked);
        slot->Block(isBlocked);
    }
}

void BackpackWindowController::UpdateSlots(bool, const Groups& changedGroups) {
    Windows::BackpackWindow* w = BackpackView();
    if (w == nullptr) return;
    const auto has = [&](const Group* group) {
        // A null group never counts as changed, so a call made before the equipped group exists
        // skips its branch.
        return group != nullptr && std::find(changedGroups.begin(), changedGroups.end(), group) != changedGroups.end();
    };
    if (has(equippedItemsGroup.get())) {
        // The selection is dropped before the slots are filled again, so that it does not outlive
        // the item it was made for.
        if (Windows::EquippedSlot* selected = SelectedEquippedSlot()) selected->Deselect();
        selectedEquippedSlot = nullptr;
        RefreshEquippedSlots(false);
    }
    if (has(PlayerGroup())) {
        w->ClearBackpackSlots();
        CreatePlayerItemsSlots();
        if (Engine::UI::RectTransform* root = w->WindowRect())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    }
}

// ---- Action rules ----

bool BackpackWindowController::CanProcessActionWithSlot(Slot* slot, ItemActionType action, bool& isActive) {
    // The return value says whether the action applies to the slot at all, and isActive whether it
    // can be carried out now. A worn item that cannot be taken off gives true for UnEquip with
    // isActive false.
    isActive = false;
    if (slot == nullptr || !slot->BackpackItem()) return false;
    const ItemPtr& item = slot->BackpackItem();
    const bool inEquipped = slot->ItemsGroup() == equippedItemsGroup.get();
    IEquippableItem* equippable = Equippable(slot);
    switch (action) {
        case ItemActionType::Use:
            // For Use and Equip isActive is set even when the result is false, so a caller has to
            // look at the return value first.
            isActive = true;
            return dynamic_cast<IUsableBackpackItem*>(item.get()) != nullptr;
        case ItemActionType::Equip:
            isActive = true;
            return slot->ItemsGroup() == PlayerGroup() && equippable != nullptr && equippable->CanBeEquippable();
        case ItemActionType::UnEquip: {
            if (equippable == nullptr || !inEquipped) return false;
            bool canBeSaved = false;
            isActive = equippable->CanBeUnEquippable(canBeSaved) && canBeSaved;
            return true;
        }
        case ItemActionType::Split: {
            auto* dividable = dynamic_cast<IDividableItem*>(item.get());
            if (dividable == nullptr) return false;
            isActive = dividable->CanBeDivided(false);
            return true;
        }
        case ItemActionType::Delete: {
            // An item that cannot be removed gets no delete action at all, rather than an inactive
            // one.
            if (item->IsNonRemovableItem()) return false;
            if (inEquipped) {
                bool canBeSaved = false;
                // Unlike for UnEquip, canBeSaved does not count here, because a deleted item needs
                // no place to go.
                isActive = equippable != nullptr && equippable->CanBeUnEquippable(canBeSaved) && CanDeleteItems();
            } else {
                isActive = CanDeleteItems();
            }
            return true;
        }
        case ItemActionType::Read:
            return CanReadItem(item, isActive);
        default:
            return false;
    }
}

bool BackpackWindowController::IsQuestItemOfCurrentLevel(const std::string& key) {
    // The existence check must come first, as it keeps Instance() from being called without a
    // level manager; in that case no key counts as a quest item.
    return Level::BaseLevelManager::IsInstanceExist() &&
           Level::QuestItemsLevelController::IsQuestItemOf(Level::BaseLevelManager::Instance()->CurrentLevel(), key);
}

std::string BackpackWindowController::GetEquipSlotPlacement(const Group* from, const Group* to) const {
    return from == PlayerGroup() || to == PlayerGroup() ? "equip_item" : "";
}

std::string BackpackWindowController::GetDeleteSlotPlacement(const Group* from) const {
    return from == PlayerGroup() ? "delete_item" : "";
}

std::string BackpackWindowController::GetSlotUsedPlacement(const Group* from) const {
    return from == PlayerGroup() ? "use_item_from_loot" : "";
}

// ---- Selection and input ----

void BackpackWindowController::SetSelectedBackpackSlot(Slot* slot) {
    BaseBackpackWindowController::SetSelectedBackpackSlot(slot);
    if (slot == nullptr) return;
    ItemActions actions;
    for (ItemActionType action :
         {ItemActionType::Equip, ItemActionType::Use, ItemActionType::Split, ItemActionType::Read})
        TryAddItemAction(actions, slot, action, true);
    // Delete stands outside the loop because its last argument depends on the item: it is false
    // for a quest item of the current level.
    TryAddItemAction(actions, slot, ItemActionType::Delete, !IsQuestItemOfCurrentLevel(slot->ItemKey()));
    slot->SetActions(std::move(actions));
}

void BackpackWindowController::BackpackWindow_OnItemClicked(Slot* slot) {
    BaseBackpackWindowController::BackpackWindow_OnItemClicked(slot);
    // The equipped selection is cleared only if this slot is the selected one after the base class
    // has handled the click, so a click that ends without selecting it leaves the equipped slot
    // selected.
    if (slot != nullptr && SelectedBackpackSlot() == slot && SelectedEquippedSlot() != nullptr) {
        SelectedEquippedSlot()->Deselect();
        selectedEquippedSlot = nullptr;
    }
}

void BackpackWindowController::EquippedSlotClicked(Windows::EquippedSlot* slot) {
    if (slot == nullptr) return;
    // A second click on the selected slot clears the selection. This comes before the check for an
    // item, so a slot that has become empty can still be deselected.
    if (slot == SelectedEquippedSlot()) {
        slot->Deselect();
        selectedEquippedSlot = nullptr;
        return;
    }
    if (!slot->BackpackItem()) return;
    if (Slot* selected = SelectedBackpackSlot()) {
        selected->Deselect();
        SetSelectedBackpackSlot(nullptr);
    }
    if (Windows::EquippedSlot* previous = SelectedEquippedSlot()) previous->Deselect();
    slot->Select();
    selectedEquippedSlot = slot;
    ItemActions actions;
    TryAddItemAction(actions, slot, ItemActionType::UnEquip, true);
    TryAddItemAction(actions, slot, ItemActionType::Delete, true);
    slot->SetActions(std::move(actions));
}

void BackpackWindowController::ItemActionButtonClicked(Slot* slot, ItemActionType action) {
    if (slot == nullptr) return;
    switch (action) {
        case ItemActionType::Use:
            TryUseItem(slot);
            break;
        case ItemActionType::Equip: {
            // Equipping can lead to a redraw that clears the bag slots, so the event receives the
            // slot through the reference taken beforehand and not through the raw pointer.
            const Engine::Ref<Slot> ref(slot);
            TryEquipSlot(slot);
            OnEquipClicked.Raise(ref.Get());
            break;
        }
        case ItemActionType::Split:
            if (slot->BackpackItem()) Storage::DivideItem(*slot->BackpackItem(), StorageType::Player);
            // The group is redrawn whether or not the item was divided.
            UpdateSlots(false, {slot->ItemsGroup()});
            break;
        case ItemActionType::Delete:
            DeleteSlot(slot);
            break;
        case ItemActionType::Read:
            TryReadItem(slot, CONTEXT);
            break;
        default:
            break;
    }
}

void BackpackWindowController::EquippedItemActionButtonClicked(Windows::EquippedSlot* slot, ItemActionType action) {
    if (slot == nullptr) return;
    slot->Deselect();
    if (action == ItemActionType::Delete)
        DeleteSlot(slot);
    else if (action == ItemActionType::UnEquip)
        TryUnEquipSlot(slot, -1);
}

void BackpackWindowController::BlockedEquippedSlotClicked() {
    // The same VIP condition decides at construction whether a blocked slot is shown or hidden, so
    // the offer opens only when such a slot would be visible.
    if (vipManager == nullptr || !vipManager->model.IsAvailableToBuyOrActive() || bundlesManager == nullptr) return;
    bundlesManager->ForceShowBundle(Offers::BundleType::VipBundle,
                                    Offers::ShowBundleInfo("vip_offer_backpack", false, nullptr));
}

void BackpackWindowController::BackpackWindow_OnItemDoubleClicked(Slot* slot) {
    // A double click takes off a worn item; a slot of another group, or a null slot, goes to
    // TryEquipSlot.
    if (slot != nullptr && slot->ItemsGroup() == equippedItemsGroup.get())
        TryUnEquipSlot(slot, -1);
    else
        TryEquipSlot(slot);
}

// ---- Sliding ----

Slot* BackpackWindowController::CreateCopyOfSlotAndReplaceWithEmpty(Group* group, int slotIndex) {
    Windows::BackpackWindow* w = BackpackView();
    // Equipped slots belong to the window's fixed set, so the original is kept and emptied in
    // place; the other groups use the base class's way.
    if (w == nullptr || group != equippedItemsGroup.get())
        return BaseBackpackWindowController::CreateCopyOfSlotAndReplaceWithEmpty(group, slotIndex);
    const auto slots = group->FilteredSlots();
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return nullptr;
    Slot* equipped = slots[static_cast<std::size_t>(slotIndex)];
    Engine::UI::RectTransform* root = w->WindowRect();
    Slot* copy = w->CreateAndInitializeSlot(equipped->BackpackItem(), root, group, false, -1);
    if (copy == nullptr) return nullptr;
    // The copy hangs under the window's root and takes over the original's position, so the drag
    // starts where the worn item was shown.
    if (copy->RectTransform() != nullptr && equipped->RectTransform() != nullptr)
        copy->RectTransform()->SetPosition(equipped->RectTransform()->position());
    // The original is emptied only after the copy exists, so a failed copy leaves the worn item on
    // display.
    equipped->Initialize(nullptr, 1, group, false, -1);
    return copy;
}

void BackpackWindowController::ItemSlided(ItemSlideController& slide, Slot* nearest) {
    Group* source = slide.ItemsGroup();
    Group* target = nearest->ItemsGroup();
    Group* equipped = equippedItemsGroup.get();
    // Drags that touch no equipped slot go to the base class. What remains is bag to equipped,
    // equipped to equipped, and equipped to another group, handled in that order.
    if (source != equipped && target != equipped) {
        BaseBackpackWindowController::ItemSlided(slide, nearest);
        return;
    }
    if (source != equipped) {
        Slot* dragged = slide.OriginalSlot();
        auto* candidate = dynamic_cast<Windows::EquippedSlot*>(nearest);
        IEquippableItem* item = Equippable(dragged);
        // The item is equipped only when its type matches the slot it was dropped on. If a
        // condition or the equipping fails, the source group is redrawn so that the dragged item
        // shows in its place again.
        if (!(item != nullptr && candidate != nullptr && item->EquipmentType() == candidate->equipmentType &&
              TryEquipSlot(dragged)))
            UpdateSlots(false, {source});
        return;
    }
    if (target == equipped) {
        // Worn items are not exchanged with each other; the redraw returns the dragged one to its
        // slot.
        UpdateSlots(false, {equipped});
        return;
    }
    auto* from = dynamic_cast<Windows::EquippedSlot*>(slide.OriginalSlot());
    // The original slot was emptied when the drag began, so the item to take off comes from the
    // dragged view, and the original only supplies the equipment type.
    Slot* draggedView = slide.SlidedVisualSlot();
    bool done = false;
    // Dropping onto a wearable item equips that item in exchange, provided the types match.
    // Dropping onto an empty slot takes the worn item off into that slot's index. An item that
    // cannot be worn leaves done false.
    if (IEquippableItem* candidate = Equippable(nearest)) {
        done = from != nullptr && candidate->EquipmentType() == from->equipmentType && candidate->CanBeEquippable() &&
               TryEquipSlot(nearest);
    } else if (!nearest->BackpackItem()) {
        done = TryUnEquipSlot(draggedView, StorageIndexOf(*target, nearest));
    }
    // Without this redraw the equipped slot would stay empty after a failed drop, although the
    // item is still worn.
    if (!done) UpdateSlots(false, {equipped});
}

}  // namespace Inventory
