/*
 * Connects a window's clicks and drags to the player's containers and equipment. Window events
 * select a slot or start a slide; a finished slide looks for the nearest slot over the groups and
 * ends in a stack merge, a swap inside one group or an exchange between two. The storage is
 * changed first, then UpdateSlots redraws the touched groups, and highlights come last because
 * they search the redrawn slots. Items are tracked by shared pointer and found by identity, since
 * slots can be replaced while an operation runs. Callbacks given to popups and offers are tied to
 * the controller's lifetime, and an item that finds no room in the player's containers goes to the
 * inbox.
 */
#include "inventory/windows/base_backpack_window_controller.hpp"

#include <cmath>
#include <limits>

#include "combat/equipment_dresser.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "core/input/touch_manager.hpp"
#include "inventory/model/backpack_interactions_remote_settings.hpp"
#include "inventory/model/backpack_list_extension.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/i_stackable_item.hpp"
#include "inventory/model/i_usable_backpack_item.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/storage/usable_items_controller.hpp"
#include "inventory/windows/items_groups.hpp"
#include "missions/missions_manager.hpp"
#include "offers/in_box_manager.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "skills/model/i_readable_backpack_item.hpp"

namespace Inventory {
namespace {

using Storage = PlayerStorageController;
using Slot = BaseBackpackWindowController::Slot;
using Group = BaseBackpackWindowController::Group;
using ItemPtr = BaseBackpackWindowController::ItemPtr;

// Needs a stackable target with the same key as the dragged item. Free space in the target isn't
// looked at here; the merge itself reports what didn't fit.
bool IsStackablePair(const Slot* dragged, const Slot* candidate) {
    const ItemPtr& target = candidate->BackpackItem();
    return target && dynamic_cast<IStackableItem*>(target.get()) != nullptr && dragged->BackpackItem() &&
           dragged->BackpackItem()->Key() == target->Key();
}

// Whether the player's slot at the storage-wide index holds nothing (a slot
// within a container's capacity that was never written is empty).
bool IsFreePlayerSlot(int index) {
    if (index < 0) return false;
    // The index runs over the slots of the player's containers joined in storage order. With 4
    // pocket slots and a bag of 6, index 5 is the bag's second slot and index 10 is out of range,
    // so not free.
    const auto slots =
        IBackpackListExtension::GetStackableItemsNonCached(IBackpackListExtension::Of(Storage::GetBackpacks()), true);
    return index < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(index)] == nullptr;
}

// Corners 0 and 2 lie diagonally opposite, so their differences give width and height in world
// units, scaling included. The absolute value keeps the size positive for a mirrored rect.
glm::vec2 WorldSize(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

}  // namespace

BaseBackpackWindowController::BaseBackpackWindowController(
    Windows::IBackpackWindow& backpackWindow, std::shared_ptr<BaseBackpackWindowControllerInfo> controllerInfo)
    : window(&backpackWindow), windowObject(&backpackWindow.Window()) {
    Core::GameExtensions::InjectSelf(this);
    // Stacks are combined before any slot is built, so the window first shows the combined state.
    Storage::CombineItems();
    windowControllerInfo = std::move(controllerInfo);
    slideSlotSettings = BackpackSettings::SlideSlotSettings();
    const auto remote = Persistence::AbTestController::BackpackInteractionsRemoteSettings();
    slideRemoteSettings = remote->slideSlotSettings;
    const bool isNewInteractions = remote->isNewBackpackInteractionsEnabled;
    // With the new interactions off, the window gets -1 in place of a double-click delay.
    backpackWindow.SetSettingsFromController(BackpackSettings::BackpackUiSettings(),
                                             isNewInteractions ? remote->doubleClickSlotSetting.doubleClickDelay : -1);

    windowSubscriptions_.push_back(backpackWindow.OnHide.Subscribe([this] { BackpackWindow_OnHide(); }));
    windowSubscriptions_.push_back(
        backpackWindow.OnItemClicked.Subscribe([this](Slot* slot) { BackpackWindow_OnItemClicked(slot); }));
    windowSubscriptions_.push_back(
        backpackWindow.OnItemDoubleClicked.Subscribe([this](Slot* slot) { BackpackWindow_OnItemDoubleClicked(slot); }));
    windowSubscriptions_.push_back(
        backpackWindow.OnStartSlide.Subscribe([this](Slot* slot, const Engine::UI::PointerEventData& data) {
            if (!itemSlideController || slot == nullptr) return;
            Group* group = slot->ItemsGroup();
            // The group and index must be set before the slide is tried, because SlideStarted
            // reads both from the slide controller. The index is the place among the shown slots,
            // or -1 for a slot without a group.
            itemSlideController->SetInfo(group, group != nullptr ? group->GetIndexInFilteredSlots(slot) : -1);
            itemSlideController->TryStartItemSliding(slot, data);
        }));

    // The group's scroll handlers below pass the drag on to the group the slide began in, so one
    // gesture can scroll the list or carry an item.
    itemSlideController = std::make_unique<ItemSlideController>(isNewInteractions, backpackWindow.WindowRect(),
                                                                slideSlotSettings, slideRemoteSettings);
    ItemSlideController& slide = *itemSlideController;
    slideSubscriptions_.push_back(slide.OnSlideCompleted.Subscribe([this] { SlideCompleted(); }));
    slideSubscriptions_.push_back(slide.OnBeginItemsScroll.Subscribe([this](const Engine::UI::PointerEventData& d) {
        if (Group* group = itemSlideController->ItemsGroup()) group->TryBeginScroll(d);
    }));
    slideSubscriptions_.push_back(slide.OnEndItemsScroll.Subscribe([this](const Engine::UI::PointerEventData& d) {
        if (Group* group = itemSlideController->ItemsGroup()) group->TryEndScroll(d);
    }));
    slideSubscriptions_.push_back(slide.OnItemsScroll.Subscribe([this](const Engine::UI::PointerEventData& d) {
        if (Group* group = itemSlideController->ItemsGroup()) group->TryScroll(d);
    }));
    slideSubscriptions_.push_back(slide.OnSlideStarted.Subscribe([this] { SlideStarted(); }));

    // The group starts here without slots; CreatePlayerItemsSlots fills it later.
    playerBackpackItemsGroup = std::make_unique<PlayerBackpackItemsGroup>(backpackWindow.BackpackItemsScroll());
}

BaseBackpackWindowController::~BaseBackpackWindowController() {
    // A virtual call in a destructor runs this class's Dispose and not an override, so a derived
    // class has to end its own work in its own destructor.
    Dispose();
    // The extra-bag unlock disables input in this controller's name and enables it again in a
    // guarded callback, which does nothing once the controller is gone. Without this line a window
    // destroyed in between would leave the input disabled.
    if (Core::TouchManager::IsInstanceExist()) Core::TouchManager::EnableInput(this);
}

void BaseBackpackWindowController::Inject(const Engine::DI::DiContainer& container) {
    // The services are optional: the code below tests each one it uses for null and then skips the
    // sound, the offer or the inbox.
    Construct(container.TryResolve<SoundManager>(), container.TryResolve<PlayerAdditionalBackpacksManager>(),
              container.TryResolve<Offers::BundlesManager>(), container.TryResolve<Vip::VipManager>(),
              container.TryResolve<Offers::InBoxManager>());
}

void BaseBackpackWindowController::Construct(SoundManager* sounds, PlayerAdditionalBackpacksManager* extraBag,
                                             Offers::BundlesManager* bundles, Vip::VipManager* vip,
                                             Offers::InBoxManager* box) {
    soundManager = sounds;
    playerAdditionalBackpacksManager = extraBag;
    bundlesManager = bundles;
    vipManager = vip;
    inBox = box;
}

// Wraps a callback that may outlive the controller. It holds only a weak reference to the alive_
// token, so after the controller's destruction the call does nothing and the captured this isn't
// touched. Dispose alone doesn't expire the token. An empty action also gives a callable wrapper,
// so a caller for whom null has a meaning must test before wrapping.
std::function<void()> BaseBackpackWindowController::Guarded(std::function<void()> action) const {
    return [alive = std::weak_ptr<char>(alive_), action = std::move(action)] {
        if (!alive.expired() && action) action();
    };
}

// ---- Scrolling, selection, hiding ----

bool BaseBackpackWindowController::IsScrollEnabled() const {
    const Windows::IBackpackWindow* w = Window();
    return w != nullptr && w->IsScrollEnabled();
}

void BaseBackpackWindowController::SetScrollEnabled(bool isEnabled) {
    if (Windows::IBackpackWindow* w = Window()) w->SetScrollEnabled(isEnabled);
    // Sliding follows scrolling, so one switch stops both kinds of drag.
    EnableSlotsSliding(isEnabled);
}

void BaseBackpackWindowController::EnableSlotsSliding(bool isEnabled) {
    // After Dispose there is no slide controller left, and the request is ignored.
    if (itemSlideController) itemSlideController->CanSlide = isEnabled;
}

void BaseBackpackWindowController::SetSelectedBackpackSlot(Slot* slot) {
    // Selecting the slot already selected raises nothing. Otherwise the new value is stored before
    // the event, so a listener that asks for the selection gets the new one.
    if (slot == selectedBackpackSlot.Get()) return;
    selectedBackpackSlot = slot;
    OnSelectedItemChanged.Raise(slot);
    AnySelectedSlotChanged(slot);
}

void BaseBackpackWindowController::BackpackWindow_OnItemClicked(Slot* slot) {
    if (slot == nullptr) return;
    Slot* selected = SelectedBackpackSlot();
    // A click on the selected slot clears the selection. With A selected, a click on B deselects
    // A, selects B and raises one change carrying B; a second click on B raises one carrying null.
    if (selected == slot) {
        slot->Deselect();
        SetSelectedBackpackSlot(nullptr);
        return;
    }
    if (selected != nullptr) selected->Deselect();
    slot->Select();
    SetSelectedBackpackSlot(slot);
}

void BaseBackpackWindowController::BackpackWindow_OnHide() {
    // The flag makes hiding count once, so the test log is written and OnWorked raised a single
    // time even if the window reports hiding again.
    if (isWorked_) return;
    isWorked_ = true;
    if (testItemsCountController) testItemsCountController->LogResult();
    Dispose();
    // Raised last, after the slides have ended, because listeners take it as the end of this
    // controller's work.
    OnWorked.Raise(this);
}

void BaseBackpackWindowController::Dispose() {
    // The empty pointer doubles as the mark that Dispose has run, so it can be called from hiding
    // and again from the destructor.
    if (!itemSlideController) return;
    // Unsubscribed before the slide is stopped, so an event raised by the stop can't reach
    // SlideCompleted and move an item while the window closes.
    slideSubscriptions_.clear();
    itemSlideController->StopItemSliding();
    // Kept until the destructor: Dispose may run inside one of its events.
    retiredSlideController_ = std::move(itemSlideController);
}

BaseBackpackWindowController::Groups BaseBackpackWindowController::GetAllGroups() {
    return {playerBackpackItemsGroup.get()};
}

bool BaseBackpackWindowController::CanDeleteItems() {
    // The mission in progress counts too: with a remote number of 3, deleting is allowed from 2
    // completed missions on.
    return Missions::MissionsManager::CompletedMissionsCount() + 1 >=
           Persistence::AbTestController::MissionNumberForCanDeleteFromBackpack();
}

bool BaseBackpackWindowController::CanReadItem(const ItemPtr& item, bool& isActive) {
    // A null item fails the cast as well. The result says whether reading applies to the item at
    // all, and isActive whether it can be done now; isActive is left untouched when the result is
    // false.
    auto* readable = dynamic_cast<Skills::IReadableBackpackItem*>(item.get());
    if (readable == nullptr) return false;
    isActive = readable->CanBeRead();
    return true;
}

void BaseBackpackWindowController::TryAddItemAction(ItemActions& actions, Slot* slot, ItemActionType actionType,
                                                    bool shouldActive) {
    bool isActive = false;
    // An action that doesn't apply gets no entry, while one that applies but can't be done now is
    // entered as false. The shouldActive argument can only switch an action off, never on.
    if (CanProcessActionWithSlot(slot, actionType, isActive)) actions[actionType] = isActive && shouldActive;
}

// ---- The player's slots ----

void BaseBackpackWindowController::CreatePlayerItemsSlots() {
    Windows::IBackpackWindow* w = Window();
    if (w == nullptr || !windowControllerInfo) return;
    w->ClearPlayerSlotsPriority();
    // The items are gathered in the order in which the slots are created, pockets with the extra
    // bag first and the worn bag after them. The group receives both lists together at the end, so
    // changing one order means changing the other.
    Items allItems;
    // A missing function and an empty list both count as no bag.
    const auto first = [](const std::function<BaseBackpackWindowControllerInfo::Backpacks()>& get) {
        if (!get) return BaseBackpackWindowControllerInfo::Backpack();
        const auto list = get();
        return list.empty() ? BaseBackpackWindowControllerInfo::Backpack() : list.front();
    };
    const auto extraBag = first(windowControllerInfo->getExtraBagBackpacks);
    const auto wornBag = first(windowControllerInfo->getBackpacks);
    const auto& pockets = windowControllerInfo->pocketBackpack;

    // With an extra bag, its slots join the pockets in one block and nothing is offered. Without
    // one, the offer decides between locked slots for sale and no extra-bag slots.
    if (extraBag) {
        CreatePocketSlots({pockets, extraBag}, allItems);
        w->DisableExtraBagSlots();
        CreateBackpackSlots(wornBag, true, allItems);
    } else {
        CreatePocketSlots({pockets}, allItems);
        const bool showOffer = playerAdditionalBackpacksManager != nullptr &&
                               playerAdditionalBackpacksManager->ShouldShowInBackpackWindow(IsLootWindow());
        if (wornBag) {
            // While the offer shows, the worn bag is built without added empty slots, and fake
            // slots for the bag's capacity are made instead.
            CreateBackpackSlots(wornBag, !showOffer, allItems);
            if (showOffer) {
                CreateBuyExtraBagSlots();
                w->CreateFakeBackpackSlots(PlayerGroup(), wornBag->MaxSlotsCount());
            } else {
                w->DisableExtraBagSlots();
            }
        } else {
            if (showOffer)
                CreateBuyExtraBagSlots();
            else
                w->DisableExtraBagSlots();
            // Without a worn bag the call still goes to the window, with no items and a capacity
            // of 0.
            CreateBackpackSlots(nullptr, true, allItems);
        }
    }
    w->UpdatePlayerSlotsPriorities();
    // The slots are read back after the priorities were updated, so the group gets the final list.
    // Passing None also clears a type filter set earlier.
    PlayerGroup()->UpdateSlots(w->BackpackSlots(), std::move(allItems), BackpackItemType::None);
}

// Joins the containers into one run of slots and leaves out null ones. Pockets of 4 and an extra
// bag of 3 give a capacity of 7, and the bag's first slot comes at index 4. The items are appended
// to allItems with their empty places as null entries, which keeps positions in step with the
// slots.
void BaseBackpackWindowController::CreatePocketSlots(const std::vector<std::shared_ptr<PlayerSaveBackpack>>& containers,
                                                     Items& allItems) {
    IBackpackListExtension::Backpacks list;
    int capacity = 0;
    for (const auto& container : containers)
        if (container) {
            list.push_back(container.get());
            capacity += container->MaxSlotsCount();
        }
    const Items items = IBackpackListExtension::GetStackableItemsNonCached(list, true);
    if (Windows::IBackpackWindow* w = Window()) w->CreatePocketSlots(items, PlayerGroup(), capacity);
    allItems.insert(allItems.end(), items.begin(), items.end());
}

// Does for the worn bag what CreatePocketSlots does for the pockets; a null container yields no
// items. It has to run after the pockets, because its items are appended behind theirs.
void BaseBackpackWindowController::CreateBackpackSlots(const std::shared_ptr<PlayerSaveBackpack>& container,
                                                       bool shouldAddEmptySlots, Items& allItems) {
    Items items;
    int capacity = 0;
    if (container) {
        items = IBackpackListExtension::GetStackableItemsNonCached({container.get()}, true);
        capacity = container->MaxSlotsCount();
    }
    if (Windows::IBackpackWindow* w = Window())
        w->CreateBackpackSlots(items, PlayerGroup(), capacity, shouldAddEmptySlots);
    allItems.insert(allItems.end(), items.begin(), items.end());
}

// Runs as a chain: a tap on the locked slots shows the bundle, the bundle's callback checks that a
// bag is now equipped, the window plays the unlock, and only then are the slots rebuilt. Each link
// has its own guard, since the window may close between any two of them.
void BaseBackpackWindowController::CreateBuyExtraBagSlots() {
    Windows::IBackpackWindow* w = Window();
    if (w == nullptr || playerAdditionalBackpacksManager == nullptr) return;
    w->LockExtraBagSlots(playerAdditionalBackpacksManager->AddedSlotsInExtraBag(), Guarded([this] {
                             if (bundlesManager == nullptr) return;
                             bundlesManager->ForceShowBundle(
                                 Offers::BundleType::ExtraBag,
                                 Offers::ShowBundleInfo(ShowExtraBagPlacement(), false, Guarded([this] {
                                                            Windows::IBackpackWindow* shown = Window();
                                                            // The callback by itself doesn't prove that the
                                                            // player got the bag, so the window and the equipped
                                                            // state are tested again.
                                                            if (shown == nullptr ||
                                                                playerAdditionalBackpacksManager == nullptr ||
                                                                !playerAdditionalBackpacksManager->IsBagEquipped())
                                                                return;
                                                            // Input stays off until the unlock reports its end,
                                                            // so no slot can be touched before UpdateSlots has
                                                            // rebuilt them.
                                                            Core::TouchManager::DisableInput(this);
                                                            shown->UnlockExtraBagSlots(Guarded([this] {
                                                                UpdateSlots(false, {PlayerGroup()});
                                                                Core::TouchManager::EnableInput(this);
                                                            }));
                                                        })));
                         }));
}

// ---- Highlights ----

void BaseBackpackWindowController::HighlightSlot(const Windows::IBackpackWindow::Slots& slots, const ItemPtr& item) {
    if (!item) return;
    for (Slot* slot : slots)
        if (slot != nullptr && slot->BackpackItem() == item) {
            slot->StartHighlightAnimation();
            return;
        }
}

void BaseBackpackWindowController::HighlightSlots(const Windows::IBackpackWindow::Slots& slots, const Items& items) {
    for (const ItemPtr& item : items) HighlightSlot(slots, item);
}

// ---- Equip, unequip, delete, use, read ----

void BaseBackpackWindowController::PlaceInPlayerStorage(const ItemPtr& item, int index, const std::string& placement) {
    // Tries three places in turn: the wished slot if it is free, any room in the player's
    // containers, and finally the inbox. An index of -1 skips the first step.
    if (!item) return;
    bool placed = false;
    if (IsFreePlayerSlot(index)) placed = Storage::TryReplaceItem(item, index, StorageType::Player, placement);
    if (!placed) {
        int notAdded = 0;
        Items added;
        // An add that takes just part of the stack doesn't count as placed, because the remainder
        // still needs a place.
        placed = Storage::TryAddItem(item, notAdded, added, StorageType::Player, placement) && notAdded == 0;
        if (!placed) {
            ItemPtr rest = item;
            // If 4 of 10 pieces found no room, a clone with an amount of 4 goes to the inbox and
            // the original keeps its own amount. If nothing was added, the item itself goes.
            if (notAdded > 0 && notAdded < item->Amount()) {
                rest = item->Clone();
                rest->SetAmount(notAdded);
            }
            Engine::Log::Error("No room in the player's containers for " + Engine::Log::Printable(item->Key()) + "; " +
                               std::to_string(rest->Amount()) + " piece(s) go to the inbox");
            if (inBox != nullptr)
                inBox->AddItem(rest, placement);
            else
                Engine::Log::Error("No inbox is bound; " + Engine::Log::Printable(item->Key()) + " is lost");
        }
    }
}

bool BaseBackpackWindowController::TryEquipSlot(Slot* slot) {
    if (slot == nullptr || !slot->BackpackItem()) return false;
    bool isActive = false;
    if (!CanProcessActionWithSlot(slot, ItemActionType::Equip, isActive)) return false;
    const ItemPtr item = slot->BackpackItem();
    Group* source = slot->ItemsGroup();
    if (source == nullptr) return false;
    // Taken before the removal, while the item can still be found; the item worn until now is to
    // go to this place.
    const int index = source->GetIndexInAllItems(item.get());
    // The equipment wears a copy (a bag's copy shares its container): the
    // removal below empties the slot's own object.
    const ItemPtr worn = item->Clone();
    ItemPtr previous;
    Combat::EquipmentType type = Combat::EquipmentType::None;
    // The source is changed only after the dresser has accepted the copy, so a refused equip
    // leaves the container as it was.
    if (!Combat::EquipmentDresser::TryEquipItem(worn, previous, type, Persistence::ItemSourceType::Backpack, false,
                                                false))
        return false;
    // The removal may leave an empty place, so the following items don't move up and index still
    // names the slot that was freed.
    source->RemoveItem(item, -1, true, GetEquipSlotPlacement(source, nullptr));
    // A replaced weapon that isn't crafted is not put back into a container here and gets no
    // highlight.
    const bool dropped = previous && previous->BackpackItemType() == BackpackItemType::Weapon && !previous->IsCrafted();
    if (previous && !dropped) {
        const std::string placement = GetEquipSlotPlacement(nullptr, source);
        if (source == PlayerGroup()) {
            // For the player's own group the index is already the storage-wide one that
            // PlaceInPlayerStorage expects.
            PlaceInPlayerStorage(previous, index, placement);
        } else {
            bool placed = false;
            // The index has to lie within both the capacity and the present item list before
            // something is replaced there.
            if (index >= 0 && index < source->MaxSlotsCount() && index < static_cast<int>(source->AllItems().size())) {
                ItemPtr replaced;
                placed = source->TryReplaceItem(previous, index, placement, replaced);
                // Something else may have held that place. It is passed on to the player's
                // containers, unless it is the equipped item's own emptied object or has no pieces
                // left.
                if (placed && replaced && replaced != item && replaced->Amount() > 0)
                    PlaceInPlayerStorage(replaced, -1, placement);
            }
            // Next comes any place in the source group, and after that the player's containers,
            // which fall back to the inbox.
            if (!placed) {
                Items added;
                placed = source->TryAddItem(previous, added, placement);
            }
            if (!placed) PlaceInPlayerStorage(previous, -1, placement);
        }
    }
    UpdateSlots(false, {source, EquippedItemsGroup(), PlayerGroup()});
    // The slots are asked for again after UpdateSlots, as the earlier ones may have been replaced.
    if (previous && !dropped) HighlightSlot(source->FilteredSlots(), previous);
    return true;
}

bool BaseBackpackWindowController::UnEquipSlot(Slot* slot, bool shouldAddToStorage, int itemIndexInStorage) {
    if (slot == nullptr || !slot->BackpackItem()) return false;
    // The shared pointer keeps the item alive and reachable after the slot has lost it.
    const ItemPtr item = slot->BackpackItem();
    Combat::EquipmentType type = Combat::EquipmentType::None;
    if (!Combat::EquipmentDresser::UnEquipItem(item, type)) return false;
    if (shouldAddToStorage) {
        int index = itemIndexInStorage;
        // A backpack isn't put at the wished index, and neither is an item whose index is taken;
        // -1 then lets PlaceInPlayerStorage look for any room. The slot is tested after the item
        // came off, against the containers as they are now.
        if (type == Combat::EquipmentType::Backpack || !IsFreePlayerSlot(index)) index = -1;
        PlaceInPlayerStorage(item, index, UNEQUIP_ITEM_PLACEMENT);
    }
    // The group list may hold null, here for a player group that didn't change, so overrides of
    // UpdateSlots have to skip null entries.
    UpdateSlots(false, {EquippedItemsGroup(), shouldAddToStorage ? PlayerGroup() : nullptr});
    if (Windows::IBackpackWindow* w = Window()) HighlightSlot(w->BackpackSlots(), item);
    return true;
}

bool BaseBackpackWindowController::TryUnEquipSlot(Slot* slot, int itemIndexInStorage) {
    bool isActive = false;
    // The action must both apply and be active at this moment, otherwise nothing is taken off.
    if (!CanProcessActionWithSlot(slot, ItemActionType::UnEquip, isActive) || !isActive) return false;
    return UnEquipSlot(slot, true, itemIndexInStorage);
}

bool BaseBackpackWindowController::TryDeleteEquippedSlot(Slot* slot) {
    bool isActive = false;
    if (!CanProcessActionWithSlot(slot, ItemActionType::Delete, isActive)) return false;
    const ItemPtr item = slot->BackpackItem();
    if (!UnEquipSlot(slot, false)) return false;
    // The item is destroyed only after the equipment has given it up without storing it; a refused
    // unequip leaves it worn and intact.
    item->OnDestroy();
    return true;
}

void BaseBackpackWindowController::DeleteSlot(Slot* slot, DeleteCallback callback) {
    Windows::IBackpackWindow* w = Window();
    if (w == nullptr || slot == nullptr || !slot->BackpackItem() || slot->ItemsGroup() == nullptr) return;
    // Item, group and amount are copied out now, because the slot may be rebuilt while the popup
    // is open. The amount is read early since deletion may change the item's own count.
    const ItemPtr item = slot->BackpackItem();
    Group* group = slot->ItemsGroup();
    const int amount = slot->Amount();
    Windows::DeleteItemsPopup* popup = w->CreateDeleteItemsPopup();
    if (popup == nullptr) {
        Engine::Log::Error("The window made no delete popup; nothing is deleted");
        // The callback gets false both when the popup can't be made and when the player declines.
        // For a slot with nothing to delete it isn't called at all.
        if (callback) callback(item, false);
        return;
    }
    popup->Show(Guarded([item, callback] {
                    if (callback) callback(item, false);
                }),
                Guarded([this, item, group, amount, callback] {
                    // The item leaves the storage before the callback runs and before the redraw,
                    // so both see the state after the deletion.
                    group->DeleteItem(item, GetDeleteSlotPlacement(group));
                    if (callback) callback(item, true);
                    UpdateSlots(false, {group, PlayerGroup()});
                    if (testItemsCountController) testItemsCountController->ItemDeleted(item, amount);
                }));
}

void BaseBackpackWindowController::TryUseItem(Slot* slot) {
    if (slot == nullptr || !slot->BackpackItem() || slot->ItemsGroup() == nullptr) return;
    const ItemPtr item = slot->BackpackItem();
    if (dynamic_cast<IUsableBackpackItem*>(item.get()) == nullptr) return;
    Group* group = slot->ItemsGroup();
    const std::string placement = GetSlotUsedPlacement(group);
    // The callbacks below take an argument and so don't fit Guarded; they test the same alive_
    // token by hand.
    const std::weak_ptr<char> alive = alive_;
    if (group == PlayerGroup()) {
        // For the player's own items the called controller also does the removal. The slots are
        // redrawn right after the call and once more when a successful use reports back, since
        // that report may come later.
        UsableItemsController::TryUseItemAndRemoveFromBackpack(item, placement, [this, alive, item](bool ok) {
            if (alive.expired() || !ok) return;
            if (testItemsCountController) testItemsCountController->ItemUsed(item);
            UpdateSlots(false, {PlayerGroup()});
        });
        UpdateSlots(false, {PlayerGroup()});
        return;
    }
    // A use from another storage takes its piece out first and puts it back
    // when the use fails.
    group->RemoveItem(item, 1, true, placement);
    UpdateSlots(false, {group});
    UsableItemsController::TryUseItem(item, [this, alive, item, group](bool ok) {
        if (alive.expired()) return;
        if (ok) {
            if (testItemsCountController) testItemsCountController->ItemUsed(item);
        } else {
            // The clone is cut to a single piece, because one piece is all that was taken out.
            ItemPtr piece = item->Clone();
            piece->SetAmount(1);
            int left = 1;
            const int index = group->GetIndexInAllItems(item.get());
            // The piece goes back onto its old stack if that is still in the group. If the stack
            // is gone or takes nothing, the piece becomes an entry of its own, and if the group
            // refuses that too, it goes to the player's containers.
            if (index < 0 || !group->TryAddItemInExisted(item, 1, left) || left > 0) {
                Items added;
                if (!group->TryAddItem(piece, added)) PlaceInPlayerStorage(piece, -1, "");
            }
        }
        UpdateSlots(false, {group});
    });
}

void BaseBackpackWindowController::TryReadItem(Slot* slot, const std::string& context) {
    if (slot == nullptr) return;
    // UpdateSlots may destroy the slot, so the event at the end takes it from the Ref and not from
    // the raw pointer.
    const Engine::Ref<Slot> slotRef(slot);
    const ItemPtr item = slot->BackpackItem();
    Group* group = slot->ItemsGroup();
    if (auto* readable = dynamic_cast<Skills::IReadableBackpackItem*>(item.get());
        readable != nullptr && group != nullptr && readable->TryRead(context)) {
        group->RemoveItem(item, 1, true, GetSlotUsedPlacement(group));
        UpdateSlots(false, {group});
    }
    OnReadClicked.Raise(slotRef.Get());
}

void BaseBackpackWindowController::ShowVipPutItemPopUp(std::function<void()> onPutDeclined,
                                                       std::function<void()> onPutClicked) {
    Windows::IBackpackWindow* w = Window();
    Windows::VipPutItemPopUp* popup = w != nullptr ? w->CreateVipPutItemPopup() : nullptr;
    if (popup == nullptr) {
        Engine::Log::Error("The window made no VIP put popup");
        return;
    }
    // A missing decline action is passed as null and not as an empty wrapper, so the popup can
    // tell that there is none.
    popup->Show(onPutDeclined ? Guarded(std::move(onPutDeclined)) : nullptr, Guarded(std::move(onPutClicked)));
}

// ---- Sliding ----

void BaseBackpackWindowController::Play(const std::string& soundKey, Engine::HapticPresetType haptic) {
    // Haptic and sound are independent: None skips the one, an empty key or an unbound sound
    // manager the other.
    if (haptic != Engine::HapticPresetType::None) FyrnCommon::Managers::HapticsManager::Haptic(haptic);
    if (SoundManager* sounds = soundManager.Get(); sounds != nullptr && !soundKey.empty())
        sounds->Play(FYRNCommon::SoundManager::SoundKey(soundKey));
}

Slot* BaseBackpackWindowController::CreateCopyOfSlotAndReplaceWithEmpty(Group* itemsGroup, int slotIndex) {
    Windows::IBackpackWindow* w = Window();
    if (w == nullptr || itemsGroup == nullptr) return nullptr;
    // The window works on a local copy of the slot list, which then goes back to the group with
    // the same items and filter. Only the display changes here; the storage still holds the item
    // until the slide ends.
    Windows::IBackpackWindow::Slots slots = itemsGroup->FilteredSlots();
    Slot* copy = w->ReplaceSlotWithEmptyAndGetCopy(slots, slotIndex);
    itemsGroup->UpdateSlots(slots, itemsGroup->AllItems(), itemsGroup->ItemsFilterType());
    return copy;
}

void BaseBackpackWindowController::SlideStarted() {
    if (!itemSlideController) return;
    Slot* copy =
        CreateCopyOfSlotAndReplaceWithEmpty(itemSlideController->ItemsGroup(), itemSlideController->SlotIndex());
    // Without a copy there is nothing to drag visually, so neither the reparenting nor the start
    // sound happens.
    if (copy == nullptr) return;
    // The copy must be known to the slide controller, because SlideCompleted measures the drop
    // from this visual slot.
    itemSlideController->SetSlidedVisualSlot(copy);
    Windows::IBackpackWindow* w = Window();
    if (Engine::UI::RectTransform* rect = copy->RectTransform(); rect != nullptr && w != nullptr && w->WindowRect())
        rect->SetParent(w->WindowRect(), true, -1);
    Play(slideSlotSettings.startSlideSoundKey, slideSlotSettings.startSlideHapticType);
}

Slot* BaseBackpackWindowController::FindNearestSlot(const Slot& dragged) const {
    const Engine::UI::RectTransform* draggedRect = dragged.RectTransform();
    if (draggedRect == nullptr) return nullptr;
    const glm::vec3 from = draggedRect->position();
    Slot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // GetAllGroups isn't const, hence the cast; the groups are only read here.
    for (Group* group : const_cast<BaseBackpackWindowController*>(this)->GetAllGroups()) {
        if (group == nullptr) continue;
        Engine::UI::ScrollRect* scroll = group->ItemsScrollRect();
        for (Slot* slot : group->FilteredSlots()) {
            // Fake slots stand for no place in the storage, so nothing can be dropped on them.
            if (slot == nullptr || slot == &dragged || slot->IsFakeSlot()) continue;
            const Engine::UI::RectTransform* rect = slot->RectTransform();
            if (rect == nullptr) continue;
            const glm::vec3 at = rect->position();
            // A slot scrolled out of view still has a position and could be the nearest one, so
            // slots whose centre is above or below the viewport don't count.
            if (scroll != nullptr && (at.y < scroll->ViewportWorldBottom() || at.y > scroll->ViewportWorldTop()))
                continue;
            const float distance = glm::length(at - from);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = slot;
            }
        }
    }
    if (best == nullptr) return nullptr;
    const glm::vec3 at = best->RectTransform()->position();
    const glm::vec2 size = WorldSize(*best->RectTransform());
    // The drop must also lie within the enlarged borders of the nearest slot. With a scale setting
    // of 0.2 and a slot 100 wide, the factor is 1.2 and the centres may be up to 60 apart
    // horizontally. If the nearest slot fails this test, no other is tried.
    const float factor = slideRemoteSettings.slotBordersScaleForSwapItems + 1;
    if (std::abs(at.x - from.x) > factor * size.x / 2 || std::abs(at.y - from.y) > factor * size.y / 2) return nullptr;
    return best;
}

void BaseBackpackWindowController::SlideCompleted() {
    if (!itemSlideController) return;
    ItemSlideController& slide = *itemSlideController;
    Slot* dragged = slide.SlidedVisualSlot();
    Slot* candidate = dragged != nullptr ? FindNearestSlot(*dragged) : nullptr;
    if (candidate != nullptr)
        ItemSlided(slide, candidate);
    else
        UpdateSlots(false, {slide.ItemsGroup()});
    // Handling the drop may have led to Dispose, which moves the slide controller away, so the
    // member is tested again. The local reference stayed valid because the retired controller is
    // kept until the destructor.
    if (itemSlideController) itemSlideController->StopItemSliding();
    Play(slideSlotSettings.stopSlideSoundKey, slideSlotSettings.stopSlideHapticType);
}

void BaseBackpackWindowController::ItemSlided(ItemSlideController& slide, Slot* nearestSlot) {
    // Items of the same stackable key are merged and other pairs change places; whether both slots
    // share a group decides which of the four routines does it. The original slot is used here,
    // since the visual copy serves only to find the target.
    Group* source = slide.ItemsGroup();
    Group* target = nearestSlot->ItemsGroup();
    Slot* dragged = slide.OriginalSlot();
    if (dragged == nullptr || source == nullptr || target == nullptr) {
        UpdateSlots(false, {source, target});
        return;
    }
    const bool stackable = IsStackablePair(dragged, nearestSlot);
    if (source == target) {
        // The swap takes a position among the shown slots and turns it into a storage index
        // itself.
        if (stackable)
            TryAddItemInExistedInOneStorageType(dragged, nearestSlot);
        else
            SwapItemsInOneStorageType(dragged, target->GetIndexInFilteredSlots(nearestSlot));
    } else if (stackable) {
        TryAddItemInExistedAndRemove(dragged, nearestSlot, true, true);
    } else {
        ReplaceItemsInDifferentStorageType(dragged, slide.SlotIndex(), nearestSlot, true);
    }
}

int BaseBackpackWindowController::StorageIndexOf(const Group& group, const Slot* slot) {
    if (slot == nullptr) return -1;
    // Under a filter the shown positions leave out items of other types, so they can't serve as
    // storage indexes. An item is then looked up by identity, and an empty slot stands for an
    // empty place found in the full list.
    if (group.ItemsFilterType() != BackpackItemType::None)
        return slot->BackpackItem() ? group.GetIndexInAllItems(slot->BackpackItem().get())
                                    : group.GetIndexOfEmptySlotInAllItems();
    int index = 0;
    for (const Slot* shown : group.FilteredSlots()) {
        if (shown == slot) return index;
        // Fake slots take no number: in the row item, fake, item the last one has index 1.
        if (!shown->IsFakeSlot()) ++index;
    }
    return -1;
}

bool BaseBackpackWindowController::TryAddItemInExistedInOneStorageType(Slot* addedSlot, Slot* existedSlot) {
    Group* group = addedSlot->ItemsGroup();
    const ItemPtr added = addedSlot->BackpackItem();
    const ItemPtr existed = existedSlot->BackpackItem();
    // Dropping a stack on itself is refused like a pair of different keys; otherwise its pieces
    // would be added to and removed from the same object.
    if (group == nullptr || group != existedSlot->ItemsGroup() || !added || !existed ||
        added->Key() != existed->Key() || added == existed) {
        UpdateSlots(false, {group});
        return false;
    }
    const int amount = added->Amount();
    int left = amount;
    // The pieces are added first and only what was taken is removed. If 7 are dragged and the
    // target has room for 5, left becomes 2, 5 are removed and 2 stay in the dragged stack.
    if (!group->TryAddItemInExisted(existed, amount, left, "")) {
        UpdateSlots(false, {group});
        return false;
    }
    group->RemoveItem(added, amount - left, true, "");
    UpdateSlots(false, {group});
    HighlightSlot(group->FilteredSlots(), existed);
    HighlightSlot(group->FilteredSlots(), added);
    return true;
}

void BaseBackpackWindowController::SwapItemsInOneStorageType(Slot* slot, int newSlotIndex) {
    Group* group = slot->ItemsGroup();
    if (group == nullptr) return;
    const auto slots = group->FilteredSlots();
    // The index counts shown slots, fake ones included, so it is checked against that list and not
    // against the capacity.
    if (newSlotIndex < 0 || newSlotIndex >= static_cast<int>(slots.size())) {
        UpdateSlots(false, {group});
        return;
    }
    Slot* target = slots[static_cast<std::size_t>(newSlotIndex)];
    const ItemPtr item = slot->BackpackItem();
    const ItemPtr targetItem = target->BackpackItem();
    const bool filtered = group->ItemsFilterType() != BackpackItemType::None;
    // Under a filter an empty slot doesn't tell which storage place is meant, so only a swap with
    // another item is accepted there.
    if ((filtered && !targetItem) || !item || target == slot) {
        UpdateSlots(false, {group});
        return;
    }
    group->TrySwapItemsInOneStorageType(item, StorageIndexOf(*group, target));
    UpdateSlots(false, {group});
    HighlightSlot(group->FilteredSlots(), item);
    // After a move to an empty slot targetItem is null, which HighlightSlot ignores.
    HighlightSlot(group->FilteredSlots(), targetItem);
}

bool BaseBackpackWindowController::TryAddItemInExistedAndRemove(Slot* addedSlot, Slot* existedSlot,
                                                                bool isNeedRecreateChestSlots, bool canLeftEmptySpace) {
    Group* source = addedSlot->ItemsGroup();
    Group* target = existedSlot->ItemsGroup();
    const ItemPtr added = addedSlot->BackpackItem();
    const ItemPtr existed = existedSlot->BackpackItem();
    bool isActive = false;
    // Put is required only for a stack that leaves the player's group, and Take only for one that
    // enters it; a move that doesn't touch that side passes its test.
    const bool allowed =
        source != nullptr && target != nullptr && added && existed &&
        (CanProcessActionWithSlot(addedSlot, ItemActionType::Put, isActive) || source != PlayerGroup()) &&
        (CanProcessActionWithSlot(addedSlot, ItemActionType::Take, isActive) || target != PlayerGroup()) &&
        added->Key() == existed->Key();
    int left = 0;
    // Read before the merge, so the removal below counts from the original amount: 10 pieces with
    // 3 left over means 7 are removed.
    const int amount = added ? added->Amount() : 0;
    if (allowed && target->TryAddItemInExisted(existed, amount, left, GetSlotMoveEventPlacement(source, target))) {
        // The two groups are swapped in the placement call, since this side reports the same move
        // from the other end.
        source->RemoveItem(added, amount - left, canLeftEmptySpace, GetSlotMoveEventPlacement(target, source));
        // When the flag is false, the redraw and the highlights are left to the caller, on success
        // and on refusal alike.
        if (isNeedRecreateChestSlots) {
            UpdateSlots(false, {source, target});
            HighlightSlot(target->FilteredSlots(), existed);
            HighlightSlot(source->FilteredSlots(), added);
        }
        return true;
    }
    if (isNeedRecreateChestSlots) UpdateSlots(false, {source, target});
    return false;
}

// Exchanges whole stacks between two groups, or moves one into an empty slot. All checks come
// before the first change, and if the second half fails, the first is taken back. A refusal
// returns false and redraws both groups when the flag asks for it.
bool BaseBackpackWindowController::ReplaceItemsInDifferentStorageType(Slot* draggedSlot, int draggedIndex,
                                                                      Slot* targetSlot, bool isNeedRecreateChestSlots) {
    Group* source = draggedSlot != nullptr ? draggedSlot->ItemsGroup() : nullptr;
    Group* target = targetSlot != nullptr ? targetSlot->ItemsGroup() : nullptr;
    const auto refuse = [&] {
        if (isNeedRecreateChestSlots) UpdateSlots(false, {source, target});
        return false;
    };
    if (source == nullptr || target == nullptr || source == target) return refuse();
    const ItemPtr dragged = draggedSlot->BackpackItem();
    const ItemPtr former = targetSlot->BackpackItem();
    bool isActive = false;
    // An item leaving the player's group needs the Put action. In an exchange this also holds for
    // the target's former item when the target is the player's group.
    const bool allowed =
        dragged && (CanProcessActionWithSlot(draggedSlot, ItemActionType::Put, isActive) || source != PlayerGroup()) &&
        (!former || target != PlayerGroup() || CanProcessActionWithSlot(targetSlot, ItemActionType::Put, isActive));
    if (!allowed) return refuse();

    // The dragged item is found by identity: the index given is its place
    // among the shown slots, which differs from its slot index once fake or
    // filtered slots are shown.
    (void)draggedIndex;
    const int sourceIndex = source->GetIndexInAllItems(dragged.get());
    const int targetIndex = StorageIndexOf(*target, targetSlot);
    // Both places must exist before anything moves. The target is measured against its capacity
    // and not its item list, since a place never written may lie beyond the list's end.
    if (sourceIndex < 0 || sourceIndex >= static_cast<int>(source->AllItems().size()) || targetIndex < 0 ||
        targetIndex >= target->MaxSlotsCount())
        return refuse();
    // Stack limits can differ between groups and a stack is never split here. A stack of 8 is
    // refused by a group with a limit of 5, and the former item is checked the same way for the
    // other direction.
    if (dragged->Amount() > target->StackLimit(*dragged) || (former && former->Amount() > source->StackLimit(*former)))
        return refuse();

    ItemPtr fromTarget;
    if (!target->TryReplaceItem(dragged, targetIndex, GetReplaceSlotEventPlacement(source, target), fromTarget))
        return refuse();
    ItemPtr fromSource;
    // The source receives what the target gave up; for an empty target slot this is null, and the
    // source place becomes empty.
    if (!source->TryReplaceItem(fromTarget, sourceIndex, GetReplaceSlotEventPlacement(target, source), fromSource)) {
        ItemPtr back;
        // Puts the former content back into the target slot, so the dragged item doesn't end up in
        // both groups.
        target->TryReplaceItem(fromTarget, targetIndex, GetReplaceSlotEventPlacement(target, source), back);
        return refuse();
    }
    // Normally the source hands back the dragged item itself. Any item with another key was pushed
    // out by the exchange and gets a place in the player's containers.
    if (fromSource && fromSource != dragged && fromSource->Key() != dragged->Key())
        PlaceInPlayerStorage(fromSource, -1, GetReplaceSlotEventPlacement(target, source));

    // An item of another type would be hidden by the target's filter right after the drop, so the
    // filter is cleared. The same goes for the former item in the source, and both have to happen
    // before UpdateSlots for the highlights to find their slots.
    if (target->ItemsFilterType() != BackpackItemType::None && dragged->BackpackItemType() != target->ItemsFilterType())
        SetItemFilterForGroup(BackpackItemType::None, target);
    if (former && source->ItemsFilterType() != BackpackItemType::None &&
        former->BackpackItemType() != source->ItemsFilterType())
        SetItemFilterForGroup(BackpackItemType::None, source);
    if (isNeedRecreateChestSlots) {
        UpdateSlots(false, {source, target});
        HighlightSlot(target->FilteredSlots(), dragged);
        HighlightSlot(source->FilteredSlots(), former);
    }
    return true;
}

}  // namespace Inventory
