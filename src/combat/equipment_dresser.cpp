/*
 * Holds the equipped items in one static list of groups, one per equipment type, and moves items
 * between these groups and the player's containers. An equip clones the item, asks the group and
 * the condition of its key, takes off what is in the way, raises the events and saves both sides
 * together. Load rebuilds the groups from the save and sets aside entries it cannot place, which
 * Save then writes back. Initialize clears the equip conditions, so they have to be added after
 * it.
 */
#include "combat/equipment_dresser.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "combat/backpack_weapon_item.hpp"
#include "combat/model/weapons_slots_remote_info.hpp"
#include "core/architecture/game_extensions.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "inventory/model/analytic_backpack_item.hpp"
#include "inventory/model/backpack_list_extension.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/i_in_box.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "offers/model/vip_remote_config.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"
#include "units/weapon_holster_component.hpp"

namespace Combat {
namespace {

using ItemPtr = EquipmentDresser::ItemPtr;
using Items = EquipmentDresser::Items;
using Character::Inventory::BackpackContainerItem;
using Inventory::PlayerStorageController;
using Inventory::StorageType;

// A group owns its info through a pointer, so the info keeps its address when the vector of groups
// grows. A type occurs once, as GroupOf adds a group only when FindGroup has found none.
struct Group {
    EquipmentType type;
    std::unique_ptr<EquippedInfo> info;
};

struct Equipment {
    bool isBuilt = false;
    // Stays 0 until Groups has built the list, so it is read after a call of Groups.
    int weaponSlotsCount = 0;
    std::vector<Group> groups;
    std::map<std::string, EquipmentDresser::Condition> conditions;
    // Saved entries that rebuilt to no equippable item or found no slot,
    // written back by every save.
    std::vector<Inventory::BackpackSavedObject> kept;
};

Equipment& State() {
    static Equipment equipment;
    // The static flag registers the reset once. After a reset isBuilt is false again, and the next
    // use builds the groups with a newly read slot count.
    static const bool registered = Engine::StaticReset::Register([] { equipment = Equipment{}; });
    (void)registered;
    return equipment;
}

int RemoteWeaponSlotsCount() {
    const auto remote = Persistence::AbTestController::WeaponsSlotsRemoteInfo();
    // Missing remote info counts as 0 and passes through the same clamp as a configured number.
    const int count = remote != nullptr ? remote->craftWeaponsCount : 0;
    return Units::WeaponHolsterComponent::ClampSlotsCount(count, "craftWeaponsCount");
}

// The group map, built at first use with the remote slot count of that
// moment.
std::vector<Group>& Groups() {
    Equipment& e = State();
    if (!e.isBuilt) {
        e.isBuilt = true;
        e.weaponSlotsCount = RemoteWeaponSlotsCount();
        // The bag stands first, and the saved list follows the order of the groups, so Load
        // connects the bag's container before it equips the other items.
        e.groups.push_back({EquipmentType::Backpack, std::make_unique<DressCharacter::BackpackInfo>()});
        e.groups.push_back({EquipmentType::Weapon, std::make_unique<CraftedWeaponClotheInfo>(e.weaponSlotsCount)});
        for (EquipmentType type : {EquipmentType::Hat, EquipmentType::Body, EquipmentType::Boots, EquipmentType::Legs})
            e.groups.push_back({type, std::make_unique<ClothesEquippedInfo>()});
        e.groups.push_back({EquipmentType::Accessory, std::make_unique<AccessoryEquippedInfo>(2)});
    }
    return e.groups;
}

// Gives null for a type without a group and, unlike GroupOf, does not add one; queries use it and
// leave the list of groups as it is.
EquippedInfo* FindGroup(EquipmentType type) {
    for (Group& group : Groups())
        if (group.type == type) return group.info.get();
    return nullptr;
}

EquippedInfo& GroupOf(EquipmentType type) {
    if (EquippedInfo* found = FindGroup(type)) return *found;
    // The push may move the Group objects, so a loop over Groups must not call this with a type
    // that has no group yet. References to the infos themselves stay valid.
    Groups().push_back({type, std::make_unique<SimpleEquippedInfo>()});
    return *Groups().back().info;
}

MultipleEquippedInfo* WeaponGroup() { return dynamic_cast<MultipleEquippedInfo*>(FindGroup(EquipmentType::Weapon)); }

template <int Id>
Engine::Event<const ItemPtr&>& DresserEvent() {
    // Each Id has its own static event, which keeps the equip and unequip listeners apart. A reset
    // drops the listeners but leaves the event object in place.
    static Engine::Event<const ItemPtr&> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

Inventory::IEquippableItem* Equippable(const ItemPtr& item) {
    return item != nullptr ? dynamic_cast<Inventory::IEquippableItem*>(item.get()) : nullptr;
}

std::shared_ptr<BackpackContainerItem> AsBag(const ItemPtr& item) {
    return std::dynamic_pointer_cast<BackpackContainerItem>(item);
}

// The player's containers other than bags.
Inventory::IBackpackListExtension::Backpacks NonBagContainers() {
    return Inventory::IBackpackListExtension::Of(
        PlayerStorageController::GetBackpacksInstead(Inventory::BackpackType::BackpackContainer));
}

bool IsVipAvailable() {
    const auto vip = Persistence::AbTestController::VipRemoteInfo();
    return vip != nullptr && vip->isVipAvailable;
}

Inventory::IInBox* InBox() {
    // The application's container is asked first, and the other only when that one is null or has
    // no inbox.
    for (Engine::DI::DiContainer* container :
         {Core::GameExtensions::ApplicationContainer(), Core::GameExtensions::Container()})
        if (container != nullptr)
            if (auto* inBox = container->TryResolve<Inventory::IInBox>()) return inBox;
    return nullptr;
}

// Puts a replaced item back into the player's containers; what finds no
// room there goes to the inbox.
void ReturnReplacedItem(const ItemPtr& item) {
    int notAdded = 0;
    if (PlayerStorageController::TryAddItem(item, notAdded, StorageType::Player,
                                            EquipmentDresser::EQUIP_ITEM_PLACEMENT) &&
        notAdded <= 0)
        return;
    // A failed add that reports no remainder counts as nothing added, so the full amount moves on
    // to the inbox.
    if (notAdded <= 0) notAdded = item->Amount();
    ItemPtr rest = item;
    // If 4 of 10 find no room, a clone with the amount 4 goes to the inbox. The original keeps its
    // amount, because the containers may be using that object for the other 6.
    if (notAdded < item->Amount()) {
        rest = item->Clone();
        rest->SetAmount(notAdded);
    }
    Inventory::IInBox* inBox = InBox();
    if (inBox == nullptr) {
        Engine::Log::Error("No inbox is bound: the replaced " + Engine::Log::Printable(item->Key()) + " x" +
                           std::to_string(notAdded) + " is lost");
        return;
    }
    Engine::Log::Info("The replaced " + Engine::Log::Printable(item->Key()) + " x" + std::to_string(notAdded) +
                      " does not fit into the containers: sent to the inbox");
    inBox->AddItem(rest, EquipmentDresser::EQUIP_ITEM_PLACEMENT);
}

void EquipStep(EquipmentType type, EquippedInfo& group, const ItemPtr& copy, Persistence::ItemSourceType source) {
    Persistence::AnalyticManager::ItemApplied(Inventory::AnalyticBackpackItem(*copy), source);
    MultipleEquippedInfo* vipSlots = nullptr;
    // The last weapon slot is the one tracked for VIP: index 3 of 4 slots. With no slots the index
    // is -1 and the tracking is skipped.
    const int vipIndex = State().weaponSlotsCount - 1;
    bool wasVipSlotEmpty = false;
    if (type == EquipmentType::Weapon && IsVipAvailable() && vipIndex >= 0) {
        vipSlots = dynamic_cast<MultipleEquippedInfo*>(&group);
        // Has to be read before Equip. Only a slot that was empty before and is filled after shows
        // that this very item went into it.
        wasVipSlotEmpty = vipSlots != nullptr && !vipSlots->HasItemAtIndex(vipIndex);
    }
    group.Equip(copy);
    EquipmentDresser::OnEquipped().Raise(copy);
    if (vipSlots != nullptr && wasVipSlotEmpty && vipSlots->HasItemAtIndex(vipIndex))
        Persistence::AnalyticManager::TrackVipCraftSlotWeaponUsed(copy->Key());
}

// An equip or unequip moves items between the equipment and the player's
// containers: both are written together, so any later flush finds them
// agreeing (an item is never in both, nor in neither).
void SaveWithContainers() {
    PlayerStorageController::Save();
    EquipmentDresser::Save();
}

}  // namespace

// ---- The worn bag ----

void DressCharacter::BackpackInfo::Equip(const ItemPtr& item) {
    // The slot is filled first; the bag's container then joins the player's containers, so its
    // room counts from here on.
    SimpleEquippedInfo::Equip(item);
    if (const auto bag = AsBag(item)) PlayerStorageController::ConnectContainer(bag->SimpleBackpack(), true);
}

bool DressCharacter::BackpackInfo::UnEquip(const ItemPtr& item) {
    // Copied first, because the base class may clear the field while it takes the item off.
    const ItemPtr worn = backpackItem;
    if (!SimpleEquippedInfo::UnEquip(item)) return false;
    // The worn object's container is the connected one, whichever object of
    // its key was handed in.
    if (const auto bag = AsBag(worn)) {
        const auto& container = bag->SimpleBackpack();
        // The contents move out while the container is still connected; otherwise they would leave
        // with the bag. The targets exclude bags, so the container is not asked to take its own
        // items.
        container->TransferItems(NonBagContainers());
        PlayerStorageController::DisconnectContainer(container, true);
    }
    return true;
}

// Runs before the old bag is taken off, while its contents can still be moved into the new one.
void DressCharacter::BackpackInfo::PrepareToEquip(const ItemPtr& item) {
    const auto bag = AsBag(item);
    if (!bag) return;
    const auto& container = bag->SimpleBackpack();
    const auto worn = AsBag(backpackItem);
    // Both bags share one container, so clearing it would delete what the player carries.
    if (worn && worn->SimpleBackpack() == container) return;
    container->ClearItems();
    if (!worn) return;
    Inventory::IBackpackListExtension::Backpacks targets = NonBagContainers();
    // The new bag is added by hand, as it is not connected yet. It comes last, after the other
    // containers.
    targets.push_back(container.get());
    worn->SimpleBackpack()->TransferItems(targets);
}

// ---- Start-up and saving ----

Engine::Event<const ItemPtr&>& EquipmentDresser::OnEquipped() { return DresserEvent<0>(); }
Engine::Event<const ItemPtr&>& EquipmentDresser::OnUnEquipped() { return DresserEvent<1>(); }

void EquipmentDresser::Initialize() {
    // Drops the conditions of an earlier session. One that is added before this call is lost.
    State().conditions.clear();
    Load();
}

void EquipmentDresser::Load() {
    Equipment& e = State();
    // The slots are emptied as they stand: a reload finds the containers
    // rebuilt by the storage, so nothing is moved or disconnected.
    for (Group& group : Groups()) {
        if (auto* single = dynamic_cast<SimpleEquippedInfo*>(group.info.get())) single->backpackItem.reset();
        if (auto* multiple = dynamic_cast<MultipleEquippedInfo*>(group.info.get()))
            for (auto& [index, held] : multiple->backpackItems) held.reset();
    }
    // Save writes these entries into the same list that is read below, so without the clear each
    // reload would double them.
    e.kept.clear();
    const Persistence::StorageSavings& savings = Persistence::SaveManager::StorageSavings();
    std::vector<Inventory::BackpackSavedObject> saved = savings.EquippedItemsData();
    std::map<EquipmentType, std::vector<int>> indexes;
    for (const EquipmentSlotIndexesByType& entry : savings.EquipmentSlotIndexesSavedData().equipmentSlotIndexesByTypes)
        indexes[entry.equipmentType] = entry.indexes;

    for (Inventory::BackpackSavedObject& entry : saved) {
        // An entry without a type name is dropped for good; it does not join the kept ones.
        if (entry.itemTypeName.empty()) continue;
        entry.InitializeValueFromJson();
        const ItemPtr item = entry.BackpackItem();
        Inventory::IEquippableItem* equippable = Equippable(item);
        if (equippable == nullptr) {
            entry.SetValue(nullptr);
            e.kept.push_back(std::move(entry));
            // No slot index is used up here: Save writes indexes for occupied slots only, so a
            // kept entry has none.
            continue;
        }
        const EquipmentType type = equippable->EquipmentType();
        EquippedInfo& group = GroupOf(type);
        auto* multiple = dynamic_cast<MultipleEquippedInfo*>(&group);
        // Indexes are handed out in the order of the saved items: with 0 and 2 saved, the first
        // weapon returns to slot 0 and the second to slot 2, and the gap between them survives. A
        // type without saved indexes gets an empty list and takes the plain Equip.
        std::vector<int>& free = indexes[type];
        bool placed = false;
        if (multiple != nullptr && !free.empty()) {
            const int index = free.front();
            // Used up even if the slot turns out to be unusable, so the items after it still meet
            // their own indexes.
            free.erase(free.begin());
            // The slot count may be smaller than when the game was saved: index 3 does not exist
            // among 3 slots, and the item then goes through the plain Equip.
            if (index >= 0 && index < multiple->MaxEquipmentSize() && !multiple->HasItemAtIndex(index)) {
                multiple->EquipAtIndex(item, index);
                placed = true;
            }
        }
        if (!placed) {
            group.Equip(item);
            // Equip returns no result, so the group is searched for this very object to learn
            // whether it found a slot.
            const Items held = group.GetAllItems();
            placed = std::find(held.begin(), held.end(), item) != held.end();
        }
        if (!placed) e.kept.push_back(std::move(entry));
    }
    const std::size_t unreadable = e.kept.size();
    if (unreadable > 0)
        Engine::Log::Error("The equipment keeps " + std::to_string(unreadable) +
                           " saved item(s) that name no equippable item, do not read or find no slot, as they "
                           "were saved");
}

void EquipmentDresser::Save() {
    std::vector<Inventory::BackpackSavedObject> saved = GetSaveData();
    // Appended as a copy after the equipped items, so the entries stay in memory for the next save
    // too.
    saved.insert(saved.end(), State().kept.begin(), State().kept.end());
    EquipmentSlotIndexesSavedData indexes;
    for (const Group& group : Groups()) {
        // Load pairs these indexes with the saved items by position, so GetSlotsIndexes and
        // GetSaveData of a group have to follow the same slot order.
        std::vector<int> occupied = group.info->GetSlotsIndexes();
        if (!occupied.empty()) indexes.equipmentSlotIndexesByTypes.push_back({group.type, std::move(occupied)});
    }
    const Persistence::StorageSavings& savings = Persistence::SaveManager::StorageSavings();
    savings.SetEquippedItemsData(saved);
    savings.SetEquipmentSlotIndexesSavedData(indexes);
}

std::vector<Inventory::BackpackSavedObject> EquipmentDresser::GetSaveData() {
    std::vector<Inventory::BackpackSavedObject> saved;
    for (const Group& group : Groups())
        if (auto data = group.info->GetSaveData()) saved.insert(saved.end(), data->begin(), data->end());
    return saved;
}

// ---- Equipping ----

bool EquipmentDresser::TryEquipItem(const ItemPtr& item, ItemPtr& previousEquippedItemCopy,
                                    EquipmentType& equipmentType, Persistence::ItemSourceType itemSourceType,
                                    bool shouldRemoveEquippedItemFromBackpack, bool shouldAddEquippedItemToBackpack) {
    // Both results are reset first, so they are defined on each early return. The type is filled
    // in as soon as the item proves equippable, even if the equip is refused later.
    previousEquippedItemCopy = nullptr;
    equipmentType = EquipmentType::None;
    Inventory::IEquippableItem* equippable = Equippable(item);
    if (equippable == nullptr) return false;

    // The slot gets a clone, so the equipped object is separate from the one in the player's
    // containers.
    const ItemPtr copy = item->Clone();
    if (copy == nullptr) return false;
    const EquipmentType type = equippable->EquipmentType();
    equipmentType = type;
    EquippedInfo& group = GroupOf(type);

    if (!group.CanEquip(copy)) return false;
    // This and the group's own check come before the first change, so a refused item leaves
    // containers and slots as they were. An entry with an empty function counts as no condition.
    const auto condition = State().conditions.find(copy->Key());
    if (condition != State().conditions.end() && condition->second && !condition->second()) return false;

    // Done before the replaced item is returned below, so the place this frees can already take
    // it.
    if (shouldRemoveEquippedItemFromBackpack)
        PlayerStorageController::TryRemoveItem(item, -1, false, StorageType::Player, false, EQUIP_ITEM_PLACEMENT,
                                               Inventory::RemoveType::Delete);
    group.PrepareToEquip(copy);

    auto* multiple = dynamic_cast<MultipleEquippedInfo*>(&group);
    // A free slot means nothing is replaced, and previousEquippedItemCopy stays null.
    if (multiple != nullptr && !multiple->IsFull()) {
        EquipStep(type, group, copy, itemSourceType);
        SaveWithContainers();
        return true;
    }
    const ItemPtr current = group.GetCurrentItem();
    // The new item is also equipped when there is no current one or it cannot be taken off; the
    // caller then gets no previous item.
    if (current == nullptr || !UnEquipItem(current)) {
        EquipStep(type, group, copy, itemSourceType);
        SaveWithContainers();
        return true;
    }
    // Cloned before the item goes back into the containers, where its object may be changed.
    previousEquippedItemCopy = current->Clone();
    EquipStep(type, group, copy, itemSourceType);
    if (shouldAddEquippedItemToBackpack) {
        const auto* weapon = dynamic_cast<const Weapons::Data::BackpackWeaponItem*>(current.get());
        // A replaced weapon goes back only if it was crafted. One that was not is gone from the
        // player, and the caller has just the copy.
        if (weapon == nullptr || current->IsCrafted()) ReturnReplacedItem(current);
    }
    SaveWithContainers();
    return true;
}

bool EquipmentDresser::UnEquipItem(const ItemPtr& item) {
    EquipmentType equipmentType = EquipmentType::None;
    return UnEquipItem(item, equipmentType);
}

bool EquipmentDresser::UnEquipItem(const ItemPtr& item, EquipmentType& equipmentType) {
    // Frees the slot but does not put the item into a container; a caller that wants to keep it
    // has to store it. The type is reported even when the group does not hold the item.
    equipmentType = EquipmentType::None;
    Inventory::IEquippableItem* equippable = Equippable(item);
    if (equippable == nullptr) return false;
    equipmentType = equippable->EquipmentType();
    if (!GroupOf(equipmentType).UnEquip(item)) return false;
    // Raised before the save, so what a listener changes in the equipment or the containers is
    // written with it.
    OnUnEquipped().Raise(item);
    SaveWithContainers();
    return true;
}

void EquipmentDresser::UndressOnLose() {
    // The items of all groups are collected first, because UnEquipItem changes the slots and works
    // on the same list of groups.
    std::vector<std::pair<EquipmentType, Items>> walk;
    for (const Group& group : Groups()) walk.emplace_back(group.type, group.info->GetAllItems());
    for (const auto& [type, items] : walk)
        for (const ItemPtr& item : items)
            if (item != nullptr && item->ShouldUnEquipAfterDeath()) UnEquipItem(item);
}

// ---- Queries ----

ItemPtr EquipmentDresser::GetEquippedItem(EquipmentType equipmentType) {
    const EquippedInfo* group = FindGroup(equipmentType);
    return group != nullptr ? group->GetCurrentItem() : nullptr;
}

Items EquipmentDresser::GetAllEquippedItems(EquipmentType equipmentType) {
    const EquippedInfo* group = FindGroup(equipmentType);
    return group != nullptr ? group->GetAllItems() : Items{};
}

Items EquipmentDresser::GetAllEquippedItems() {
    Items all;
    for (const Group& group : Groups()) {
        // Groups with several slots give all their items, the others just the current one.
        if (dynamic_cast<const MultipleEquippedInfo*>(group.info.get()) != nullptr) {
            const Items items = group.info->GetAllItems();
            all.insert(all.end(), items.begin(), items.end());
        } else if (ItemPtr current = group.info->GetCurrentItem()) {
            all.push_back(std::move(current));
        }
    }
    return all;
}

Items EquipmentDresser::GetAllEquippedClothes() {
    Items clothes;
    for (EquipmentType type : {EquipmentType::Accessory, EquipmentType::Body, EquipmentType::Boots, EquipmentType::Hat,
                               EquipmentType::Legs}) {
        const EquippedInfo* group = FindGroup(type);
        ItemPtr current = group != nullptr ? group->GetCurrentItem() : nullptr;
        // The group alone does not decide: an item of another item type worn in one of these
        // places is left out.
        if (current != nullptr && current->BackpackItemType() == Inventory::BackpackItemType::Clothes)
            clothes.push_back(std::move(current));
    }
    return clothes;
}

ItemPtr EquipmentDresser::GetMultipleEquippedItem(EquipmentType equipmentType, int index, bool& isBlocked) {
    isBlocked = false;
    const auto* group = dynamic_cast<const MultipleEquippedInfo*>(FindGroup(equipmentType));
    if (group == nullptr) return nullptr;
    // Asked apart from the item, because a null result does not tell a blocked slot from an empty
    // one.
    isBlocked = group->CheckIsBlocked(index);
    return group->GetItem(index);
}

bool EquipmentDresser::IsBackpackItemBlocked(EquipmentType equipmentType, int index) {
    const auto* group = dynamic_cast<const MultipleEquippedInfo*>(FindGroup(equipmentType));
    return group != nullptr && group->CheckIsBlocked(index);
}

bool EquipmentDresser::IsEquipped(EquipmentType equipmentType, const EquippedInfo*& equippedInfo) {
    // The info can be set although the result is false: the group exists but holds nothing.
    equippedInfo = FindGroup(equipmentType);
    return equippedInfo != nullptr && equippedInfo->GetCurrentItem() != nullptr;
}

bool EquipmentDresser::IsEquipped(EquipmentType equipmentType) {
    const EquippedInfo* group = nullptr;
    return IsEquipped(equipmentType, group);
}

bool EquipmentDresser::HasEquippedItem(const std::string& itemKey, EquipmentType equipmentType) {
    const EquippedInfo* group = FindGroup(equipmentType);
    return group != nullptr && group->HasItem(itemKey);
}

bool EquipmentDresser::IsFull(EquipmentType equipmentType) {
    const EquippedInfo* group = FindGroup(equipmentType);
    // A type without a group is not full, since GroupOf adds one at the first equip.
    return group != nullptr && group->IsFull();
}

int EquipmentDresser::WeaponSlotsCount() {
    // Called for its effect: it builds the groups if needed, and without it the count could still
    // be 0.
    Groups();
    return State().weaponSlotsCount;
}

// ---- Slot blocks and conditions ----

void EquipmentDresser::BlockWeaponEquipItem(int index, bool isBlocked) {
    MultipleEquippedInfo* weapons = WeaponGroup();
    // An index outside the slots is ignored, and nothing is saved for it.
    if (weapons == nullptr || index < 0 || index >= weapons->MaxEquipmentSize()) return;
    weapons->Block(index, isBlocked);
    SaveWithContainers();
}

void EquipmentDresser::AddEquipItemCondition(const std::string& key, Condition condition) {
    // An existing condition stays, as emplace does not overwrite; to replace it, remove it first
    // with RemoveEquipItemCondition.
    State().conditions.emplace(key, std::move(condition));
}

void EquipmentDresser::RemoveEquipItemCondition(const std::string& key) { State().conditions.erase(key); }

}  // namespace Combat
