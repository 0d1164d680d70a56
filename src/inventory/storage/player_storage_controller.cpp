/*
 * Routes counting, adding, moving and removing of the player's items to containers kept in one
 * static state. Initialize makes the pockets, the base storage and the VIP storage; connecting and
 * disconnecting then change the lists. Counts and removals by key cover each container whose
 * storage is in the mask, while an add goes to one side only: base storage, else VIP storage, else
 * the player's containers. Changes compare the amount asked with the amount left, then raise
 * events and report to the analytics. Save also writes containers disconnected since the last
 * save.
 */
#include "inventory/storage/player_storage_controller.hpp"

#include <algorithm>
#include <limits>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "crafting/model/craft_settings.hpp"
#include "crafting/model/i_crafted_item.hpp"
#include "inventory/model/backpack_list_extension.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/fresh_copy.hpp"
#include "inventory/model/items_factory.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/records/unique_keys_holder.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

using List = IBackpackListExtension;
using ItemPtr = PlayerStorageController::ItemPtr;
using Items = PlayerStorageController::Items;
using Backpack = PlayerStorageController::Backpack;
using Backpacks = PlayerStorageController::Backpacks;

constexpr long long kIntMax = std::numeric_limits<int>::max();

// `backpacks` holds the player's containers by type priority; `allStorages` holds the same ones
// plus the base and VIP storages. The three single pointers are null until Initialize has run,
// which is why many methods check them.
struct State {
    Backpacks backpacks;
    Backpacks allStorages;
    Backpack pocketBackpack;
    Backpack storageBackpack;
    Backpack vipStorageBackpack;
    // Disconnected since the last save: written by the next one.
    Backpacks disconnected;
};

// The static reset assigns a fresh state, so container pointers and both lists go together and
// Initialize has to run again before items can be stored.
State& S() {
    static State state;
    static const bool registered = Engine::StaticReset::Register([] { state = State{}; });
    (void)registered;
    return state;
}

// Ranks containers for ConnectContainer, which keeps `backpacks` in this order.
const std::vector<BackpackType>& BackpackTypesPriority() {
    static const std::vector<BackpackType> priority = {BackpackType::Pocket, BackpackType::ExtraBag,
                                                       BackpackType::BackpackContainer};
    return priority;
}

// The order of storages in `allStorages`; ConnectContainer uses the entry after a container's own
// storage to find where to insert it.
const std::vector<StorageType>& StorageTypePriority() {
    static const std::vector<StorageType> priority = {StorageType::Player, StorageType::BaseStorage,
                                                      StorageType::VipStorage};
    return priority;
}

// Sums are made in long long and cut here: 2147483647 plus 5 gives 2147483647 instead of
// overflowing.
int Clamp(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), kIntMax));
}

// The pockets rank 0, the extra bag 1 and a backpack container 2; a type not in the list gets 3
// and so sorts last.
std::size_t PriorityOf(BackpackType type) {
    const auto& priority = BackpackTypesPriority();
    return static_cast<std::size_t>(std::find(priority.begin(), priority.end(), type) - priority.begin());
}

// Compares for equality, not by bits: a mask that joins Player and BaseStorage equals none of the
// three values and throws, as does a mask without a flag.
void RequireSingleValue(StorageType storageType, const char* paramName) {
    if (storageType != StorageType::Player && storageType != StorageType::BaseStorage &&
        storageType != StorageType::VipStorage)
        throw StorageTypeArgumentError(paramName);
}

// The containers of the subset rule, in `allStorages` order.
Backpacks Subset(StorageType mask) {
    // A list of its own, so a caller's loop stays valid and its containers stay alive even if one
    // is connected or disconnected meanwhile.
    Backpacks visited;
    for (const Backpack& backpack : S().allStorages)
        if (HasStorage(mask, backpack->StorageType())) visited.push_back(backpack);
    return visited;
}

// The one container of the single-value rule's base or VIP side.
Backpack StorageOf(StorageType storageType) {
    // Any value but BaseStorage ends at the VIP storage, so callers must first rule out Player and
    // joined masks.
    return storageType == StorageType::BaseStorage ? S().storageBackpack : S().vipStorageBackpack;
}

// The base or VIP side of the first-of rule: the base storage when its bit
// is set, else the VIP storage; none without either bit.
Backpack FirstOfStorage(StorageType mask) {
    // The base bit decides alone: with both bits set the VIP storage is not tried, even when the
    // base storage is full or null.
    if (HasStorage(mask, StorageType::BaseStorage)) return S().storageBackpack;
    if (HasStorage(mask, StorageType::VipStorage)) return S().vipStorageBackpack;
    return nullptr;
}
// One storage bit is enough. For Player joined with BaseStorage, an add therefore goes to the base
// storage and leaves the player's containers out.
bool IsStorageSide(StorageType mask) {
    return HasStorage(mask, StorageType::BaseStorage) || HasStorage(mask, StorageType::VipStorage);
}

// Every connected container is in `allStorages`.
bool IsHeldAnywhere(const IBackpackItem* item) { return List::IsHeldBy(List::Of(S().allStorages), item); }

// Missing settings are logged but do not stop Initialize, which still gets pockets built from a
// default BackpackInfo.
BackpackInfo PocketsInfo() {
    std::optional<BackpackInfo> info = BackpackSettings::PocketsBackpackInfo();
    if (info) return *info;
    Engine::Log::Error(
        "stacks_remote_info: the record has no pocketsBackpackInfo; the pockets have 0 slots until it has one");
    return BackpackInfo{};
}

void Raise(Engine::Event<>& event) { event.Raise(); }

// One static event of the facade, cleared by the static reset.
template <int Id, class... Args>
Engine::Event<Args...>& StorageEvent() {
    // Each Id and argument list has its own static event. OnBackpacksItemsChanged and
    // OnBackpacksCountChanged both carry no arguments, so only their Ids 0 and 1 keep them apart;
    // a new event needs an unused Id. The reset clears the event in place, so references to it
    // stay valid.
    static Engine::Event<Args...> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

}  // namespace

// ---- Events ----

Engine::Event<>& PlayerStorageController::OnBackpacksItemsChanged() { return StorageEvent<0>(); }
Engine::Event<>& PlayerStorageController::OnBackpacksCountChanged() { return StorageEvent<1>(); }
// Carries the item and the amount that was placed, which can be less than the amount offered.
Engine::Event<const ItemPtr&, int>& PlayerStorageController::OnAddToBackpacks() {
    return StorageEvent<2, const ItemPtr&, int>();
}
Engine::Event<const Items&>& PlayerStorageController::OnAddToBaseStorage() { return StorageEvent<3, const Items&>(); }
// Carries the mask as the caller gave it, which may hold more flags than the one storage that took
// the item.
Engine::Event<StorageType, const ItemPtr&, int>& PlayerStorageController::OnBaseStorageIncome() {
    return StorageEvent<4, StorageType, const ItemPtr&, int>();
}
Engine::Event<const std::string&, int, RemoveType>& PlayerStorageController::OnRemoveFromBackpacks() {
    return StorageEvent<5, const std::string&, int, RemoveType>();
}
// Raised by TryCreateLostBackpack after the looting object has been filled and its markers shown.
Engine::Event<LevelObjects::LootingObject*>& PlayerStorageController::OnLoseLootSpawned() {
    return StorageEvent<6, LevelObjects::LootingObject*>();
}

// ---- Set-up and containers ----

void PlayerStorageController::Initialize() {
    // Both lists are built anew, so a container connected earlier drops out of them and has to be
    // connected after this call.
    State& state = S();
    state.backpacks.clear();
    state.pocketBackpack =
        std::make_shared<PlayerSaveBackpack>(POCKETS_KEY, PocketsInfo(), BackpackType::Pocket, StorageType::Player);
    state.backpacks.push_back(state.pocketBackpack);
    state.storageBackpack =
        std::make_shared<PlayerSaveBackpack>(STORAGE_BACKPACK, BackpackSettings::PlayerHomeStorageInfo(),
                                             BackpackType::BackpackContainer, StorageType::BaseStorage);
    state.vipStorageBackpack =
        std::make_shared<PlayerSaveBackpack>(VIP_STORAGE_BACKPACK, BackpackSettings::PlayerVipStorageInfo(),
                                             BackpackType::BackpackContainer, StorageType::VipStorage);
    // This order follows StorageTypePriority, and ConnectContainer relies on it when it looks for
    // the first container of the next storage.
    state.allStorages = {state.pocketBackpack, state.storageBackpack, state.vipStorageBackpack};
}

void PlayerStorageController::ConnectContainer(const Backpack& container, bool shouldInvokeEvent) {
    State& state = S();
    if (!container) return;
    // A container connected twice would be counted and saved twice. The repeat ends here, without
    // an event.
    if (std::find(state.backpacks.begin(), state.backpacks.end(), container) != state.backpacks.end()) return;
    // Back among the connected containers, it is written by Save from there and no longer needs
    // its place in the list of disconnected ones.
    std::erase(state.disconnected, container);

    const std::size_t priority = PriorityOf(container->BackpackType());
    // Finds the first container of a higher rank, so equal ranks stay in the order they were
    // connected. An extra bag (1) joining pockets (0) and a backpack container (2) goes between
    // them.
    auto at = std::find_if(state.backpacks.begin(), state.backpacks.end(),
                           [&](const Backpack& other) { return PriorityOf(other->BackpackType()) > priority; });
    state.backpacks.insert(at, container);

    if (std::find(state.allStorages.begin(), state.allStorages.end(), container) == state.allStorages.end()) {
        // The default place is the end, which serves the VIP storage and any type that has no
        // later storage in the list.
        auto place = state.allStorages.end();
        const auto& order = StorageTypePriority();
        // Stops one short of the end because the last storage type has no successor to insert
        // before.
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            if (order[i] != container->StorageType()) continue;
            const StorageType next = order[i + 1];
            // Puts the container after others of its own storage: a player container joining
            // pockets, base and VIP goes just before base. Within one storage this list follows
            // the order of connection, whereas `backpacks` follows the type.
            place = std::find_if(state.allStorages.begin(), state.allStorages.end(),
                                 [&](const Backpack& other) { return HasStorage(other->StorageType(), next); });
            break;
        }
        state.allStorages.insert(place, container);
    }
    if (shouldInvokeEvent) Raise(OnBackpacksCountChanged());
}

void PlayerStorageController::DisconnectContainer(const Backpack& container, bool shouldInvokeEvent) {
    State& state = S();
    if (!container) return;
    // The plus sign makes both erasures run; a short-circuiting "or" would leave the container in
    // `allStorages` after it was found in `backpacks`.
    const bool wasConnected = std::erase(state.backpacks, container) + std::erase(state.allStorages, container) > 0;
    // Kept until the next Save, since its contents may have changed since they were last written.
    // The search keeps it from being listed twice.
    if (wasConnected &&
        std::find(state.disconnected.begin(), state.disconnected.end(), container) == state.disconnected.end())
        state.disconnected.push_back(container);
    // Raised on request even when the container was not connected.
    if (shouldInvokeEvent) Raise(OnBackpacksCountChanged());
}

// Returns the live list. Copy it before a loop that may connect or disconnect a container, as
// LoseBackpack does before it empties them.
const Backpacks& PlayerStorageController::GetBackpacks() { return S().backpacks; }

Backpacks PlayerStorageController::GetBackpacks(const std::vector<BackpackType>& backpackTypes) {
    // An empty filter means no filter, not an empty result.
    if (backpackTypes.empty()) return S().backpacks;
    Backpacks list;
    // The result follows the order of the requested types, not the priority: {ExtraBag, Pocket}
    // lists the extra bag first. A type given twice lists its containers twice.
    for (BackpackType type : backpackTypes)
        for (const Backpack& backpack : S().backpacks)
            if (backpack->BackpackType() == type) list.push_back(backpack);
    return list;
}

Backpacks PlayerStorageController::GetBackpacksInstead(BackpackType backpackType) {
    Backpacks list;
    for (const Backpack& backpack : S().backpacks)
        if (backpack->BackpackType() != backpackType) list.push_back(backpack);
    return list;
}

Backpack PlayerStorageController::PocketBackpack() { return S().pocketBackpack; }
Backpack PlayerStorageController::StorageBackpack() { return S().storageBackpack; }
Backpack PlayerStorageController::VipStorageBackpack() { return S().vipStorageBackpack; }
const Backpacks& PlayerStorageController::AllStorages() { return S().allStorages; }

// The base and VIP storages come before the player's containers, the reverse of Subset. DivideItem
// depends on this when it takes the first entry.
Backpacks PlayerStorageController::GetStorages(StorageType storageType) {
    Backpacks list;
    if (HasStorage(storageType, StorageType::BaseStorage) && S().storageBackpack) list.push_back(S().storageBackpack);
    if (HasStorage(storageType, StorageType::VipStorage) && S().vipStorageBackpack)
        list.push_back(S().vipStorageBackpack);
    if (HasStorage(storageType, StorageType::Player))
        list.insert(list.end(), S().backpacks.begin(), S().backpacks.end());
    return list;
}

// ---- Queries ----

Items PlayerStorageController::StackedBackpackItemsNonCached() {
    return List::GetStackableItemsNonCached(List::Of(S().backpacks));
}

Items PlayerStorageController::AllItemsNonCached() {
    Items items;
    for (const Backpack& backpack : S().backpacks) {
        Items part = backpack->AllItemsNonCached();
        items.insert(items.end(), part.begin(), part.end());
    }
    return items;
}

// Covers the player's containers only, without the base and VIP storages. LoseBackpack uses the
// result as its snapshot of what was carried.
std::vector<BackpackSavedObject> PlayerStorageController::AllSaveItemsNoCached() {
    std::vector<BackpackSavedObject> slots;
    for (const Backpack& backpack : S().backpacks)
        slots.insert(slots.end(), backpack->AllSaveItems().begin(), backpack->AllSaveItems().end());
    return slots;
}

Items PlayerStorageController::PlayerBaseStorageItems() {
    return S().storageBackpack ? S().storageBackpack->AllItemsNonCached() : Items{};
}

Items PlayerStorageController::GetPlayerStorageStackedItems(StorageType storageType) {
    return List::GetStackableItemsNonCached(List::Of(GetStorages(storageType)));
}

Items PlayerStorageController::GetItems(BackpackItemType itemType, bool isStacked) {
    Items items = isStacked ? StackedBackpackItemsNonCached() : AllItemsNonCached();
    // Null entries go out with the items of other types, so callers can use each pointer
    // unchecked.
    std::erase_if(items, [&](const ItemPtr& item) { return !item || item->BackpackItemType() != itemType; });
    return items;
}

// A growing container reports 2147483647 free slots, so one of them next to any other would
// overflow an int sum.
int PlayerStorageController::FreeSlotsCount() {
    long long sum = 0;
    for (const Backpack& backpack : S().backpacks) sum += backpack->FreeSlotsCount();
    return Clamp(sum);
}

int PlayerStorageController::BackpacksSlotsMaxCount() { return List::GetMaxSlotsCount(List::Of(S().backpacks)); }

void PlayerStorageController::GetSlotsCount(int& maxSlotsCount, int& notEmptySlotsCount) {
    // The occupied slots: capacity minus free slots for a fixed container,
    // which a growing one (free slots 2147483647) cannot give.
    long long max = 0;
    long long occupied = 0;
    // A container of 10 slots with 4 items adds 10 to the capacity and 4 to the occupied slots.
    for (const Backpack& backpack : S().backpacks) {
        max += backpack->MaxSlotsCount();
        occupied += backpack->NotNullItemsCount();
    }
    maxSlotsCount = Clamp(max);
    notEmptySlotsCount = Clamp(occupied);
}

bool PlayerStorageController::HasFreeSlots(bool isPlayerStorage) {
    // True asks about the base storage alone; the VIP storage has no part in either answer.
    if (isPlayerStorage) return S().storageBackpack && S().storageBackpack->FreeSlotsCount() > 0;
    return List::AnyFreeSlots(List::Of(S().backpacks));
}

bool PlayerStorageController::HasItemAtIndex(int index, StorageType storageType) {
    // The base bit is looked at first and settles the answer, even if Player is set too. A mask
    // with only VipStorage gives false.
    if (HasStorage(storageType, StorageType::BaseStorage))
        return S().storageBackpack && S().storageBackpack->HasItemAtIndex(index);
    if (HasStorage(storageType, StorageType::Player)) return List::HasItemAtIndex(List::Of(S().backpacks), index);
    return false;
}

bool PlayerStorageController::CanAddItem(const IBackpackItem& item, StorageType storageType) {
    return CanAddItem(item.Key(), storageType);
}

// One container that accepts the key is enough. No amount is passed, so true does not promise room
// for a whole stack.
bool PlayerStorageController::CanAddItem(const std::string& itemKey, StorageType storageType) {
    for (const Backpack& backpack : Subset(storageType))
        if (backpack->CanAddItem(itemKey)) return true;
    return false;
}

bool PlayerStorageController::Contains(const std::string& itemKey, int& amount, StorageType storageType) {
    // The out value is overwritten in each case, with 0 when the item is not there.
    amount = GetAmount(itemKey, storageType);
    return amount > 0;
}

int PlayerStorageController::GetAmount(const std::string& itemKey, StorageType storageType) {
    long long total = 0;
    for (const Backpack& backpack : Subset(storageType)) total += backpack->GetAmount(itemKey);
    return Clamp(total);
}

bool PlayerStorageController::HasItems(const std::vector<ItemData>& items, StorageType storageType) {
    // Entries with the same key are added up first: needs of 3 and 4 become 7, so a stock of 5
    // fails, although it would pass each entry on its own. An empty list gives true.
    std::map<std::string, long long> needed;
    for (const ItemData& item : items) needed[item.itemKey] += item.itemAmount;
    // GetAmount stops at 2147483647, so a need above that cannot be met.
    for (const auto& [key, amount] : needed)
        if (GetAmount(key, storageType) < amount) return false;
    return true;
}

int PlayerStorageController::CountOfItems(const std::string& key, bool shouldCheckBaseStorage) {
    long long total = GetAmount(key, StorageType::Player);
    // Only the base storage is added; items in the VIP storage are not counted.
    if (shouldCheckBaseStorage && S().storageBackpack) total += S().storageBackpack->GetAmount(key);
    return Clamp(total);
}

// Looks for room in three steps: a free slot, then a stack of the same key that is not full, then
// a slot that would be freed by using up the ingredients. The ingredients are fetched only when
// the first two steps fail.
bool PlayerStorageController::HasSlotsToCraft(const Crafting::ICraftedItem& craftedItem) {
    const Backpacks& backpacks = S().backpacks;
    if (std::any_of(backpacks.begin(), backpacks.end(), [](const Backpack& b) { return b->FreeSlotsCount() > 0; }))
        return true;
    const std::string key = craftedItem.Key();
    // HasNotFullStack needs somewhere to put the stack it finds; only its answer is used here.
    ItemPtr notFull;
    if (std::any_of(backpacks.begin(), backpacks.end(),
                    [&](const Backpack& b) { return b->HasNotFullStack(key, notFull); }))
        return true;
    const std::vector<ItemData> ingredients = Crafting::CraftSettings::GetIngredients(craftedItem);
    return std::any_of(backpacks.begin(), backpacks.end(),
                       [&](const Backpack& b) { return b->IsRemovingItemsWillFreeSlot(ingredients); });
}

StorageType PlayerStorageController::AllAvailableStorage() {
    // Away from the base scene, the other storages stay available as long as the current mission
    // is not local.
    if (Core::SceneLoader::IsCurrentBaseScene() || !Missions::MissionsManager::IsCurrentMissionLocal())
        return StorageType::All;
    return StorageType::Player;
}

StorageType PlayerStorageController::AllAvailableStorageForCraft() {
    // Stricter than AllAvailableStorage: the mission is not asked, so crafting away from the base
    // scene uses only what the player carries.
    return Core::SceneLoader::IsCurrentBaseScene() ? StorageType::All : StorageType::Player;
}

void PlayerStorageController::VisitAllItemsIn(const std::function<void(const IBackpackItem&)>& action,
                                              StorageType storageType) {
    // The items are gathered first and visited afterwards, so the action may add or remove items
    // without disturbing the walk, and the shared pointers keep each item alive until its turn.
    // The VIP storage is not visited.
    Items items;
    if (HasStorage(storageType, StorageType::Player))
        for (const Backpack& backpack : S().backpacks)
            backpack->VisitAllItems([&](const ItemPtr& item) { items.push_back(item); });
    if (HasStorage(storageType, StorageType::BaseStorage) && S().storageBackpack)
        S().storageBackpack->VisitAllItems([&](const ItemPtr& item) { items.push_back(item); });
    for (const ItemPtr& item : items) action(*item);
}

// ---- Analytics ----

void PlayerStorageController::ReportIncome(const std::string& key, int amount, const std::string& placement,
                                           StorageType mask) {
    // Anything but a plain Player mask is tracked twice: 5 items into the base storage give one
    // record of 5 for BaseStorage and one of 5 for Player.
    Persistence::AnalyticManager::TrackResourceMovement(key, amount, placement, true, mask);
    if (mask != StorageType::Player)
        Persistence::AnalyticManager::TrackResourceMovement(key, amount, placement, true, StorageType::Player);
}

void PlayerStorageController::ReportOutgoing(const std::string& key, int amount, const std::string& placement,
                                             StorageType mask) {
    // Mirrors ReportIncome, with the same second record under Player for other masks.
    Persistence::AnalyticManager::TrackResourceMovement(key, amount, placement, false, mask);
    if (mask != StorageType::Player)
        Persistence::AnalyticManager::TrackResourceMovement(key, amount, placement, false, StorageType::Player);
}

// ---- Changes ----

bool PlayerStorageController::TryAddItem(const ItemPtr& backpackItem, int& notAddedAmount, Items& addedItems,
                                         StorageType storageType, const std::string& analyticEventPlacement,
                                         bool shouldSendEvents, bool shouldCheckStackable) {
    // Both results are reset before the first return, so nothing from an earlier call remains. A
    // null item reports 0 as not added.
    addedItems.clear();
    notAddedAmount = 0;
    if (!backpackItem) return false;
    // An item with its own action is not put into a container here: the action runs instead, no
    // event or income report follows, and the call counts as a full success.
    if (IBackpackItem::AddItemAction action = backpackItem->CustomAddItemAction()) {
        action(analyticEventPlacement);
        addedItems.push_back(backpackItem);
        return true;
    }
    // Read before a container is asked, so the count of placed items does not depend on what
    // happens to the object's own amount.
    const int offered = backpackItem->Amount();
    notAddedAmount = offered;
    if (offered < 1) return false;
    // An object one of the containers holds is added as a fresh copy.
    const ItemPtr item = IsHeldAnywhere(backpackItem.get()) ? FreshCopyWith(*backpackItem, offered) : backpackItem;
    if (!item) return false;

    const bool storageSide = IsStorageSide(storageType);
    // Exactly one side is tried. A full base or VIP storage does not pass the rest on to the
    // player's containers.
    if (storageSide) {
        const Backpack target = FirstOfStorage(storageType);
        if (!target) return false;
        // With the stack check a part may go in and the rest stays in notAddedAmount; without it
        // the item goes in whole or not at all.
        if (shouldCheckStackable) {
            target->TryAddItemWithStackableCheck(item, notAddedAmount, addedItems);
        } else if (target->TryAddItemWithoutStackableCheck(item)) {
            addedItems.push_back(item);
            notAddedAmount = 0;
        }
    } else if (HasStorage(storageType, StorageType::Player)) {
        // The player's containers are passed in priority order, pockets first.
        const List::Backpacks backpacks = List::Of(S().backpacks);
        if (shouldCheckStackable) {
            List::TryAddItem(backpacks, item, notAddedAmount, addedItems);
        } else if (List::TryAddItemWithOutStackableCheck(backpacks, item)) {
            addedItems.push_back(item);
            notAddedAmount = 0;
        }
    }
    // Keeps the count of placed items between 0 and the offer: 10 offered with 4 left means 6
    // placed.
    notAddedAmount = std::clamp(notAddedAmount, 0, offered);
    const int placed = offered - notAddedAmount;
    // False means that nothing went in. True also covers a partial add, so a caller that cares
    // must read notAddedAmount.
    if (placed < 1) return false;
    // This switch silences only the events; the income report below is made either way.
    if (shouldSendEvents) {
        if (storageSide) {
            OnAddToBaseStorage().Raise(addedItems);
            OnBaseStorageIncome().Raise(storageType, item, placed);
        } else {
            OnAddToBackpacks().Raise(item, placed);
            Raise(OnBackpacksItemsChanged());
        }
    }
    ReportIncome(item->Key(), placed, analyticEventPlacement, storageType);
    return true;
}

// Drops the remainder: true may mean that only a part was added. Callers that must keep the rest
// need an overload with notAddedAmount.
bool PlayerStorageController::TryAddItem(const ItemPtr& backpackItem, StorageType storageType,
                                         const std::string& analyticEventPlacement, bool shouldSendEvents) {
    int notAddedAmount = 0;
    Items addedItems;
    return TryAddItem(backpackItem, notAddedAmount, addedItems, storageType, analyticEventPlacement, shouldSendEvents);
}

bool PlayerStorageController::TryAddItem(const ItemPtr& backpackItem, int& notAddedAmount, StorageType storageType,
                                         const std::string& analyticEventPlacement) {
    Items addedItems;
    return TryAddItem(backpackItem, notAddedAmount, addedItems, storageType, analyticEventPlacement);
}

bool PlayerStorageController::TryAddItem(const ItemPtr& backpackItem, Items& addedItems, StorageType storageType,
                                         const std::string& analyticEventPlacement) {
    int notAddedAmount = 0;
    return TryAddItem(backpackItem, notAddedAmount, addedItems, storageType, analyticEventPlacement);
}

bool PlayerStorageController::TryAddItem(const std::string& itemKey, int amount, StorageType storageType,
                                         const std::string& analyticEventPlacement) {
    int notAddedAmount = 0;
    Items addedItems;
    return TryAddItem(itemKey, amount, notAddedAmount, addedItems, storageType, analyticEventPlacement);
}

bool PlayerStorageController::TryAddItem(const std::string& itemKey, int amount, int& notAddedAmount,
                                         StorageType storageType, const std::string& analyticEventPlacement) {
    Items addedItems;
    return TryAddItem(itemKey, amount, notAddedAmount, addedItems, storageType, analyticEventPlacement);
}

bool PlayerStorageController::TryAddItem(const std::string& itemKey, int amount, int& notAddedAmount, Items& addedItems,
                                         StorageType storageType, const std::string& analyticEventPlacement) {
    addedItems.clear();
    // Set before the item is made, so a key that yields no item reports the whole amount as not
    // added.
    notAddedAmount = amount;
    const ItemPtr item = ItemsFactory::CreateBackPackItem(itemKey, amount, "", false);
    if (!item) {
        Engine::Log::Error("PlayerStorageController: no item store makes the key " + Engine::Log::Printable(itemKey) +
                           "; nothing is added");
        return false;
    }
    // From here on the remainder is counted from the created item's own amount.
    return TryAddItem(item, notAddedAmount, addedItems, storageType, analyticEventPlacement);
}

// Goes straight to the pockets, with no event, no analytics and no attempt at another container.
bool PlayerStorageController::TryAddItemToPocket(const ItemPtr& backpackItem, bool shouldCheckStackable) {
    const Backpack& pockets = S().pocketBackpack;
    if (!pockets || !backpackItem) return false;
    // One object must not sit in two slots, or a change to one stack would change the other too,
    // so a held item goes in as a copy.
    const ItemPtr item =
        IsHeldAnywhere(backpackItem.get()) ? FreshCopyWith(*backpackItem, backpackItem->Amount()) : backpackItem;
    if (!item) return false;
    if (!shouldCheckStackable) return pockets->TryAddItemWithoutStackableCheck(item);
    int amount = item->Amount();
    Items added;
    return pockets->TryAddItemWithStackableCheck(item, amount, added);
}

bool PlayerStorageController::TryAddItemInExisted(const ItemPtr& existedStackableItem, int amount, int& leftAmount,
                                                  StorageType inStorage, const std::string& analyticEventPlacement) {
    // Starting with everything left over means that a null item, a missing storage or a mask
    // without a known flag reports 0 added.
    leftAmount = amount;
    if (!existedStackableItem) return false;
    bool result = false;
    const bool storageSide = IsStorageSide(inStorage);
    if (storageSide) {
        const Backpack target = FirstOfStorage(inStorage);
        result = target && target->TryAddItemInExistedItem(existedStackableItem, amount, leftAmount);
    } else if (HasStorage(inStorage, StorageType::Player)) {
        result = List::TryAddItemOnExistedItem(List::Of(S().backpacks), existedStackableItem, amount, leftAmount);
    }
    // Events and the report follow this measured difference and not the result flag: 8 asked with
    // 3 left gives 5.
    const int added = amount - leftAmount;
    if (added > 0) {
        if (storageSide) {
            OnAddToBaseStorage().Raise(Items{existedStackableItem});
            OnBaseStorageIncome().Raise(inStorage, existedStackableItem, added);
        } else {
            OnAddToBackpacks().Raise(existedStackableItem, added);
            Raise(OnBackpacksItemsChanged());
        }
        ReportIncome(existedStackableItem->Key(), added, analyticEventPlacement, inStorage);
    }
    return result;
}

bool PlayerStorageController::TryReplaceItem(const ItemPtr& item, int replacedItemIndex, StorageType toStorageType,
                                             const std::string& analyticEventPlacement) {
    // An index means a slot only within one storage, so a joined mask is refused before anything
    // changes.
    RequireSingleValue(toStorageType, "toStorageType");
    ItemPtr replaced;
    bool done = false;
    if (toStorageType == StorageType::Player) {
        done = List::TryReplaceItem(List::Of(S().backpacks), item, replacedItemIndex, replaced);
    } else if (const Backpack target = StorageOf(toStorageType)) {
        done = target->TryReplaceItem(item, replacedItemIndex, replaced);
    }
    if (!done) return false;
    // The new item and the replaced one are each optional: an empty target slot leaves `replaced`
    // null and raises no removal.
    if (item) OnAddToBackpacks().Raise(item, item->Amount());
    if (replaced) OnRemoveFromBackpacks().Raise(replaced->Key(), replaced->Amount(), RemoveType::None);
    Raise(OnBackpacksItemsChanged());
    if (item) ReportIncome(item->Key(), item->Amount(), analyticEventPlacement, toStorageType);
    if (replaced)
        Persistence::AnalyticManager::TrackResourceMovement(replaced->Key(), replaced->Amount(), analyticEventPlacement,
                                                            false, StorageType::Player);
    return true;
}

bool PlayerStorageController::TrySwapItems(const IBackpackItem& item1, int newSlotIndex, StorageType storageType) {
    // The swap stays inside one storage or inside the player's containers, and this method raises
    // no event for it.
    if (const Backpack target = FirstOfStorage(storageType)) return target->TrySwapItems(item1, newSlotIndex);
    if (HasStorage(storageType, StorageType::Player))
        return List::TrySwapItems(List::Of(S().backpacks), item1, newSlotIndex);
    return false;
}

void PlayerStorageController::TryRemoveItem(const ItemPtr& itemToRemove, int amount, bool canDestroyItem,
                                            StorageType storageType, bool canLeftEmptySlot,
                                            const std::string& analyticEventPlacement, RemoveType removeType) {
    // The caller's pointer may be the slot's own, which the removal empties.
    const ItemPtr item = itemToRemove;
    if (!item) return;
    // A negative amount stands for the whole stack; 0 stays 0.
    if (amount < 0) amount = item->Amount();
    // Stands after the null check, so a null item returns quietly even with a joined mask, while a
    // real item throws.
    RequireSingleValue(storageType, "storageType");
    // The containers count this down: 5 asked with 2 left at the end means 3 removed.
    int left = amount;
    bool found = false;
    if (storageType == StorageType::Player) {
        found = List::TryRemoveItem(List::Of(S().backpacks), *item, left, canLeftEmptySlot);
    } else if (const Backpack target = StorageOf(storageType)) {
        found = target->TryRemoveItem(*item, left, canLeftEmptySlot);
    }
    const int removed = amount - left;
    if (removed > 0) ReportOutgoing(item->Key(), removed, analyticEventPlacement, storageType);
    // Only an item taken whole leaves the game.
    if (found && canDestroyItem && item->Amount() < 1) item->OnDestroy();
    // For the player's containers the events are raised even when nothing was removed, with an
    // amount of 0; a removal by key stays silent in that case.
    if (storageType == StorageType::Player) {
        OnRemoveFromBackpacks().Raise(item->Key(), removed, removeType);
        Raise(OnBackpacksItemsChanged());
    }
}

void PlayerStorageController::TryRemoveItem(const std::string& itemKey, int amount,
                                            const std::string& analyticEventPlacement, StorageType storageType,
                                            RemoveType removeType) {
    std::map<StorageType, int> counts;
    TryRemoveItem(itemKey, amount, counts, analyticEventPlacement, storageType, removeType);
}

namespace {

// The removal by key over the subset rule; the objects whose slots it
// emptied are added to `emptied`.
std::map<StorageType, int> RemoveByKey(const std::string& key, int amount, StorageType storageType, Items& emptied) {
    std::map<StorageType, int> counts;
    int left = amount;
    // Takes from the player's containers first, then the base storage, then the VIP storage.
    // Removing 10 with 4 carried and 20 in the base storage gives Player 4 and BaseStorage 6. Too
    // small a stock is not an error: the counts then add up to less than was asked.
    for (const Backpack& backpack : Subset(storageType)) {
        // Also ends the loop at once for an amount of 0 or less, which leaves the counts empty.
        if (left < 1) break;
        const int before = left;
        backpack->TryRemoveItem(key, left, emptied);
        // Containers of the same storage share one entry, and a storage that gave nothing gets
        // none.
        if (before - left > 0) counts[backpack->StorageType()] += before - left;
    }
    return counts;
}

}  // namespace

void PlayerStorageController::TryRemoveItem(const std::string& itemKey, int amount,
                                            std::map<StorageType, int>& removeItemsCount,
                                            const std::string& analyticEventPlacement, StorageType storageType,
                                            RemoveType removeType) {
    Items emptied;
    // The map is replaced, not added to. The emptied objects are let go without OnDestroy;
    // DestroyItemsByKeys is the variant that calls it.
    removeItemsCount = RemoveByKey(itemKey, amount, storageType, emptied);
    ReportRemovalByKey(itemKey, removeItemsCount, analyticEventPlacement, removeType);
}

void PlayerStorageController::ReportRemovalByKey(const std::string& key, const std::map<StorageType, int>& counts,
                                                 const std::string& placement, RemoveType removeType) {
    // The backpack events depend on a Player entry, so a removal from the base or VIP storage
    // alone raises none.
    if (auto player = counts.find(StorageType::Player); player != counts.end()) {
        OnRemoveFromBackpacks().Raise(key, player->second, removeType);
        Raise(OnBackpacksItemsChanged());
    }
    long long total = 0;
    // Each other storage gets a record of its own, and the sum goes under Player. Counts of Player
    // 4 and BaseStorage 6 give a record of 6 for BaseStorage and one of 10 for Player. An empty
    // map reports nothing.
    for (const auto& [storage, amount] : counts) {
        total += amount;
        if (storage != StorageType::Player)
            Persistence::AnalyticManager::TrackResourceMovement(key, amount, placement, false, storage);
    }
    if (total > 0)
        Persistence::AnalyticManager::TrackResourceMovement(key, Clamp(total), placement, false, StorageType::Player);
}

void PlayerStorageController::TryRemoveFromStorages(const std::string& itemKey,
                                                    const std::string& analyticEventPlacement, StorageType storagesType,
                                                    RemoveType removeType) {
    std::map<StorageType, int> counts;
    for (const Backpack& backpack : Subset(storagesType)) {
        // This overload takes no amount and returns how many items it removed from the container.
        const int removed = backpack->TryRemoveItem(itemKey);
        // The 0LL widens the sum before it is made, so Clamp sees the true value and not one that
        // has already overflowed.
        if (removed > 0) counts[backpack->StorageType()] = Clamp(counts[backpack->StorageType()] + 0LL + removed);
    }
    ReportRemovalByKey(itemKey, counts, analyticEventPlacement, removeType);
}

bool PlayerStorageController::DivideItem(const IBackpackItem& backpackItem, StorageType storageType) {
    // Without a storage bit, the split is left to the list of the player's containers, whatever
    // else the mask holds.
    if (!IsStorageSide(storageType)) return List::DivideItemStack(List::Of(S().backpacks), backpackItem);
    const Backpacks storages = GetStorages(storageType);
    // The first entry is the base storage when its bit is set, else the VIP storage. Only that one
    // is tried, and it needs a free slot for the new stack.
    if (storages.empty() || storages.front()->FreeSlotsCount() < 1) return false;
    ItemPtr outOfSpaceItem;
    return storages.front()->DivideItemStack(backpackItem, outOfSpaceItem);
}

void PlayerStorageController::DestroyItemsByKeys(const std::vector<ItemData>& items,
                                                 const std::string& analyticEventPlacement, StorageType storageType,
                                                 RemoveType removeType) {
    // Works from the last entry to the first, and each entry is removed and reported on its own.
    // Nothing is checked beforehand: a key in short supply is taken as far as it goes.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // A new list for each entry, so an object emptied by one entry is not destroyed again by
        // the next.
        Items emptied;
        const std::map<StorageType, int> counts = RemoveByKey(it->itemKey, it->itemAmount, storageType, emptied);
        ReportRemovalByKey(it->itemKey, counts, analyticEventPlacement, removeType);
        // Runs after the report, so listeners are told before the items are destroyed. Only
        // objects whose slots were emptied are here; a stack that was partly used lives on.
        for (const ItemPtr& removed : emptied) removed->OnDestroy();
    }
}

// Packs the player's items anew: it takes them all out, then adds them one by one so that they can
// join stacks and fill containers in priority order. Each entry remembers its container, where any
// remainder goes back.
void PlayerStorageController::CombineItems() {
    struct Entry {
        Backpack origin;
        ItemPtr item;
    };
    std::vector<Entry> entries;
    const Backpacks backpacks = S().backpacks;
    // All containers are emptied before the first item is added; otherwise items still in their
    // slots would take up the room. The items are collected before ClearItems, and the entries
    // keep them alive in between.
    for (const Backpack& backpack : backpacks) {
        for (const ItemPtr& item : backpack->StackedBackpackItemsNonCached())
            if (item) entries.push_back({backpack, item});
        backpack->ClearItems();
    }
    for (const Entry& entry : entries) {
        int notAddedAmount = 0;
        Items added;
        // The last argument turns the events off, so listeners do not take the repacking for newly
        // found items.
        TryAddItem(entry.item, notAddedAmount, added, StorageType::Player, "", false);
        if (notAddedAmount < 1) continue;
        // What no longer fits stays where it was, after the rest.
        if (!IsHeldAnywhere(entry.item.get())) {
            // No slot holds this object, so it can carry the remainder itself: 10 offered with 4
            // left makes it a stack of 4.
            entry.item->SetAmount(notAddedAmount);
            entry.origin->KeepItem(entry.item);
        } else if (ItemPtr rest = FreshCopyWith(*entry.item, notAddedAmount)) {
            // The object already fills a slot with the part that fitted, so the remainder needs an
            // object of its own.
            entry.origin->KeepItem(rest);
        }
    }
}

void PlayerStorageController::Save() {
    State& state = S();
    for (const Backpack& backpack : state.backpacks) backpack->Save();
    // The base and VIP storages are not in `backpacks`, so they are written separately; both are
    // null before Initialize.
    if (state.storageBackpack) state.storageBackpack->Save();
    if (state.vipStorageBackpack) state.vipStorageBackpack->Save();
    // Without this, changes made to a container before it was disconnected would not be written.
    // Each is saved once and then released from the list.
    for (const Backpack& backpack : state.disconnected) backpack->Save();
    state.disconnected.clear();
    Persistence::UniqueKeysHolder::Save();
}

}  // namespace Inventory
