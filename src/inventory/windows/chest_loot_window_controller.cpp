/*
 * Moves items between the player's storage and one looting object and keeps the window's slots in
 * step with both. Window events subscribed in the constructor reach the take, put, split, delete
 * and swap methods, which change the item lists first; UpdateSlots then drops the selections,
 * recreates the slots of the changed groups and refreshes badges, buttons and the VIP panel from
 * them. CanProcessActionWithSlot holds the rules shared by the action list, double taps, put-all
 * and the put-all button. Since a rebuild replaces slots, code that works across one keeps
 * Engine::Ref handles and tests them before use. The current filter, the selections and the swap
 * callback are the state these paths share.
 */
#include "inventory/windows/chest_loot_window_controller.hpp"

#include <algorithm>

#include "combat/equipment_dresser.hpp"
#include "core/architecture/game_extensions.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/i_dividable_item.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/i_stackable_item.hpp"
#include "inventory/model/i_usable_backpack_item.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/objects/quest_items_level_controller.hpp"
#include "level_objects/player_storage_chest.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/static_reset.hpp"
#include "skills/model/i_readable_backpack_item.hpp"

namespace Inventory {
namespace {

using Storage = PlayerStorageController;
using Slot = ChestLootWindowController::Slot;

}  // namespace

Engine::Event<LevelObjects::LootingObject*, const std::string&, int>&
ChestLootWindowController::OnItemRemoveFromLootingObject() {
    // The event is a function-local static, so it is built on the first call and does not depend
    // on the order in which other statics are initialised.
    static Engine::Event<LevelObjects::LootingObject*, const std::string&, int> event;
    // Initialised once, so the clearing callback is registered a single time however often the
    // event is fetched. The lambda needs no capture because the event has static storage.
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

// The base class is initialised before the members, so it still receives the full pointer before
// info is moved into controllerInfo. The body must read controllerInfo, as info is empty by then.
ChestLootWindowController::ChestLootWindowController(Windows::ChestLootWindow& window,
                                                     std::shared_ptr<ChestLootWindowControllerInfo> info)
    : BaseBackpackWindowController(window, info), controllerInfo(std::move(info)), chestWindow_(&window) {
    // Has to come before the skill, spell and VIP checks below, which read the manager pointers
    // that Inject and Construct fill in.
    Core::GameExtensions::InjectSelf(this);
    // Created before the first UpdateSlots, which compares the changed groups with ChestGroup()
    // and fills it with slots.
    chestLootItemsGroup = std::make_unique<LootingObjectItemsGroup>(LootingObject(), window.ChestItemsScroll());
    disabledInLootActions.insert(controllerInfo->disabledInLootActions.begin(),
                                 controllerInfo->disabledInLootActions.end());
    // Done before any slot exists, so the first build already reads the combined list.
    if (LevelObjects::LootingObject* object = LootingObject()) object->CombineSameItems();

    // Gathers the skills that can add an extra resource to this object. Each gets its own
    // announcer record, so one skill's badge state does not affect another's, and the shared
    // pointer keeps the skill alive as long as the list.
    const Skills::AbilityModule* module = nullptr;
    if (playerAbilitiesManager != nullptr && playerAbilitiesManager->TryGetSkillModule(module))
        for (const auto& skill : module->skills)
            if (auto extra = std::dynamic_pointer_cast<Skills::ExtraResourceSkill>(skill))
                extraResourceSkills.push_back({extra, ExtraItemAnnouncerInfo{ABILITIES_NAME}});
    if (spellsManager != nullptr && spellsManager->model.IsEnabled())
        for (const auto& skill : spellsManager->GetSpellsController().SelectedSkills())
            if (auto extra = std::dynamic_pointer_cast<Skills::ExtraResourceSkill>(skill))
                extraResourceSkills.push_back({extra, ExtraItemAnnouncerInfo{SKILLS_NAME}});

    window.SetChestName(LootingObject() != nullptr ? LootingObject()->uiName : std::string());
    // The VIP panel exists only if VIP is active when the window opens and the object is not
    // itself a base or VIP storage. Without it UpdateVipPanel returns at once.
    if (vipManager != nullptr && vipManager->model.IsAvailableToBuyOrActive() &&
        vipManager->model.IsVipActiveAndAvailable()) {
        const auto* storage = dynamic_cast<const LevelObjects::PlayerStorageChest*>(LootingObject());
        // StorageType values are combined as bit flags here: having either of the two bits is
        // enough to count as storage.
        const bool isStorage = storage != nullptr &&
                               (static_cast<int>(storage->storageType) & (static_cast<int>(StorageType::BaseStorage) |
                                                                          static_cast<int>(StorageType::VipStorage)));
        if (!isStorage) window.CreateVipStoragePanel();
    }
    // A virtual call inside a constructor runs this class's version, even when the object being
    // built is of a derived class.
    UpdateSlots(true, {ChestGroup(), PlayerGroup()});

    // The handlers capture a raw this, so they must not fire after the controller is gone. Their
    // subscriptions are held in chestSubscriptions_, which is destroyed with it.
    chestSubscriptions_.push_back(window.OnTakeAllButtonClicked.Subscribe([this] { TakeAll(); }));
    chestSubscriptions_.push_back(window.OnPutAllButtonClicked.Subscribe([this] { PutAll(); }));
    chestSubscriptions_.push_back(
        window.OnSortButtonClicked.Subscribe([this](BackpackItemType type) { SortButtonClicked(type); }));
    chestSubscriptions_.push_back(window.OnItemActionButtonClicked.Subscribe(
        [this](Slot* slot, ItemActionType action) { ItemActionButtonClicked(slot, action); }));
    chestSubscriptions_.push_back(window.OnVipStoragePanelPutButtonClicked.Subscribe([this] { VipStoragePanelPut(); }));
    chestSubscriptions_.push_back(window.OnVipStorageGroupGetButtonClicked.Subscribe([this] { VipStorageGroupGet(); }));
    chestSubscriptions_.push_back(window.OnBlockOnSelectedItemButtonClicked.Subscribe([this] { ResetSelections(); }));
    chestSubscriptions_.push_back(window.OnCancelSwapButtonClicked.Subscribe([this] { LeaveSwapMode(); }));
    testItemsCountController = std::make_unique<TestItemsCountController>(GetAllGroups());
}

void ChestLootWindowController::Inject(const Engine::DI::DiContainer& container) {
    BaseBackpackWindowController::Inject(container);
    // TryResolve may leave a manager null, which is why the uses of these pointers in this class
    // test them first. A missing VIP manager counts as VIP being inactive.
    Construct(container.TryResolve<Skills::PlayerAbilitiesManager>(), container.TryResolve<Skills::SpellsManager>(),
              container.TryResolve<Vip::VipManager>(), container.TryResolve<Offers::BundlesManager>(),
              container.TryResolve<Level::CurrentLevelLinkManager>());
}

// Stores plain pointers without taking ownership, so the managers have to outlive this controller.
void ChestLootWindowController::Construct(Skills::PlayerAbilitiesManager* abilities, Skills::SpellsManager* spells,
                                          Vip::VipManager* vip, Offers::BundlesManager* bundles,
                                          Level::CurrentLevelLinkManager* levelLink) {
    playerAbilitiesManager = abilities;
    spellsManager = spells;
    vipManager = vip;
    bundlesManager = bundles;
    currentLevelLinkManager = levelLink;
}

// ---- Properties and placements ----

bool ChestLootWindowController::IsVipChest() const {
    // A cast from a null object gives null, so a missing object is not a VIP chest. The comparison
    // is exact, unlike the bit test in the constructor: a type that combines VipStorage with
    // another bit does not match.
    const auto* storage = dynamic_cast<const LevelObjects::PlayerStorageChest*>(LootingObject());
    return storage != nullptr && storage->storageType == StorageType::VipStorage;
}

// Limits putting alone. The Take rule does not ask about VIP, so items can still be taken out of a
// VIP chest after VIP ends.
bool ChestLootWindowController::CanPutItems() const {
    return !IsVipChest() || (vipManager != nullptr && vipManager->model.isVipActive);
}

Engine::UI::RectTransform* ChestLootWindowController::GiveButtonRectForTutorial() const {
    const Windows::ChestLootWindow* w = ChestWindow();
    return w != nullptr ? w->PutButtonTutorialRect() : nullptr;
}

// The group argument is ignored because only the object's side is filtered. This stores the filter
// and updates the window's control but rebuilds nothing, so a caller must follow it with
// UpdateSlots.
void ChestLootWindowController::SetItemFilterForGroup(BackpackItemType filterType, Group*) {
    currentFilterType = filterType;
    if (Windows::ChestLootWindow* w = ChestWindow()) w->SetFilter(filterType);
}

// Gives a placement only for a move between the player's group and a different one. Chest to
// player yields the object's own placement, while player to player, base-storage mode or a missing
// object yields an empty string.
std::string ChestLootWindowController::GetSlotMoveEventPlacement(const Group* from, const Group* to) const {
    const LevelObjects::LootingObject* object = LootingObject();
    if (object == nullptr || controllerInfo->isBaseStorage || from == to ||
        (from != PlayerGroup() && to != PlayerGroup()))
        return "";
    return object->ChestMoveEventPlacement();
}

std::string ChestLootWindowController::GetReplaceSlotEventPlacement(const Group* from, const Group* to) const {
    const LevelObjects::LootingObject* object = LootingObject();
    if (object == nullptr || controllerInfo->isBaseStorage || from == to ||
        (from != PlayerGroup() && to != PlayerGroup()))
        return "";
    return object->ChestReplaceItemPlacement();
}

// The equipped side has no group in this window, so it appears as null. Exactly one side must
// therefore be null: from the player's group to null gives "equip_item", while two groups or two
// nulls give an empty string.
std::string ChestLootWindowController::GetEquipSlotPlacement(const Group* from, const Group* to) const {
    if (from == to || (from != nullptr && to != nullptr)) return "";
    const Group* other = from != nullptr ? from : to;
    return other == PlayerGroup() || other == ChestGroup() ? "equip_item" : "";
}

// A deletion from the object's group gets no placement; the Delete action raises
// OnItemRemoveFromLootingObject for it instead.
std::string ChestLootWindowController::GetDeleteSlotPlacement(const Group* from) const {
    return controllerInfo->isBaseStorage || from == ChestGroup() ? "" : "delete_item";
}

std::string ChestLootWindowController::GetSlotUsedPlacement(const Group* from) const {
    return controllerInfo->isBaseStorage || from == PlayerGroup() ? "use_item_from_loot" : "";
}

bool ChestLootWindowController::IsQuestItem(const std::string& key) const {
    return Level::QuestItemsLevelController::IsQuestItemOf(
        currentLevelLinkManager != nullptr ? currentLevelLinkManager->CurrentLevel() : nullptr, key);
}

// ---- Action rules ----

bool ChestLootWindowController::CanProcessActionWithSlot(Slot* slot, ItemActionType action, bool& isActive) {
    // The result tells whether the action is offered for this slot, and isActive whether the
    // offered action can be carried out now. Split and Delete can be offered yet inactive, and
    // Read leaves both answers to CanReadItem. Resetting isActive first lets callers reuse one
    // variable across slots.
    isActive = true;
    if (slot == nullptr) return false;
    const ItemPtr& item = slot->BackpackItem();
    const bool inPlayer = IsInPlayer(slot);
    switch (action) {
        case ItemActionType::Take:
            // When Put is allowed, Take is offered even if the player has no room, because
            // TryTakeItem can then turn to swap mode. With Put disabled no exchange is possible,
            // so there must be room.
            return !inPlayer && item &&
                   (!IsDisabled(ItemActionType::Put) || Storage::CanAddItem(*item, StorageType::Player));
        case ItemActionType::Put:
            if (!inPlayer || !CanPutItems() || IsDisabled(ItemActionType::Put)) return false;
            // In base-storage mode the item is not looked at, so an empty slot passes as well.
            // TryPutItem and PutItem test for the item themselves.
            return controllerInfo->isBaseStorage || (item && !item->IsNonRemovableItem());
        case ItemActionType::Use:
            // dynamic_cast on a null pointer gives null, so an empty slot is refused here and in
            // the Equip and Split cases without a separate test.
            return dynamic_cast<IUsableBackpackItem*>(item.get()) != nullptr;
        case ItemActionType::Equip: {
            auto* equippable = dynamic_cast<IEquippableItem*>(item.get());
            if (equippable == nullptr || !equippable->CanBeEquippable()) return false;
            // With Put disabled, an item on the object's side can be equipped only while nothing
            // of its equipment type is worn, so that equip never calls for an exchange. Items on
            // the player's side are not limited by this.
            return !IsDisabled(ItemActionType::Put) || inPlayer ||
                   Combat::EquipmentDresser::GetEquippedItem(equippable->EquipmentType()) == nullptr;
        }
        case ItemActionType::Split: {
            auto* dividable = dynamic_cast<IDividableItem*>(item.get());
            if (dividable == nullptr) return false;
            // The loot's disabled set counts only on the object's side, so a player's stack can
            // still be split when Split is disabled. There the object also decides whether it can
            // divide the item. The cast above succeeded, so item is not null.
            if (inPlayer)
                isActive = dividable->CanBeDivided(false);
            else
                isActive = !IsDisabled(ItemActionType::Split) && LootingObject() != nullptr &&
                           LootingObject()->CanDivideItem(*item);
            return true;
        }
        case ItemActionType::Delete:
            if (!item || item->IsNonRemovableItem()) return false;
            // The disabled set again concerns only the object's items, while CanDeleteItems
            // applies to both sides.
            isActive = (inPlayer || !IsDisabled(ItemActionType::Delete)) && CanDeleteItems();
            return true;
        case ItemActionType::Read:
            return CanReadItem(item, isActive);
        default:
            return false;
    }
}

// The slot must not be null, since its key is read below; both selection setters test it before
// calling.
ItemActions ChestLootWindowController::GetItemActions(Slot* slot) {
    ItemActions actions;
    for (ItemActionType action : {ItemActionType::Take, ItemActionType::Put, ItemActionType::Equip, ItemActionType::Use,
                                  ItemActionType::Split, ItemActionType::Read})
        TryAddItemAction(actions, slot, action, true);
    // Added last and apart from the loop, because its final argument depends on the item: false
    // for a quest item of the current level, true otherwise.
    TryAddItemAction(actions, slot, ItemActionType::Delete, !IsQuestItem(slot->ItemKey()));
    return actions;
}

// ---- Selection and swap mode ----

void ChestLootWindowController::SetSelectedBackpackSlot(Slot* slot) {
    // The base class records the selection before the actions are set. Null clears the selection
    // and sets no actions.
    BaseBackpackWindowController::SetSelectedBackpackSlot(slot);
    if (slot != nullptr) slot->SetActions(GetItemActions(slot));
}

// The change is announced for null too, so listeners also learn of a deselection.
void ChestLootWindowController::SetChestSelectedSlot(Slot* slot) {
    chestSelectedSlot = slot;
    if (slot != nullptr) slot->SetActions(GetItemActions(slot));
    AnySelectedSlotChanged(slot);
}

void ChestLootWindowController::BackpackWindow_OnItemClicked(Slot* slot) {
    if (customActionOnItemClicked) {
        // Runs a copy, because the swap callback calls LeaveSwapMode, which empties
        // customActionOnItemClicked. Running the member directly would destroy the function and
        // its captures while it is still executing.
        const auto action = customActionOnItemClicked;
        action(slot);
        return;
    }
    if (slot == nullptr) return;
    if (IsInPlayer(slot)) {
        BaseBackpackWindowController::BackpackWindow_OnItemClicked(slot);
    } else {
        // A second tap on the selected slot deselects it, and a tap on another slot moves the
        // selection there. The old slot is deselected before the new one is stored, as afterwards
        // it could no longer be reached.
        Slot* selected = ChestSelectedSlot();
        if (selected == slot) {
            slot->Deselect();
            SetChestSelectedSlot(nullptr);
        } else {
            if (selected != nullptr) selected->Deselect();
            slot->Select();
            SetChestSelectedSlot(slot);
        }
    }
    // The two sides hold separate selections, so the block button stays on while either one has a
    // slot.
    if (Windows::ChestLootWindow* w = ChestWindow())
        w->SetBlockButtonOnSelectedItem(ChestSelectedSlot() != nullptr || SelectedBackpackSlot() != nullptr);
}

// Each slot is deselected before its reference is dropped. The chest reference is cleared
// directly, so this method does not itself announce the chest side's change through
// SetChestSelectedSlot.
void ChestLootWindowController::ResetSelections() {
    if (Slot* chest = ChestSelectedSlot()) chest->Deselect();
    chestSelectedSlot = nullptr;
    if (Slot* player = SelectedBackpackSlot()) player->Deselect();
    SetSelectedBackpackSlot(nullptr);
    if (Windows::ChestLootWindow* w = ChestWindow()) w->SetBlockButtonOnSelectedItem(false);
}

void ChestLootWindowController::EnterSwapMode(Slot* slot, bool isChestSlot) {
    Windows::ChestLootWindow* w = ChestWindow();
    if (w == nullptr) return;
    // Comes before the swap settings are shown, so the mode starts with no slot selected on either
    // side.
    ResetSelections();
    w->ShowSwapSettings(slot);
    EnableSlotsSliding(false);
    // The next tap may come after a rebuild, so the chosen slot is held by reference handle and
    // looked up again at that time.
    const Engine::Ref<Slot> chosen(slot);
    customActionOnItemClicked = [this, chosen, isChestSlot](Slot* clicked) {
        Slot* from = chosen.Get();
        // For a slot chosen in the object the second tap must land on the player's side, and the
        // other way round. A null slot, a tap on the same side or a chosen slot that has gone
        // makes no exchange and just ends the mode.
        const bool otherSide = clicked != nullptr && (isChestSlot ? IsInPlayer(clicked) : !IsInPlayer(clicked));
        if (from != nullptr && otherSide)
            ReplaceItemsInDifferentStorageType(from, from->ItemsGroup()->GetIndexInFilteredSlots(from), clicked, true);
        LeaveSwapMode();
    };
}

// Also serves the cancel button. Emptying the callback is what ends the mode, as IsInSwapMode
// tests it, and this happens even without a window.
void ChestLootWindowController::LeaveSwapMode() {
    customActionOnItemClicked = nullptr;
    if (Windows::ChestLootWindow* w = ChestWindow()) w->HideCurrentSwapSettings();
    EnableSlotsSliding(true);
}

// ---- Rebuilding ----

void ChestLootWindowController::UpdateSlots(bool isImmediate, const Groups& changedGroups) {
    Windows::ChestLootWindow* w = ChestWindow();
    if (w == nullptr) return;
    // Selections refer to slots that are about to be replaced, so they are dropped before any slot
    // is recreated.
    ResetSelections();
    const bool player = std::find(changedGroups.begin(), changedGroups.end(), PlayerGroup()) != changedGroups.end();
    const bool chest = std::find(changedGroups.begin(), changedGroups.end(), ChestGroup()) != changedGroups.end();
    // Groups not named in changedGroups keep their slots, so a split on one side does not rebuild
    // the other.
    if (player) {
        w->ClearBackpackSlots();
        CreatePlayerItemsSlots();
    }
    if (chest) {
        // Nothing can be put into such an object to fill its gaps, so they are removed. This
        // precedes the slot creation, which reads the object's list and capacity.
        if (IsDisabled(ItemActionType::Put) && LootingObject() != nullptr) LootingObject()->ClearAllEmptySpaces();
        CreateChestSlotsWithCurrentFilter();
    }
    // Badges, buttons and the VIP panel read the groups' slots and items, so they are refreshed
    // after the rebuild.
    if (!extraResourceSkills.empty()) UpdateExtraResourceBadges();
    UpdatePutAllTakeAllButtons();
    UpdateVipPanel(isImmediate);
}

// Returns -1 when the object sets no total with fakes, and 0 when it sets one that adds nothing. A
// total of 12 with 8 real slots gives 4, a total of 8 with 10 real slots gives 0, and a total of 0
// gives -1.
int ChestLootWindowController::GetFakeSlotsCount() const {
    const LevelObjects::LootingObject* object = LootingObject();
    if (object == nullptr || object->MaxSlotsCountWithFakes() < 1) return -1;
    return std::max(0, object->MaxSlotsCountWithFakes() - object->MaxChestSlots());
}

void ChestLootWindowController::CreateChestSlotsWithCurrentFilter() {
    Windows::ChestLootWindow* w = ChestWindow();
    LevelObjects::LootingObject* object = LootingObject();
    if (w == nullptr || object == nullptr) return;
    // A getChestItems callback, when set, replaces the object's own list as the source of the
    // slots.
    const Items all = controllerInfo->getChestItems ? controllerInfo->getChestItems() : object->GetItems();
    Items shown;
    int capacity = object->MaxChestSlots();
    int fakes = GetFakeSlotsCount();
    bool vipGroup = false;
    if (currentFilterType != BackpackItemType::None) {
        for (const ItemPtr& item : all)
            if (item && item->BackpackItemType() == currentFilterType) shown.push_back(item);
        // Keeps the number of free places and the overall size unchanged under a filter. With 10
        // places, 6 items of which 2 match, and 3 fakes, 4 are hidden: capacity becomes 6, still 4
        // free, and fakes become 7, so the total stays 13. Fake counts of 0 and -1 are left alone,
        // as they mean there is nothing to draw.
        const int hidden = static_cast<int>(all.size() - shown.size());
        capacity -= hidden;
        if (fakes > 0) fakes += hidden;
    } else {
        shown = all;
        // Without active VIP the capacity equals the item count, so the VIP storage shows what it
        // holds and no empty places.
        if (IsVipChest() && !(vipManager != nullptr && vipManager->model.isVipActive)) {
            capacity = static_cast<int>(all.size());
            vipGroup = true;
        }
        if (const auto* storage = dynamic_cast<const LevelObjects::PlayerStorageChest*>(object)) {
            const BackpackUiSettings ui = BackpackSettings::BackpackUiSettings();
            const auto icon = ui.StorageIcons.find(storage->storageType);
            if (icon != ui.StorageIcons.end() && icon->second) w->SetChestIcon(icon->second.Get());
        }
        w->EnableCounter(!IsVipChest());
        w->EnableFilter(!IsVipChest());
    }
    // The window must create the slots first, because the group then takes them over. The group
    // also gets the unfiltered list, so AllItems covers items the filter hides.
    w->CreateChestSlots(shown, all, ChestGroup(), capacity, fakes, false, vipGroup);
    ChestGroup()->UpdateSlots(w->ChestSlots(), all, currentFilterType);
}

// Each skill passes through two states. Until its badge has been shown, it looks for a matching
// stack; after that it remembers the item and watches it. TryGetExtraItem is asked on every
// refresh, and a skill without an answer is skipped.
void ChestLootWindowController::UpdateExtraResourceBadges() {
    const LevelObjects::LootingObject* object = LootingObject();
    if (object == nullptr) return;
    const auto chestSlots = ChestGroup()->FilteredSlots();
    std::vector<std::pair<Slot*, Windows::BaseBackPackSlot::ExtraAmounts>> badges;
    for (auto& [skill, info] : extraResourceSkills) {
        std::string key;
        int amount = 0, added = 0;
        if (!skill->TryGetExtraItem(object, key, amount, added)) continue;
        if (info.extraResourceItem) {
            const auto& extraItem = info.extraResourceItem;
            // The extra lasts as long as the remembered item is in one of the group's filtered
            // slots. Once it is not, the skill's extra is cleared for this object and the item
            // forgotten.
            const bool shown = std::any_of(chestSlots.begin(), chestSlots.end(),
                                           [&](Slot* s) { return s->BackpackItem() == extraItem; });
            if (!shown) {
                skill->ClearExtraItem(object);
                info.extraResourceItem = nullptr;
            }
            continue;
        }
        // The flag stays set after the item has been forgotten, so a skill cannot badge a second
        // item in the same window.
        if (info.wasExtraAnnouncerShow) continue;
        for (Slot* slot : chestSlots) {
            const ItemPtr& item = slot->BackpackItem();
            // The first stack with the right key and at least the needed amount wins: for an
            // amount of 5, a stack of 3 is passed over and a stack of 7 takes the badge.
            if (!item || item->Key() != key || item->Amount() < amount) continue;
            // Entries are grouped by slot, so two skills that extend the same stack are shown by a
            // single ShowExtraAmount call.
            auto at = std::find_if(badges.begin(), badges.end(), [&](const auto& b) { return b.first == slot; });
            if (at == badges.end()) at = badges.insert(badges.end(), {slot, {}});
            at->second.emplace_back(info.fromName, added);
            info.extraResourceItem = item;
            info.wasExtraAnnouncerShow = true;
            break;
        }
    }
    for (auto& [slot, list] : badges) slot->ShowExtraAmount(std::move(list));
}

void ChestLootWindowController::UpdatePutAllTakeAllButtons() {
    Windows::ChestLootWindow* w = ChestWindow();
    LevelObjects::LootingObject* object = LootingObject();
    if (w == nullptr || object == nullptr) return;
    bool canPutAny = false;
    bool isActive = false;
    if (IsDisabled(ItemActionType::Put)) {
        w->DisablePutAllButton();
    } else {
        // One item is enough, but it must pass both tests: the object has room for it and the Put
        // rule allows it. The loop stops at the first such item.
        for (Slot* slot : w->BackpackSlots())
            if (slot->BackpackItem() && object->CanAddItem(*slot->BackpackItem()) &&
                CanProcessActionWithSlot(slot, ItemActionType::Put, isActive)) {
                canPutAny = true;
                break;
            }
    }
    // Asks only whether some listed item fits the player's storage, so a full player disables
    // take-all although single takes may still lead to a swap.
    bool canTakeAny = false;
    for (Slot* slot : ChestGroup()->FilteredSlots())
        if (slot->BackpackItem() && Storage::CanAddItem(*slot->BackpackItem(), StorageType::Player)) {
            canTakeAny = true;
            break;
        }
    w->UpdatePutTakeAllButtons(canPutAny, canTakeAny);
}

void ChestLootWindowController::UpdateVipPanel(bool isImmediate) {
    Windows::ChestLootWindow* w = ChestWindow();
    Windows::VipStoragePanel* panel = w != nullptr ? w->VipStoragePanelInstance() : nullptr;
    if (panel == nullptr) return;
    const auto vipStorages = Storage::GetStorages(StorageType::VipStorage);
    // A missing VIP storage is treated like a full one: the panel is locked rather than hidden.
    const bool locked = vipStorages.empty() || !vipStorages.front() || vipStorages.front()->FreeSlotsCount() == 0;
    // Uses the unfiltered items, so choosing a filter does not make the panel vanish. It shows
    // while VIP is active and at least one removable item remains.
    const Items& items = ChestGroup()->AllItems();
    const bool active = vipManager != nullptr && vipManager->model.isVipActive &&
                        std::any_of(items.begin(), items.end(),
                                    [](const ItemPtr& item) { return item && !item->IsNonRemovableItem(); });
    if (!active) {
        panel->Hide(isImmediate);
        return;
    }
    panel->Show(isImmediate);
    if (locked)
        panel->Lock();
    else
        panel->Unlock();
}

// ---- Actions ----

void ChestLootWindowController::ItemActionButtonClicked(Slot* slot, ItemActionType action) {
    if (slot == nullptr) return;
    switch (action) {
        case ItemActionType::Take:
            TryTakeItem(slot, true);
            break;
        case ItemActionType::Put:
            TryPutItem(slot, true);
            break;
        case ItemActionType::Use:
            TryUseItem(slot);
            break;
        case ItemActionType::Equip:
            // Raised before the equip, so listeners receive the slot while it still holds the
            // item.
            OnEquipClicked.Raise(slot);
            TryEquipSlot(slot);
            break;
        case ItemActionType::Split:
            if (!slot->BackpackItem()) break;
            if (IsInPlayer(slot))
                Storage::DivideItem(*slot->BackpackItem(), StorageType::Player);
            else if (LootingObject() != nullptr)
                LootingObject()->DivideItem(*slot->BackpackItem());
            UpdateSlots(false, {slot->ItemsGroup()});
            break;
        case ItemActionType::Delete: {
            if (!slot->BackpackItem()) break;
            // Amount and side are read now, because the slot may be emptied or replaced by the
            // time the callback runs.
            const int amount = slot->BackpackItem()->Amount();
            const bool fromChest = slot->ItemsGroup() == ChestGroup();
            // The callback may run later, so the object is held by a handle, and handlers of the
            // event can receive null. The lambda does not need this, as the event is static.
            const Engine::Ref<LevelObjects::LootingObject> object(LootingObject());
            DeleteSlot(slot, [object, amount, fromChest](const ItemPtr& item, bool isDeleted) {
                if (isDeleted && fromChest) OnItemRemoveFromLootingObject().Raise(object.Get(), item->Key(), amount);
            });
            break;
        }
        case ItemActionType::Read:
            TryReadItem(slot, CONTEXT);
            break;
        default:
            break;
    }
}

void ChestLootWindowController::BackpackWindow_OnItemDoubleClicked(Slot* slot) {
    // The value of isActive is not looked at, since the Put and Take rules leave it true. A null
    // slot falls to the Take branch, which refuses it.
    bool isActive = false;
    if (IsInPlayer(slot)) {
        if (CanProcessActionWithSlot(slot, ItemActionType::Put, isActive)) TryPutItem(slot, true);
    } else if (CanProcessActionWithSlot(slot, ItemActionType::Take, isActive)) {
        TryTakeItem(slot, true);
    }
}

void ChestLootWindowController::TryTakeItem(Slot* slot, bool canLeftEmptySlot) {
    if (slot == nullptr || !slot->BackpackItem()) return;
    Items added;
    // With room, one tap takes at most one player stack, as shouldTakeAll is false; without room,
    // the slot becomes the first half of a swap.
    if (Storage::CanAddItem(*slot->BackpackItem(), StorageType::Player))
        TakeItem(slot, added, true, true, canLeftEmptySlot, StorageType::Player, false);
    else
        EnterSwapMode(slot, true);
}

bool ChestLootWindowController::TakeItem(Slot* takenSlot, Items& addedItems, bool isNeedRecreateChestSlots,
                                         bool shouldAddAsStackable, bool canLeftEmptySlot, StorageType storageType,
                                         bool shouldTakeAll) {
    // Emptied before any test, so a failed take does not leave a previous call's items in the
    // list.
    addedItems.clear();
    if (takenSlot == nullptr || !takenSlot->BackpackItem()) return false;
    const ItemPtr item = takenSlot->BackpackItem();
    // The storage is offered a clone, so the object's item stays untouched until it is known how
    // much was accepted.
    const ItemPtr copy = item->Clone();
    // A single take is capped at the player's stack size. With a stack of 99 and 150 in the chest,
    // 99 are offered and 51 remain; take-all offers the full 150. Items that do not stack keep
    // their amount.
    if (auto* stackable = dynamic_cast<IStackableItem*>(copy.get()); stackable != nullptr && !shouldTakeAll)
        copy->SetAmount(std::min(stackable->GetStackByStorage(StorageType::Player), item->Amount()));
    // Read before the add, because the storage may change the copy's amount while distributing it.
    const int offered = copy->Amount();
    int notAdded = 0;
    if (!Storage::TryAddItem(copy, notAdded, addedItems, storageType,
                             GetSlotMoveEventPlacement(ChestGroup(), PlayerGroup()), true, shouldAddAsStackable))
        return false;
    // Just the accepted part leaves the object: 99 offered with 20 not added removes 79.
    const int removed = offered - notAdded;
    // A negative result would mean more was left over than was offered. Nothing is removed from
    // the object in that case, and the take counts as failed.
    if (removed < 0) {
        Engine::Log::Error("A take of " + Engine::Log::Printable(item->Key()) +
                           " reported more left than offered; the chest keeps it");
        return false;
    }
    ChestGroup()->RemoveItem(item, removed, canLeftEmptySlot, "");
    // Bulk takes pass false and rebuild once at the end. After this rebuild takenSlot may no
    // longer exist, so the lines below do not use it.
    if (isNeedRecreateChestSlots) {
        UpdateSlots(false, {ChestGroup(), PlayerGroup()});
        if (Windows::ChestLootWindow* w = ChestWindow()) HighlightSlots(w->BackpackSlots(), addedItems);
    }
    if ((static_cast<int>(storageType) & static_cast<int>(StorageType::VipStorage)) != 0 && !addedItems.empty())
        OnItemAddedToVip.Raise(addedItems.front()->Key(), removed);
    return true;
}

void ChestLootWindowController::TakeAll() {
    Windows::ChestLootWindow* w = ChestWindow();
    if (w == nullptr) return;
    // These slots were made from the filtered list, so an active filter also limits what take-all
    // takes.
    TakeItems(w->ChestSlots(), StorageType::Player);
}

void ChestLootWindowController::TakeItems(const std::vector<Slot*>& takenSlots, StorageType storageType) {
    Items all;
    std::vector<Engine::Ref<Slot>> slots(takenSlots.begin(), takenSlots.end());
    // Walks backwards because the takes leave no empty place: dropping an entry from a list shifts
    // those after it, which are already done. A failed take does not stop the loop.
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        Slot* slot = it->Get();
        if (slot == nullptr || slot->ItemKey().empty()) continue;
        Items added;
        TakeItem(slot, added, false, true, false, storageType, true);
        all.insert(all.end(), added.begin(), added.end());
    }
    // Reset before the rebuild, so whatever stayed behind is shown whole, not just the type that
    // was filtered.
    SetItemFilterForGroup(BackpackItemType::None, ChestGroup());
    UpdateSlots(false, {ChestGroup(), PlayerGroup()});
    if (Windows::ChestLootWindow* w = ChestWindow()) HighlightSlots(w->BackpackSlots(), all);
}

void ChestLootWindowController::TryPutItem(Slot* slot, bool canLeftEmptySlot) {
    if (slot == nullptr || !slot->BackpackItem() || LootingObject() == nullptr) return;
    if (LootingObject()->CanAddItem(*slot->BackpackItem())) {
        PutItem(slot, true, true, canLeftEmptySlot);
        return;
    }
    EnterSwapMode(slot, false);
}

ChestLootWindowController::Items ChestLootWindowController::PutItem(Slot* putSlot, bool isNeedRecreateChestSlots,
                                                                    bool shouldAddAsStackable, bool canLeftEmptySlot) {
    Items added;
    LevelObjects::LootingObject* object = LootingObject();
    if (putSlot == nullptr || !putSlot->BackpackItem() || object == nullptr) return added;
    const ItemPtr item = putSlot->BackpackItem();
    const ItemPtr copy = item->Clone();
    // Unlike a single take, a put offers the whole amount without a stack limit. If the object
    // refuses, the player's item is left as it was.
    const int offered = copy->Amount();
    int notAdded = 0;
    if (!object->TryAddItem(copy, notAdded, added, "", shouldAddAsStackable)) return added;
    // Under a filter of another type the new item would have no slot to highlight, so the filter
    // is dropped before the rebuild.
    if (currentFilterType != BackpackItemType::None && item->BackpackItemType() != currentFilterType)
        SetItemFilterForGroup(BackpackItemType::None, ChestGroup());
    // The player loses only what the object accepted: 30 offered with 10 not added removes 20 and
    // leaves 10.
    Storage::TryRemoveItem(item, offered - notAdded, false, StorageType::Player, canLeftEmptySlot,
                           GetSlotMoveEventPlacement(PlayerGroup(), ChestGroup()), RemoveType::Delete);
    if (isNeedRecreateChestSlots) {
        UpdateSlots(false, {ChestGroup(), PlayerGroup()});
        HighlightSlots(ChestGroup()->FilteredSlots(), added);
    }
    return added;
}

void ChestLootWindowController::PutAll() {
    Windows::ChestLootWindow* w = ChestWindow();
    if (w == nullptr) return;
    const auto playerSlots = w->BackpackSlots();
    // Taken as handles before the first put, as changes to the storage may affect slots still
    // waiting. The order is last to first, as in TakeItems.
    std::vector<Engine::Ref<Slot>> slots(playerSlots.begin(), playerSlots.end());
    Items all;
    bool isActive = false;
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        Slot* slot = it->Get();
        if (slot == nullptr || slot->ItemKey().empty() ||
            !CanProcessActionWithSlot(slot, ItemActionType::Put, isActive))
            continue;
        const Items added = PutItem(slot, false, true, false);
        all.insert(all.end(), added.begin(), added.end());
    }
    SetItemFilterForGroup(BackpackItemType::None, ChestGroup());
    UpdateSlots(false, {ChestGroup(), PlayerGroup()});
    HighlightSlots(ChestGroup()->FilteredSlots(), all);
    // Raised once after the rebuild, even when no item could be moved.
    OnPutAllButtonClicked.Raise();
}

// The player's slots do not depend on the filter, so only the object's are rebuilt. The buttons
// follow, because take-all is judged from the filtered slots.
void ChestLootWindowController::SortButtonClicked(BackpackItemType itemType) {
    currentFilterType = itemType;
    CreateChestSlotsWithCurrentFilter();
    UpdatePutAllTakeAllButtons();
}

// ---- VIP storage ----

void ChestLootWindowController::VipStoragePanelPut() {
    std::vector<Slot*> toTake;
    std::vector<std::string> notMovable;
    for (Slot* slot : ChestGroup()->FilteredSlots()) {
        const ItemPtr& item = slot->BackpackItem();
        if (!item) continue;
        // Non-removable items and quest items of the current level stay in the object. Their keys
        // are kept so they can be pointed out after the move.
        if (item->IsNonRemovableItem() || IsQuestItem(item->Key()))
            notMovable.push_back(item->Key());
        else
            toTake.push_back(slot);
    }
    // The move waits for the pop-up's callback, and slots may be replaced meanwhile, so handles
    // are captured and those that have gone are skipped.
    std::vector<Engine::Ref<Slot>> refs(toTake.begin(), toTake.end());
    ShowVipPutItemPopUp(nullptr, [this, refs, notMovable] {
        std::vector<Slot*> slots;
        for (const auto& ref : refs)
            if (ref) slots.push_back(ref.Get());
        TakeItems(slots, StorageType::VipStorage);
        Windows::ChestLootWindow* w = ChestWindow();
        if (w == nullptr || notMovable.empty()) return;
        Engine::GameObject* announcer = BackpackSettings::BackpackUiSettings().QuestItemAnnouncerTemplate.Get();
        const auto announce = Guarded([this, notMovable, announcer] {
            Windows::ChestLootWindow* shown = ChestWindow();
            if (shown == nullptr) return;
            // TakeItems has rebuilt the slots by now, so the remaining items are found by key
            // rather than by the old slots. Every slot with a listed key gets an announcer.
            for (Slot* slot : ChestGroup()->FilteredSlots())
                if (std::find(notMovable.begin(), notMovable.end(), slot->ItemKey()) != notMovable.end())
                    shown->CreateAndPlayAnnouncerInFront(slot, announcer, 0);
        });
        // The short delay lets the layout place the new slots before announcers are put in front
        // of them.
        Engine::Tweens::DelayedCall(
            SMALL_DELAY_TO_UPDATE_LAYOUT, [announce] { announce(); }, false)
            ->SetLink(w->Window().gameObject());
    });
}

void ChestLootWindowController::VipStorageGroupGet() {
    // The window is hidden before the VIP offer is shown. The offer does not depend on the window
    // still being there.
    if (Windows::ChestLootWindow* w = ChestWindow()) w->Window().Hide();
    if (bundlesManager != nullptr)
        bundlesManager->ForceShowBundle(Offers::BundleType::VipBundle,
                                        Offers::ShowBundleInfo("vip_offer_membership", false, nullptr));
}

}  // namespace Inventory
