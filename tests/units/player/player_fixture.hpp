#pragma once
// A main character built by code for the set-up tests: health, healing,
// armour and a holster with its hand-weapon component, on top of the
// equipment fixture. The equipment slots are the equipment dresser's; the
// saved health is the level savings' record ("player_save_data"), which the
// test stores and reads.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "fixtures/backpack_items.hpp"
#include "inventory/items/backpack_armor_item.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "level/model/player_object_saved_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "units/armor_unit_component.hpp"
#include "units/equipment/equipment_test_support.hpp"
#include "units/healable_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character_saving.hpp"

namespace Testing {

class PlayerFixture : public EquipmentFixture {
public:
    // A player whose set-up an initializer runs (inactive spawn protocol
    // not run).
    Units::MainCharacter* MakePlayer(const std::string& name = "Player") {
        UnitBuilder<Units::MainCharacter> builder(name);
        AddPlayerBasics(builder);
        health = builder.Add<Units::HealthUnitComponent>();
        health->defaultHealthCount = 100;
        healable = builder.Add<Units::HealableUnitComponent>();
        armor = builder.Add<Units::ArmorUnitComponent>();
        holster = builder.Add<Units::WeaponHolsterComponent>();
        holster->maxWeaponsCount = 2;
        holster->maxCraftWeaponsCount = 2;
        holster->shouldSave = false;
        player = builder.Finish();
        return player;
    }

    // Puts the item in the equipment slots (its own type's) as the player
    // does, with the equipped event; the copy the equipment wears.
    static ItemPtr Equip(const ItemPtr& item) { return EquipThroughDresser(item); }
    // Takes it off the slots, with the unequipped event.
    static void TakeOff(const ItemPtr& item) { Combat::EquipmentDresser::UnEquipItem(item); }
    // What an earlier run left in the slots of the type: the saved
    // equipment, loaded again (no events).
    static void SetSlots(Combat::EquipmentType type, Combat::EquipmentDresser::Items items) {
        std::vector<Inventory::BackpackSavedObject> saved;
        for (const auto& item : Combat::EquipmentDresser::GetAllEquippedItems())
            if (const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item.get());
                equippable != nullptr && equippable->EquipmentType() != type)
                saved.emplace_back(item);
        for (const auto& item : items) saved.emplace_back(item);
        Persistence::SaveManager::StorageSavings().SetEquippedItemsData(saved);
        Combat::EquipmentDresser::Load();
    }

    // The main character's saved record, as a former run left it.
    static void StoreRecord(const Level::PlayerObjectSavedData& record) {
        Persistence::SaveManager::LevelSavings().SetPlayerObjectSavedData(record);
    }
    // The record the saving wrote; none while nothing is stored.
    static std::optional<Level::PlayerObjectSavedData> WrittenRecord() {
        if (!Persistence::CustomPrefs::HasKey(Persistence::LevelSavings::PLAYER_SAVE_DATA)) return std::nullopt;
        return Persistence::SaveManager::LevelSavings().PlayerObjectSavedData();
    }

    static std::shared_ptr<Character::Inventory::BackpackArmorItem> MakeArmor(float amount) {
        auto vest = std::make_shared<Character::Inventory::BackpackArmorItem>("armor_vest", 1, "");
        vest->isInitialized = true;
        vest->SetCurrentArmorAmount(amount);
        return vest;
    }

    Units::HealthUnitComponent* health = nullptr;
    Units::HealableUnitComponent* healable = nullptr;
    Units::ArmorUnitComponent* armor = nullptr;
};

}  // namespace Testing
