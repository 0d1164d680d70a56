/*
 * Supplies the kind-specific half of the initializers: which slot types to read, which items
 * count, and how an item goes on or comes off the connected component. The base constructor finds
 * the component and subscribes to the equipment events; each constructor here then runs
 * Initialized to replay what the slots already hold. After that the events drive ItemEquipped and
 * ItemUnEquipped until Dispose. These handlers look the component up on each call, so they do
 * nothing once it is destroyed.
 */
#include "units/equipped_item_character_initializers.hpp"

#include "combat/equipment_dresser.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Units {

using Combat::EquipmentType;

// ---------------------------------------------------------------- clothes

ClothesMainCharacterInitializer::ClothesMainCharacterInitializer(MainCharacter* character, bool shouldCopying)
    : EquippedItemCharacterInitializer(character, shouldCopying) {
    // Called here and not in the base constructor, where EquipmentTypes, AsKind and ItemEquipped
    // are still pure virtual.
    Initialized();
}

const std::vector<EquipmentType>& ClothesMainCharacterInitializer::EquipmentTypes() const {
    // This order is also the order of the replay at the start: body first, accessory last.
    static const std::vector<EquipmentType> types{EquipmentType::Body, EquipmentType::Boots, EquipmentType::Hat,
                                                  EquipmentType::Legs, EquipmentType::Accessory};
    return types;
}

// The unnamed flag is ignored: clothes go on the same way at the start and on an event.
void ClothesMainCharacterInitializer::ItemEquipped(const KindPtr& item, bool) {
    if (ClothesUnitComponent* clothes = connectedComponent.Get()) clothes->TryEquipItem(item);
}

void ClothesMainCharacterInitializer::ItemUnEquipped(const KindPtr& item) {
    if (ClothesUnitComponent* clothes = connectedComponent.Get()) clothes->TryUnEquipItem(item);
}

ClothesMainCharacterInitializer::KindPtr ClothesMainCharacterInitializer::AsKind(const ItemPtr& item) const {
    // KindPtr and ItemPtr are the same pointer type here, so the item's own type decides and no
    // cast is needed.
    return item && item->BackpackItemType() == Inventory::BackpackItemType::Clothes ? item : nullptr;
}

// ---------------------------------------------------------------- armour

ArmorMainCharacterInitializer::ArmorMainCharacterInitializer(MainCharacter* character, bool shouldCopying)
    : EquippedItemCharacterInitializer(character, shouldCopying) {
    // Subscribed before Initialized, so that a change raised while the worn armour is being put on
    // is handled too.
    if (ArmorUnitComponent* armor = connectedComponent.Get())
        armorChanged_ = armor->OnArmorCountChanged().Subscribe([this](ArmorType, float) { OnArmorCountChanged(); });
    Initialized();
}

const std::vector<EquipmentType>& ArmorMainCharacterInitializer::EquipmentTypes() const {
    static const std::vector<EquipmentType> types{EquipmentType::Armor};
    return types;
}

// Ends the armour subscription, which the base does not know of, and then the base's own two.
void ArmorMainCharacterInitializer::Dispose() {
    armorChanged_.Reset();
    EquippedItemCharacterInitializer::Dispose();
}

void ArmorMainCharacterInitializer::ItemEquipped(const KindPtr& item, bool) {
    if (ArmorUnitComponent* armor = connectedComponent.Get()) armor->TryEquipItem(item);
}

void ArmorMainCharacterInitializer::ItemUnEquipped(const KindPtr& item) {
    if (ArmorUnitComponent* armor = connectedComponent.Get()) armor->TryUnEquipItem(item);
}

ArmorMainCharacterInitializer::KindPtr ArmorMainCharacterInitializer::AsKind(const ItemPtr& item) const {
    // The cast gives null for a null item as well as for one of another class, and the base skips
    // both.
    return std::dynamic_pointer_cast<Character::Inventory::BackpackArmorItem>(item);
}

// The event's type and amount are not used; the amount is read from the item in the slot. An item
// left with 0 comes off, one with 1 stays.
void ArmorMainCharacterInitializer::OnArmorCountChanged() {
    ItemPtr equipped;
    // Only the first non-null item is looked at. With none, equipped stays null, the cast below
    // gives null and nothing is taken off.
    for (const ItemPtr& item : Combat::EquipmentDresser::GetAllEquippedItems(EquipmentType::Armor))
        if (item) {
            equipped = item;
            break;
        }
    auto armorItem = std::dynamic_pointer_cast<Character::Inventory::BackpackArmorItem>(equipped);
    if (armorItem && armorItem->CurrentArmorAmount() <= 0) Combat::EquipmentDresser::UnEquipItem(equipped);
}

// ---------------------------------------------------------------- bag

BackpackMainCharacterInitializer::BackpackMainCharacterInitializer(MainCharacter* character, bool shouldCopying)
    : EquippedItemCharacterInitializer(character, shouldCopying) {
    Initialized();
}

const std::vector<EquipmentType>& BackpackMainCharacterInitializer::EquipmentTypes() const {
    static const std::vector<EquipmentType> types{EquipmentType::Backpack};
    return types;
}

void BackpackMainCharacterInitializer::ItemEquipped(const KindPtr& item, bool) {
    if (BackpackUnitComponent* bag = connectedComponent.Get()) bag->TryEquipItem(item);
}

void BackpackMainCharacterInitializer::ItemUnEquipped(const KindPtr& item) {
    if (BackpackUnitComponent* bag = connectedComponent.Get()) bag->TryUnEquipItem(item);
}

BackpackMainCharacterInitializer::KindPtr BackpackMainCharacterInitializer::AsKind(const ItemPtr& item) const {
    // The cast only tests the class. The item is passed on as the general pointer, which is what
    // the bag component takes.
    return dynamic_cast<const Character::Inventory::BackpackContainerItem*>(item.get()) != nullptr ? item : nullptr;
}

// ---------------------------------------------------------------- craft weapon

CraftWeaponMainCharacterInitializer::CraftWeaponMainCharacterInitializer(MainCharacter* character, bool isPreview,
                                                                         bool shouldCopying)
    : EquippedItemCharacterInitializer(character, shouldCopying), isPreviewCharacter(isPreview) {
    // The preview flag is already set at this point, as ItemEquipped reads it during the replay.
    Initialized();
}

const std::vector<EquipmentType>& CraftWeaponMainCharacterInitializer::EquipmentTypes() const {
    static const std::vector<EquipmentType> types{EquipmentType::Weapon};
    return types;
}

// Loads the saved holster indexes before the base replays the weapons, because ItemEquipped uses
// them up during that replay. Without a Weapon entry the list stays empty.
void CraftWeaponMainCharacterInitializer::Initialized() {
    const Combat::EquipmentSlotIndexesSavedData saved =
        Persistence::SaveManager::StorageSavings().EquipmentSlotIndexesSavedData();
    for (const Combat::EquipmentSlotIndexesByType& entry : saved.equipmentSlotIndexesByTypes)
        if (entry.equipmentType == EquipmentType::Weapon) {
            savedWeaponIndexes = entry.indexes;
            break;
        }
    EquippedItemCharacterInitializer::Initialized();
}

void CraftWeaponMainCharacterInitializer::ItemEquipped(const KindPtr& item, bool isFromInitialize) {
    WeaponHolsterComponent* holster = connectedComponent.Get();
    if (holster == nullptr) return;
    // Equip events and previews leave the saved indexes alone. EquipItemsToVisual also passes
    // true, so on a character that is not a preview it takes the path below and may use up an
    // index.
    if (!isFromInitialize || isPreviewCharacter) {
        holster->AddNewWeapon(item, isPreviewCharacter, false);
        return;
    }
    // Weapons and indexes are paired by order, and an index is removed before the attempt, so a
    // refused one is not offered to the next weapon. With indexes 2 and 0 and three weapons, the
    // first tries holster 2, the second holster 0, and the third goes to an empty holster.
    if (!savedWeaponIndexes.empty()) {
        int index = savedWeaponIndexes.front();
        savedWeaponIndexes.erase(savedWeaponIndexes.begin());
        if (holster->TryEquipWeaponToCraftedHolsterAt(item, index)) return;
    }
    holster->EquipWeaponToEmptyHolster(item);
}

void CraftWeaponMainCharacterInitializer::ItemUnEquipped(const KindPtr& item) {
    WeaponHolsterComponent* holster = connectedComponent.Get();
    if (holster == nullptr) return;
    // The two choices are independent: the item decides the switch type, the preview flag the
    // holder type.
    holster->RemoveWeaponItem(item, item->IsCrafted() ? WeaponSwitchType::Destroy : WeaponSwitchType::Drop, false,
                              isPreviewCharacter ? ChangeHolderType::AnyFilledCrafted : ChangeHolderType::CraftedFirst);
}

CraftWeaponMainCharacterInitializer::KindPtr CraftWeaponMainCharacterInitializer::AsKind(const ItemPtr& item) const {
    return item && item->BackpackItemType() == Inventory::BackpackItemType::Weapon ? item : nullptr;
}

}  // namespace Units
