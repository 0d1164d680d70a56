#include "combat/equipment_dresser.hpp"

#include <algorithm>
#include <map>

#include "inventory/items/backpack_container_item.hpp"
#include "inventory/model/analytic_backpack_item.hpp"
#include "inventory/model/backpack_list_extension.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace Combat {
namespace {

using ItemPtr = EquipmentDresser::ItemPtr;
using Items = EquipmentDresser::Items;
using Character::Inventory::BackpackContainerItem;
using Inventory::PlayerStorageController;

struct Equipment {
    Items clothes;
    std::map<EquipmentType, Items> items;
    DressCharacter::BackpackInfo backpack;
    // Saved entries that rebuilt to no item, written back by every save.
    std::vector<Inventory::BackpackSavedObject> unreadable;
    // Slot counts and blocked slot positions of the types of several slots.
    std::map<EquipmentType, int> slotsCount;
    std::map<EquipmentType, std::vector<int>> blocked;
};

Equipment& Equipped() {
    static Equipment equipment;
    static const bool registered = Engine::StaticReset::Register([] { equipment = Equipment{}; });
    (void)registered;
    return equipment;
}

int UnblockedSlots(EquipmentType type) {
    const Equipment& e = Equipped();
    const auto count = e.slotsCount.find(type);
    const int slots = count == e.slotsCount.end() ? 1 : count->second;
    const auto blocked = e.blocked.find(type);
    int free = slots;
    if (blocked != e.blocked.end())
        for (int index : blocked->second)
            if (index >= 0 && index < slots) --free;
    return std::max(free, 0);
}

template <int Id>
Engine::Event<const ItemPtr&>& DresserEvent() {
    static Engine::Event<const ItemPtr&> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

Inventory::IEquippableItem* Equippable(const ItemPtr& item) {
    return dynamic_cast<Inventory::IEquippableItem*>(item.get());
}

std::shared_ptr<BackpackContainerItem> AsBag(const ItemPtr& item) {
    return std::dynamic_pointer_cast<BackpackContainerItem>(item);
}

// The player's containers other than bags.
Inventory::IBackpackListExtension::Backpacks NonBagContainers() {
    return Inventory::IBackpackListExtension::Of(
        PlayerStorageController::GetBackpacksInstead(Inventory::BackpackType::BackpackContainer));
}

// Puts the item into its type's slot list (a bag's container is connected).
void Dress(const ItemPtr& item, EquipmentType type) {
    Equipped().items[type].push_back(item);
    if (type == EquipmentType::Backpack) Equipped().backpack.Equip(item);
}

}  // namespace

// ---- The worn bag ----

void DressCharacter::BackpackInfo::Equip(const ItemPtr& item) {
    const auto bag = AsBag(item);
    if (!bag) return;
    item_ = item;
    PlayerStorageController::ConnectContainer(bag->SimpleBackpack(), true);
}

void DressCharacter::BackpackInfo::UnEquip(const ItemPtr& item) {
    const auto bag = AsBag(item);
    if (!bag) return;
    const auto& container = bag->SimpleBackpack();
    container->TransferItems(NonBagContainers());
    PlayerStorageController::DisconnectContainer(container, true);
    if (item_ == item) item_.reset();
}

void DressCharacter::BackpackInfo::PrepareToEquip(const ItemPtr& item) {
    const auto bag = AsBag(item);
    if (!bag) return;
    const auto& container = bag->SimpleBackpack();
    container->ClearItems();
    const auto worn = AsBag(item_);
    if (!worn || worn == bag) return;
    Inventory::IBackpackListExtension::Backpacks targets = NonBagContainers();
    targets.push_back(container.get());
    worn->SimpleBackpack()->TransferItems(targets);
}

// ---- Equipping ----

Engine::Event<const ItemPtr&>& EquipmentDresser::OnEquipped() { return DresserEvent<0>(); }
Engine::Event<const ItemPtr&>& EquipmentDresser::OnUnEquipped() { return DresserEvent<1>(); }

void EquipmentDresser::Initialize() {
    Equipment& equipment = Equipped();
    equipment.items.clear();
    equipment.backpack = DressCharacter::BackpackInfo{};
    equipment.unreadable.clear();
    for (Inventory::BackpackSavedObject& entry : Persistence::SaveManager::StorageSavings().EquippedItemsData()) {
        if (entry.itemTypeName.empty()) continue;
        entry.InitializeValueFromJson();
        const ItemPtr& item = entry.BackpackItem();
        if (Inventory::IEquippableItem* equippable = item ? Equippable(item) : nullptr) {
            Dress(item, equippable->EquipmentType());
        } else {
            entry.SetValue(nullptr);
            equipment.unreadable.push_back(std::move(entry));
        }
    }
    if (!equipment.unreadable.empty())
        Engine::Log::Error("The equipment keeps " + std::to_string(equipment.unreadable.size()) +
                           " saved item(s) that name no equippable item or do not read, as they were saved");
}

bool EquipmentDresser::TryEquipItem(const ItemPtr& item, ItemPtr& previousEquippedItemCopy,
                                    EquipmentType& equipmentType, Persistence::ItemSourceType itemSourceType,
                                    bool shouldRemoveEquippedItemFromBackpack, bool shouldAddEquippedItemToBackpack) {
    previousEquippedItemCopy = nullptr;
    equipmentType = EquipmentType::None;
    Inventory::IEquippableItem* equippable = item ? Equippable(item) : nullptr;
    if (equippable == nullptr) return false;
    equipmentType = equippable->EquipmentType();
    if (!equippable->CanBeEquippable()) return false;
    Items& slot = Equipped().items[equipmentType];
    if (std::find(slot.begin(), slot.end(), item) != slot.end()) return false;

    if (shouldRemoveEquippedItemFromBackpack) PlayerStorageController::TryRemoveItem(item);
    if (equipmentType == EquipmentType::Backpack) Equipped().backpack.PrepareToEquip(item);
    if (equipmentType != EquipmentType::Weapon && UnblockedSlots(equipmentType) == 0) return false;
    if (equipmentType != EquipmentType::Weapon && static_cast<int>(slot.size()) >= UnblockedSlots(equipmentType)) {
        const ItemPtr previous = slot.front();
        UnEquipItem(previous);
        previousEquippedItemCopy = previous;
        if (shouldAddEquippedItemToBackpack) PlayerStorageController::TryAddItem(previous);
    }
    Dress(item, equipmentType);
    OnEquipped().Raise(item);
    Persistence::AnalyticManager::ItemApplied(Inventory::AnalyticBackpackItem(*item), itemSourceType);
    return true;
}

bool EquipmentDresser::UnEquipItem(const ItemPtr& item) {
    EquipmentType equipmentType = EquipmentType::None;
    return UnEquipItem(item, equipmentType);
}

bool EquipmentDresser::UnEquipItem(const ItemPtr& item, EquipmentType& equipmentType) {
    equipmentType = EquipmentType::None;
    Inventory::IEquippableItem* equippable = item ? Equippable(item) : nullptr;
    if (equippable == nullptr) return false;
    equipmentType = equippable->EquipmentType();
    auto it = Equipped().items.find(equipmentType);
    if (it == Equipped().items.end()) return false;
    Items& slot = it->second;
    auto at = std::find(slot.begin(), slot.end(), item);
    if (at == slot.end()) return false;
    slot.erase(at);
    if (equipmentType == EquipmentType::Backpack) Equipped().backpack.UnEquip(item);
    OnUnEquipped().Raise(item);
    return true;
}

void EquipmentDresser::UndressOnLose() {
    for (const ItemPtr& item : GetAllEquippedItems())
        if (item && item->ShouldUnEquipAfterDeath()) UnEquipItem(item);
}

std::vector<Inventory::BackpackSavedObject> EquipmentDresser::GetSaveData() {
    std::vector<Inventory::BackpackSavedObject> saved;
    for (const auto& [type, items] : Equipped().items)
        for (const ItemPtr& item : items)
            if (item) saved.emplace_back(item);
    return saved;
}

void EquipmentDresser::Save() {
    std::vector<Inventory::BackpackSavedObject> saved = GetSaveData();
    saved.insert(saved.end(), Equipped().unreadable.begin(), Equipped().unreadable.end());
    Persistence::SaveManager::StorageSavings().SetEquippedItemsData(saved);
}

// ---- Queries ----

EquipmentDresser::Items EquipmentDresser::GetAllEquippedClothes() {
    Items clothes = Equipped().clothes;
    for (const auto& [type, items] : Equipped().items)
        for (const ItemPtr& item : items)
            if (item && item->BackpackItemType() == Inventory::BackpackItemType::Clothes) clothes.push_back(item);
    return clothes;
}

EquipmentDresser::Items EquipmentDresser::GetAllEquippedItems(EquipmentType equipmentType) {
    auto it = Equipped().items.find(equipmentType);
    return it == Equipped().items.end() ? Items{} : it->second;
}

EquipmentDresser::Items EquipmentDresser::GetAllEquippedItems() {
    Items all;
    for (const auto& [type, items] : Equipped().items) all.insert(all.end(), items.begin(), items.end());
    all.insert(all.end(), Equipped().clothes.begin(), Equipped().clothes.end());
    return all;
}

ItemPtr EquipmentDresser::GetEquippedItem(EquipmentType equipmentType) {
    auto it = Equipped().items.find(equipmentType);
    return it == Equipped().items.end() || it->second.empty() ? nullptr : it->second.front();
}

bool EquipmentDresser::IsEquipped(EquipmentType equipmentType) { return GetEquippedItem(equipmentType) != nullptr; }

ItemPtr EquipmentDresser::GetMultipleEquippedItem(EquipmentType equipmentType, int index, bool& isBlocked) {
    isBlocked = false;
    const int slots = SlotsCount(equipmentType);
    if (index < 0 || index >= slots) return nullptr;
    const auto blocked = Equipped().blocked.find(equipmentType);
    const std::vector<int> none;
    const std::vector<int>& blockedIndexes = blocked == Equipped().blocked.end() ? none : blocked->second;
    const auto isBlockedAt = [&](int at) {
        return std::find(blockedIndexes.begin(), blockedIndexes.end(), at) != blockedIndexes.end();
    };
    isBlocked = isBlockedAt(index);
    if (isBlocked) return nullptr;
    int position = 0;
    for (int at = 0; at < index; ++at)
        if (!isBlockedAt(at)) ++position;
    const Items items = GetAllEquippedItems(equipmentType);
    return position < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(position)] : nullptr;
}

void EquipmentDresser::SetSlotsCount(EquipmentType equipmentType, int count, std::vector<int> blockedIndexes) {
    Equipped().slotsCount[equipmentType] = std::max(count, 0);
    Equipped().blocked[equipmentType] = std::move(blockedIndexes);
}

void EquipmentDresser::SetBlockedSlots(EquipmentType equipmentType, std::vector<int> blockedIndexes) {
    Equipped().blocked[equipmentType] = std::move(blockedIndexes);
}

int EquipmentDresser::SlotsCount(EquipmentType equipmentType) {
    const auto count = Equipped().slotsCount.find(equipmentType);
    return count == Equipped().slotsCount.end() ? 1 : count->second;
}

void EquipmentDresser::SetEquippedClothes(Items items) { Equipped().clothes = std::move(items); }
void EquipmentDresser::SetEquippedItems(EquipmentType equipmentType, Items items) {
    Equipped().items[equipmentType] = std::move(items);
}

}  // namespace Combat
