#pragma once
// A player with a hand-weapon component and a holster, built by code, and
// equipment services that make combat weapons of test items: a key
// containing "bow" makes a crafted item, "weapon_bad" makes no item. Every
// weapon item made and every equipment-slot call is counted.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/attacks/melee_attack_component.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "platform/object/game_object.hpp"
#include "units/equipment_services.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Testing {

class EquipmentFixture : public PlatformTest {
public:
    using ItemPtr = Units::EquipmentServices::ItemPtr;

    void SetUp() override {
        PlatformTest::SetUp();
        itemsMade.clear();
        unequipped.clear();
        Units::EquipmentServices services;
        services.createWeaponItem = [this](const std::string& key, const std::string& saved) -> ItemPtr {
            if (key == "weapon_bad") return nullptr;
            ++itemsMade[key];
            return MakeItem(key, saved);
        };
        services.createWeapon = [](const ItemPtr& item, Engine::Transform* parent, Units::UnitType type) {
            Combat::Weapon* weapon = MakeWeapon(item->Key(), parent);
            weapon->SetBackpackItem(item);
            weapon->Initialize(type, false, false);
            return static_cast<Units::IWeapon*>(weapon);
        };
        services.unEquipItem = [this](const ItemPtr& item) {
            unequipped.push_back(item != nullptr ? item->Key() : "none");
            return true;
        };
        Units::EquipmentServices::Install(std::move(services));
    }

    static ItemPtr MakeItem(const std::string& key, const std::string& saved = "") {
        auto item = std::make_shared<Weapons::Data::BackpackWeaponItem>(key, 1, saved);
        if (key.find("bow") != std::string::npos) item->SetCrafted();
        return item;
    }
    // A weapon object with a melee or a plain attack.
    static Combat::Weapon* MakeWeapon(const std::string& key, Engine::Transform* parent = nullptr,
                                      bool isMelee = false) {
        auto* object = Engine::GameObject::Create(key);
        if (parent != nullptr) object->transform()->SetParent(parent, false);
        auto* weapon = object->AddComponent<Combat::Weapon>();
        weapon->weaponKey = key;
        Combat::BaseAttackComponent* attack = isMelee ? object->AddComponent<Combat::MeleeAttackComponent>()
                                                      : object->AddComponent<Combat::BaseAttackComponent>();
        Combat::AttackSettingsByUnitType settings;
        settings.unitType = Units::UnitType::Player;
        settings.settings.damage = 10;
        settings.settings.fireDelay = 0.5f;
        settings.settings.damageArea.damageRadius = 1.5f;
        attack->attackSettingsByUnits.push_back(settings);
        attack->defaultAttacksCount = 20;
        weapon->attackComponent = attack;
        return weapon;
    }

    struct PlayerOptions {
        int regular = 2;
        int crafted = 1;
        bool shouldSave = true;
        bool shouldLoadOnlyCraftWeapons = false;
    };

    // What every test player has: the player type, a model, and the weapon
    // component with a fist and a hand to hold weapons in.
    void AddPlayerBasics(UnitBuilder<Units::MainCharacter>& builder) {
        builder.unit->unitType = Units::UnitType::Player;
        builder.AddModel();
        weapons = builder.Add<Units::UnitWeaponComponent>();
        auto* fistObject = Engine::GameObject::Create("Fist");
        fistObject->transform()->SetParent(builder.gameObject->transform(), false);
        fist = fistObject->AddComponent<Combat::FistWeapon>();
        fist->weaponKey = "fist";
        weapons->fistWeapon = fist;
        weapons->weaponRoot = builder.AddChild("Hand");
    }

    // beforeSpawn runs between the initialisation and the spawn (where the
    // equipment initializers fill the crafted holsters).
    Units::MainCharacter* BuildPlayer(const PlayerOptions& options, const std::function<void()>& beforeSpawn = {}) {
        UnitBuilder<Units::MainCharacter> builder("Player");
        AddPlayerBasics(builder);
        holster = builder.Add<Units::WeaponHolsterComponent>();
        holster->maxWeaponsCount = options.regular;
        holster->maxCraftWeaponsCount = options.crafted;
        holster->shouldSave = options.shouldSave;
        holster->shouldLoadOnlyCraftWeapons = options.shouldLoadOnlyCraftWeapons;
        player = builder.Finish();
        player->InitializeRuntimeComponents();
        player->Initialize(nullptr);
        if (beforeSpawn) beforeSpawn();
        player->UnitSpawned(true);
        return player;
    }

    // The weapon keys of the holsters in order, "-" for an empty one.
    std::vector<std::string> Slots() const {
        std::vector<std::string> keys;
        for (const auto& h : holster->WeaponHolders()) keys.push_back(h->IsEmpty() ? "-" : h->Weapon()->WeaponKey());
        return keys;
    }
    std::string Current() const {
        Units::BaseWeaponHolster* current = holster->CurrentWeaponHolster();
        if (current == nullptr) return "none";
        if (current == holster->FistWeaponHolster()) return "fist";
        return std::to_string(holster->IndexOf(current));
    }
    std::string InHand() const {
        Units::IWeapon* weapon = weapons->CurrentWeapon();
        return weapon != nullptr ? weapon->WeaponKey() : "none";
    }

    std::map<std::string, int> itemsMade;
    std::vector<std::string> unequipped;
    Units::MainCharacter* player = nullptr;
    Units::UnitWeaponComponent* weapons = nullptr;
    Units::WeaponHolsterComponent* holster = nullptr;
    Combat::FistWeapon* fist = nullptr;
};

}  // namespace Testing
