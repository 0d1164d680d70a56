#pragma once
// A main character built by code for the set-up tests: health, healing,
// armour and a holster with its hand-weapon component, on top of the
// equipment fixture. The equipment slots are a map of type to items with
// the two events the initializers follow; the saved health is the level
// savings' record ("player_save_data"), which the test stores and reads.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "inventory/items/backpack_armor_item.hpp"
#include "level/model/player_object_saved_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/events/event.hpp"
#include "units/armor_unit_component.hpp"
#include "units/equipment/equipment_test_support.hpp"
#include "units/healable_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character_saving.hpp"
#include "units/player_character_services.hpp"

namespace Testing {

class PlayerFixture : public EquipmentFixture {
public:
    void SetUp() override {
        EquipmentFixture::SetUp();
        Units::EquipmentServices services = Units::EquipmentServices::Get();
        services.equippedItems = [this](Combat::EquipmentType type) { return slots[type]; };
        services.unEquipItem = [this](const ItemPtr& item) {
            unequipped.push_back(item != nullptr ? item->Key() : "none");
            for (auto& [type, items] : slots) std::erase(items, item);
            onUnEquipped.Raise(item);
            return true;
        };
        Units::EquipmentServices::Install(std::move(services));

        Units::PlayerCharacterServices player;
        player.subscribeOnEquipped = [this](Units::PlayerCharacterServices::ItemHandler handler) {
            return onEquipped.Subscribe(std::move(handler));
        };
        player.subscribeOnUnEquipped = [this](Units::PlayerCharacterServices::ItemHandler handler) {
            return onUnEquipped.Subscribe(std::move(handler));
        };
        player.applyPlayerUpgrades = [this](Units::BaseObject*) {
            if (onUpgrades) onUpgrades();
        };
        Units::PlayerCharacterServices::Install(std::move(player));
    }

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

    void Equip(Combat::EquipmentType type, const ItemPtr& item) {
        slots[type].push_back(item);
        onEquipped.Raise(item);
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

    std::map<Combat::EquipmentType, std::vector<ItemPtr>> slots;
    Engine::Event<const ItemPtr&> onEquipped;
    Engine::Event<const ItemPtr&> onUnEquipped;
    std::function<void()> onUpgrades;
    Units::HealthUnitComponent* health = nullptr;
    Units::HealableUnitComponent* healable = nullptr;
    Units::ArmorUnitComponent* armor = nullptr;
};

}  // namespace Testing
