#pragma once
// The equipped-item initializers of a main character: each keeps one of the
// character's equipment components in step with the player's equipment
// slots (the equipment dresser's equipped and unequipped events and its
// equipped items).
//
//   ClothesMainCharacterInitializer      ClothesUnitComponent   clothes items    Body Boots Hat Legs Accessory
//   ArmorMainCharacterInitializer        ArmorUnitComponent     armour items     Armor
//   BackpackMainCharacterInitializer     BackpackUnitComponent  bag items        Backpack
//   CraftWeaponMainCharacterInitializer  WeaponHolsterComponent weapon items     Weapon
//
// Each finds its component on the character when it is made; only when
// the character mirrors the player (shouldCopyingPlayableCharacter) and the
// component exists does it follow the equipment's events: an equipped item
// of its kind goes to ItemEquipped(item, false), an unequipped one to
// ItemUnEquipped; items of other kinds are ignored. Initialized (run at the
// end of the kind's construction) puts on, when mirroring, every item the
// slots hold under each of its types, in order, as ItemEquipped(item, true).
// EquipItemsToVisual shows an item of its kind on the character whatever
// the mirroring (a preview dressed in arbitrary items).
//
// Armour: whenever the armour amount changes and the equipped armour's own
// amount is 0 or less, the armour comes off the slots (used-up armour).
//
// Craft weapon: at the playable character's start (from initialisation,
// not a preview), each weapon takes the next saved crafted-holster index
// ("equipment_slot_indexes_saved_data" of Weapon) and goes to the crafted
// holster there; without an index left, or when that holster refuses it,
// into an empty holster. Otherwise the holster adds it (made current only
// for a preview). Taking off destroys a crafted weapon and drops any other.
//
// Dispose (also run by the destructor) stops every event; a second call
// does nothing. The components are held by reference: a destroyed one
// reads as none.
#include <memory>
#include <vector>

#include "combat/equipment_dresser.hpp"
#include "combat/model/vocabulary/equipment_type.hpp"
#include "inventory/items/backpack_armor_item.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/armor_unit_component.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/equipment_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/weapon_holster_component.hpp"

namespace Units {

class IEquippableItemCharacterInitializer {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

    virtual ~IEquippableItemCharacterInitializer() = default;
    virtual const std::vector<Combat::EquipmentType>& EquipmentTypes() const = 0;
    virtual void EquipItemsToVisual(const ItemPtr& item) = 0;
    virtual void Dispose() = 0;
};

// T: the unit component; T2: the item class it takes.
template <class T, class T2>
class EquippedItemCharacterInitializer : public IEquippableItemCharacterInitializer {
public:
    using ItemPtr = IEquippableItemCharacterInitializer::ItemPtr;
    using KindPtr = std::shared_ptr<T2>;

    ~EquippedItemCharacterInitializer() override { Dispose(); }
    EquippedItemCharacterInitializer(const EquippedItemCharacterInitializer&) = delete;
    EquippedItemCharacterInitializer& operator=(const EquippedItemCharacterInitializer&) = delete;

    void EquipItemsToVisual(const ItemPtr& item) override {
        if (KindPtr kind = AsKind(item); kind && connectedComponent) ItemEquipped(kind, true);
    }
    void Dispose() override {
        equipped_.Reset();
        unEquipped_.Reset();
    }

    T* ConnectedComponent() const { return connectedComponent.Get(); }
    bool ShouldCopyingPlayableCharacter() const { return shouldCopyingPlayableCharacter; }

protected:
    EquippedItemCharacterInitializer(MainCharacter* character, bool shouldCopying)
        : mainCharacter(character), shouldCopyingPlayableCharacter(shouldCopying) {
        connectedComponent = character != nullptr ? character->template GetUnitComponent<T>() : nullptr;
        if (!shouldCopyingPlayableCharacter || !connectedComponent) return;
        equipped_ = Combat::EquipmentDresser::OnEquipped().Subscribe([this](const ItemPtr& item) {
            if (KindPtr kind = AsKind(item)) ItemEquipped(kind, false);
        });
        unEquipped_ = Combat::EquipmentDresser::OnUnEquipped().Subscribe([this](const ItemPtr& item) {
            if (KindPtr kind = AsKind(item)) ItemUnEquipped(kind);
        });
    }

    // Run at the end of the kind's construction.
    virtual void Initialized() {
        if (!shouldCopyingPlayableCharacter) return;
        for (Combat::EquipmentType type : EquipmentTypes())
            for (const ItemPtr& item : Combat::EquipmentDresser::GetAllEquippedItems(type))
                if (KindPtr kind = AsKind(item); kind && connectedComponent) ItemEquipped(kind, true);
    }
    virtual void ItemEquipped(const KindPtr& item, bool isFromInitialize) = 0;
    virtual void ItemUnEquipped(const KindPtr& item) = 0;
    // The item as the kind's class, or none.
    virtual KindPtr AsKind(const ItemPtr& item) const = 0;

    Engine::Ref<MainCharacter> mainCharacter;
    Engine::Ref<T> connectedComponent;
    bool shouldCopyingPlayableCharacter = true;

private:
    Engine::Subscription equipped_;
    Engine::Subscription unEquipped_;
};

class ClothesMainCharacterInitializer
    : public EquippedItemCharacterInitializer<ClothesUnitComponent, Inventory::IBackpackItem> {
public:
    ClothesMainCharacterInitializer(MainCharacter* character, bool shouldCopying);
    const std::vector<Combat::EquipmentType>& EquipmentTypes() const override;

protected:
    void ItemEquipped(const KindPtr& item, bool isFromInitialize) override;
    void ItemUnEquipped(const KindPtr& item) override;
    KindPtr AsKind(const ItemPtr& item) const override;
};

class ArmorMainCharacterInitializer
    : public EquippedItemCharacterInitializer<ArmorUnitComponent, Character::Inventory::BackpackArmorItem> {
public:
    ArmorMainCharacterInitializer(MainCharacter* character, bool shouldCopying);
    const std::vector<Combat::EquipmentType>& EquipmentTypes() const override;
    void Dispose() override;

protected:
    void ItemEquipped(const KindPtr& item, bool isFromInitialize) override;
    void ItemUnEquipped(const KindPtr& item) override;
    KindPtr AsKind(const ItemPtr& item) const override;

private:
    void OnArmorCountChanged();

    Engine::Subscription armorChanged_;
};

class BackpackMainCharacterInitializer
    : public EquippedItemCharacterInitializer<BackpackUnitComponent, Inventory::IBackpackItem> {
public:
    BackpackMainCharacterInitializer(MainCharacter* character, bool shouldCopying);
    const std::vector<Combat::EquipmentType>& EquipmentTypes() const override;

protected:
    void ItemEquipped(const KindPtr& item, bool isFromInitialize) override;
    void ItemUnEquipped(const KindPtr& item) override;
    KindPtr AsKind(const ItemPtr& item) const override;
};

class CraftWeaponMainCharacterInitializer
    : public EquippedItemCharacterInitializer<WeaponHolsterComponent, Inventory::IBackpackItem> {
public:
    CraftWeaponMainCharacterInitializer(MainCharacter* character, bool isPreviewCharacter, bool shouldCopying);
    const std::vector<Combat::EquipmentType>& EquipmentTypes() const override;
    // The crafted-holster indexes still to be used at the start.
    const std::vector<int>& SavedWeaponIndexes() const { return savedWeaponIndexes; }

protected:
    void Initialized() override;
    void ItemEquipped(const KindPtr& item, bool isFromInitialize) override;
    void ItemUnEquipped(const KindPtr& item) override;
    KindPtr AsKind(const ItemPtr& item) const override;

private:
    bool isPreviewCharacter = false;
    std::vector<int> savedWeaponIndexes;
};

}  // namespace Units
