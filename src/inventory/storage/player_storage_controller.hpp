#pragma once
// PlayerStorageController: the one door through which the game adds,
// removes, moves, counts and saves the player's items. It owns three kinds
// of places: the player's containers that travel with the character (the
// pockets, the extra bag and the worn bag, kept in `backpacks` in the order
// pockets, extra bag, bags), the base storage and the VIP storage.
// `allStorages` holds every container: the player's in the order they were
// connected, then the base storage, then the VIP storage.
//
// Masks (StorageType flags) choose the places, by one of three rules:
// - subset: every container of `allStorages` whose storage type is in the
//   mask, in that order (All visits everything);
// - first-of: GetStorages(mask) lists the base storage (BaseStorage bit),
//   the VIP storage (VipStorage bit), then the player's containers (Player
//   bit); with the BaseStorage or VipStorage bit the operation works on the
//   first of them only, never falling back to the player's containers;
//   without either it works on the player's containers as one list
//   (backpack_list_extension.hpp);
// - single value: the mask must be exactly Player, BaseStorage or
//   VipStorage; any other value throws StorageTypeArgumentError with the
//   message "StorageType variable must not be a flags combination".
//
// Every add reports what did not fit in notAddedAmount (never more than it
// was offered) and keeps what it placed; it reports success only when it
// placed something (or ran the item's own add action: a currency item pays
// the wallet and is never stored); its events and analytics follow the
// amount placed. Removals take what they find and report what they took.
// An item object that already lies in one of the containers is added as a
// fresh copy, so no object ever lies in two slots.
//
// Events are static and raised synchronously after the containers changed
// (see each operation). Every movement is reported to the analytics with
// the caller's placement string, with the mask of the call and, when that
// mask is not exactly Player, once more for the player.
//
// Nothing is saved automatically: Save writes every player container in
// `backpacks` order, the base storage, the VIP storage, the containers
// disconnected since the last save (a bag taken off: its emptied row must be
// written together with the containers its items went to, or they would
// come back in it), then the generated keys. GameManager's general player
// save runs it.
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/remove_type.hpp"
#include "inventory/model/storage_type.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "platform/events/event.hpp"

namespace Crafting {
class ICraftedItem;
}
namespace Engine {
class GameObject;
}
namespace LevelObjects {
class LootingObject;
}

namespace Inventory {

// The argument error of an operation of the single-value rule.
class StorageTypeArgumentError : public std::invalid_argument {
public:
    explicit StorageTypeArgumentError(std::string paramName)
        : std::invalid_argument("StorageType variable must not be a flags combination"),
          paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class PlayerStorageController {
public:
    using ItemPtr = std::shared_ptr<IBackpackItem>;
    using Items = std::vector<ItemPtr>;
    using Backpack = std::shared_ptr<PlayerSaveBackpack>;
    using Backpacks = std::vector<Backpack>;

    static constexpr const char* POCKETS_KEY = "backpack_pockets";
    static constexpr const char* STORAGE_BACKPACK = "player_base_storage_backpack";
    static constexpr const char* VIP_STORAGE_BACKPACK = "player_base_vip_storage_backpack";

    // ---- Events ----
    // After a player-side add with events, a player-side top-up that added
    // something, every successful replace, every single-item removal of the
    // Player storage type, and every removal by key that took something
    // from the player's containers.
    static Engine::Event<>& OnBackpacksItemsChanged();
    // When a container is connected or disconnected and the caller asked.
    static Engine::Event<>& OnBackpacksCountChanged();
    // (item, added amount): after a player-side add with events and a
    // player-side top-up that added something; after every successful
    // replace with the placed item and its whole amount, whatever the
    // storage type.
    static Engine::Event<const ItemPtr&, int>& OnAddToBackpacks();
    // (the added slot items): after a base- or VIP-side add with events and
    // a base- or VIP-side top-up that added something (a one-item list).
    static Engine::Event<const Items&>& OnAddToBaseStorage();
    // (the mask of the call, item, added amount): right after each
    // OnAddToBaseStorage.
    static Engine::Event<StorageType, const ItemPtr&, int>& OnBaseStorageIncome();
    // (item key, removed amount, why): after a single-item removal of the
    // Player storage type (amount 0 when nothing was removed), after a
    // removal by key that took something from the player's containers (the
    // amount taken from them), and after a replace that displaced an item
    // (its key and amount, RemoveType None).
    static Engine::Event<const std::string&, int, RemoveType>& OnRemoveFromBackpacks();
    // (the lost backpack's looting object): when the lost backpack is
    // placed in its level.
    static Engine::Event<LevelObjects::LootingObject*>& OnLoseLootSpawned();

    // ---- Set-up and containers ----
    // Empties `backpacks`; creates the pockets (capacity: the remote
    // pocketsBackpackInfo; 0 slots and one error line without it), the base
    // storage and the VIP storage, each loading its saved slots; then
    // `allStorages` is pockets, base storage, VIP storage. Runs once per
    // start-up sequence, after the non-removable items and before the
    // equipment.
    static void Initialize();
    // A container already connected is ignored. Otherwise it goes into
    // `backpacks` behind those of the same or an earlier type, and into
    // `allStorages` in front of the base storage (behind the player
    // containers there); then OnBackpacksCountChanged when asked.
    static void ConnectContainer(const Backpack& container, bool shouldInvokeEvent = true);
    // Takes the container out of `backpacks` and `allStorages` (the next
    // Save still writes it); then OnBackpacksCountChanged when asked.
    static void DisconnectContainer(const Backpack& container, bool shouldInvokeEvent = true);
    // The live list of the player's containers, read-only.
    static const Backpacks& GetBackpacks();
    // A new list: for each type in turn, the containers of that type in
    // `backpacks` order.
    static Backpacks GetBackpacks(const std::vector<BackpackType>& backpackTypes);
    // A new list of the player's containers whose type differs.
    static Backpacks GetBackpacksInstead(BackpackType backpackType);
    static Backpack PocketBackpack();
    static Backpack StorageBackpack();
    static Backpack VipStorageBackpack();
    static const Backpacks& AllStorages();
    static Backpacks GetStorages(StorageType storageType);

    // ---- Queries ----
    // Slot entries of the player's containers joined (none for empty slots).
    static Items StackedBackpackItemsNonCached();
    // Each player container's merged copies joined (a key held by two
    // containers comes twice).
    static Items AllItemsNonCached();
    static std::vector<BackpackSavedObject> AllSaveItemsNoCached();
    static Items PlayerBaseStorageItems();
    // Slot entries of the containers of GetStorages(storageType), joined.
    static Items GetPlayerStorageStackedItems(StorageType storageType);
    // Items of one kind in the player's containers: slot items when
    // isStacked, else merged copies.
    static Items GetItems(BackpackItemType itemType, bool isStacked);
    // Sums over the player's containers, saturating.
    static int FreeSlotsCount();
    static int BackpacksSlotsMaxCount();
    // The capacity sum and the occupied slots (the capacity sum minus the
    // free slots, also when a growing container is connected).
    static void GetSlotsCount(int& maxSlotsCount, int& notEmptySlotsCount);
    // With isPlayerStorage: whether the base storage has a free slot;
    // otherwise whether any of the player's containers has one.
    static bool HasFreeSlots(bool isPlayerStorage = false);
    // BaseStorage bit: the base storage's slot; else Player bit: the
    // player's containers with a global index; else false.
    static bool HasItemAtIndex(int index, StorageType storageType = StorageType::Player);
    // Subset rule: the first visited container that can take the key.
    static bool CanAddItem(const IBackpackItem& item, StorageType storageType = StorageType::Player);
    static bool CanAddItem(const std::string& itemKey, StorageType storageType = StorageType::Player);
    // Subset rule: the key's total over the visited containers.
    static bool Contains(const std::string& itemKey, int& amount, StorageType storageType = StorageType::Player);
    static int GetAmount(const std::string& itemKey, StorageType storageType = StorageType::Player);
    // Whether, for every key of the list, the storages hold at least the
    // amounts the list asks of that key added up.
    static bool HasItems(const std::vector<ItemData>& items, StorageType storageType = StorageType::Player);
    static int CountOfItems(const std::string& key, bool shouldCheckBaseStorage = false);
    // Room for the crafted item: a free slot in a player container, a
    // not-full stack of its key, or a slot its ingredients would empty.
    static bool HasSlotsToCraft(const Crafting::ICraftedItem& craftedItem);
    // All on the player base or while the current mission is not bound to a
    // level; else Player.
    static StorageType AllAvailableStorage();
    // All on the player base, else Player.
    static StorageType AllAvailableStorageForCraft();
    // The items of the player's containers (Player bit), then of the base
    // storage (BaseStorage bit); the VIP storage is never visited.
    static void VisitAllItemsIn(const std::function<void(const IBackpackItem&)>& action,
                                StorageType storageType = StorageType::Player);

    // ---- Changes ----
    // The main add. Base or VIP side (first-of rule): the target's
    // stack-aware add (or its unchanged add of the object); events
    // OnAddToBaseStorage, then OnBaseStorageIncome. Player side: the list add
    // over `backpacks` (or the list's unchanged add); events
    // OnAddToBackpacks, then OnBackpacksItemsChanged. A mask of All puts
    // everything into the base storage.
    static bool TryAddItem(const ItemPtr& backpackItem, int& notAddedAmount, Items& addedItems,
                           StorageType storageType = StorageType::Player,
                           const std::string& analyticEventPlacement = "", bool shouldSendEvents = true,
                           bool shouldCheckStackable = true);
    static bool TryAddItem(const ItemPtr& backpackItem, StorageType storageType = StorageType::Player,
                           const std::string& analyticEventPlacement = "", bool shouldSendEvents = true);
    static bool TryAddItem(const ItemPtr& backpackItem, int& notAddedAmount,
                           StorageType storageType = StorageType::Player,
                           const std::string& analyticEventPlacement = "");
    static bool TryAddItem(const ItemPtr& backpackItem, Items& addedItems,
                           StorageType storageType = StorageType::Player,
                           const std::string& analyticEventPlacement = "");
    // The item of the key with that amount (no additional data, not
    // crafted); false for a key no store makes.
    static bool TryAddItem(const std::string& itemKey, int amount, StorageType storageType = StorageType::Player,
                           const std::string& analyticEventPlacement = "");
    static bool TryAddItem(const std::string& itemKey, int amount, int& notAddedAmount,
                           StorageType storageType = StorageType::Player,
                           const std::string& analyticEventPlacement = "");
    static bool TryAddItem(const std::string& itemKey, int amount, int& notAddedAmount, Items& addedItems,
                           StorageType storageType = StorageType::Player,
                           const std::string& analyticEventPlacement = "");
    // Into the pockets only; no events, no analytics.
    static bool TryAddItemToPocket(const ItemPtr& backpackItem, bool shouldCheckStackable = true);
    // Tops up one given stack (first-of rule).
    static bool TryAddItemInExisted(const ItemPtr& existedStackableItem, int amount, int& leftAmount,
                                    StorageType inStorage = StorageType::Player,
                                    const std::string& analyticEventPlacement = "");
    // Single-value rule. The displaced item stays with the caller, which
    // must put it somewhere.
    static bool TryReplaceItem(const ItemPtr& item, int replacedItemIndex,
                               StorageType toStorageType = StorageType::Player,
                               const std::string& analyticEventPlacement = "");
    // First-of rule; no events, no analytics.
    static bool TrySwapItems(const IBackpackItem& item1, int newSlotIndex,
                             StorageType storageType = StorageType::Player);
    // From one item object (a negative amount: all of it); single-value
    // rule. With canDestroyItem, an item taken whole is destroyed
    // (OnDestroy).
    static void TryRemoveItem(const ItemPtr& item, int amount = -1, bool canDestroyItem = false,
                              StorageType storageType = StorageType::Player, bool canLeftEmptySlot = false,
                              const std::string& analyticEventPlacement = "",
                              RemoveType removeType = RemoveType::Delete);
    // By key, subset rule, each container from its last slot backwards.
    static void TryRemoveItem(const std::string& itemKey, int amount, const std::string& analyticEventPlacement = "",
                              StorageType storageType = StorageType::Player,
                              RemoveType removeType = RemoveType::Delete);
    static void TryRemoveItem(const std::string& itemKey, int amount, std::map<StorageType, int>& removeItemsCount,
                              const std::string& analyticEventPlacement = "",
                              StorageType storageType = StorageType::Player,
                              RemoveType removeType = RemoveType::Delete);
    // Every piece of the key from every container of the subset rule.
    static void TryRemoveFromStorages(const std::string& itemKey, const std::string& analyticEventPlacement = "",
                                      StorageType storagesType = StorageType::Player,
                                      RemoveType removeType = RemoveType::Delete);
    // First-of rule: the list split over the player's containers, or the
    // split in the base or VIP storage when it has a free slot. No events,
    // no analytics. False when nothing was split.
    static bool DivideItem(const IBackpackItem& backpackItem, StorageType storageType = StorageType::Player);
    // For each record from the last to the first: the removal by key of its
    // key and amount; the item objects taken whole are destroyed.
    static void DestroyItemsByKeys(const std::vector<ItemData>& items, const std::string& analyticEventPlacement,
                                   StorageType storageType = StorageType::Player,
                                   RemoveType removeType = RemoveType::Delete);
    // Re-packs the player's containers: their items are taken out and added
    // again in order (stacks merge, gaps close); what no longer fits stays
    // in the container it came from, after the rest.
    static void CombineItems();
    static void Save();

    // ---- A piece held out during a use (taken_piece.cpp) ----
    // One piece of a key taken out of its slot without events or analytics,
    // for a use that finishes later (a heal): while it runs, no second use
    // and no removal can take the same piece.
    struct TakenPiece {
        std::string itemKey;
        Backpack container;
        ItemPtr slotItem;
        int slotIndex = -1;
        // The piece was the slot's last: the slot stays empty meanwhile.
        bool emptiedSlot = false;
    };
    // The last piece of the key in the player's containers (the last
    // container holding it, its last slot of the key); false when there is
    // none.
    static bool TryTakeOutPiece(const std::string& itemKey, TakenPiece& piece);
    // The use succeeded: an emptied slot closes up, and the removal is
    // reported as the removal by key reports it.
    static void CommitTakenPiece(const TakenPiece& piece, const std::string& analyticEventPlacement,
                                 RemoveType removeType = RemoveType::Delete);
    // The use failed: the piece goes back into its slot (or, when that slot
    // has changed meanwhile, into the player's containers), without events.
    static void PutBackTakenPiece(const TakenPiece& piece);

    // ---- The lost backpack (lost_backpack.cpp) ----
    // At the player's death in the level: the old lost backpack is
    // destroyed (its items' OnDestroy), what the player carries and wears is
    // taken (copies made before anything changes), the keep-after-death
    // items go back into the pockets, and the items allowed into a lost
    // backpack become the new death record, together with the keep-after-
    // death pieces the pockets could not take; the rest leaves the game.
    // Every key's total is reported as lost ("lose_backpack"). The
    // containers, the equipment and the record are written without a flush,
    // so they reach the store together. No event is raised.
    static void LoseBackpack(const std::string& levelKey, const glm::vec3& position);
    // While the level initialises: when the death record names the level,
    // its lost backpack is placed under the level's root object with every
    // item of the record (the worn ones worn by it), its markers are shown
    // and OnLoseLootSpawned is raised. Returns the looting object, or none.
    // The record is read once and the items go in in one pass. The level
    // may give where a saved position places the backpack (`placeInLevel`;
    // none: where it was saved).
    static LevelObjects::LootingObject* TryCreateLostBackpack(
        const std::string& levelKey, Engine::GameObject& levelRoot,
        const std::function<glm::vec3(const glm::vec3&)>& placeInLevel = {});

private:
    static void DestroyOldLostBackpack();
    static void ReportIncome(const std::string& key, int amount, const std::string& placement, StorageType mask);
    static void ReportOutgoing(const std::string& key, int amount, const std::string& placement, StorageType mask);
    static void ReportRemovalByKey(const std::string& key, const std::map<StorageType, int>& counts,
                                   const std::string& placement, RemoveType removeType);
};

}  // namespace Inventory
