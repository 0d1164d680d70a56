#pragma once
// A player with a hand-weapon component and a holster, built by code, over
// a weapon item store of weapons built by code (TestWeaponItems): the
// store of the run, as the default objects list it, so the holster and the
// hand-weapon component make their items and weapons from it. A test item
// whose key contains "bow" is crafted; "weapon_bad" is no key of the store.
// Every weapon item the store makes and every item the equipment slots take
// off is counted.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/attacks/melee_attack_component.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "core/singleton/singleton_default_objects.hpp"
#include "fixtures/remote_config.hpp"
#include "inventory/model/weapon_data.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/object_remap.hpp"
#include "platform/resources/resources.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Testing {

// The content's weapon store with weapons built by code as its entries,
// one per key (with the content entry's names and icon where the content
// has the key); it counts the items it makes.
class TestWeaponItems : public Inventory::WeaponItems {
public:
    std::shared_ptr<Inventory::IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                                const std::string& additionalSavedData,
                                                                bool isToBackpack) const override {
        auto item = WeaponItems::TryCreateInstance(key, amount, additionalSavedData, isToBackpack);
        if (item != nullptr && made != nullptr) ++(*made)[key];
        return item;
    }

    std::map<std::string, int>* made = nullptr;
};

class EquipmentFixture : public PlatformTest {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

    // The keys of the weapons the store holds.
    static std::vector<std::string> WeaponKeys() {
        return {
            "axe",           "gun", "club", "bow", "bow2", "weapon_bat", "weapon_bow", "weapon_axe", "weapon_crossbow",
            "weapon_longbow"};
    }

    void SetUp() override {
        PlatformTest::SetUp();
        // The equipment's weapon slots: two, as the content's remote default.
        ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
            config.weapons_slots_remote_info = R"({"regularWeaponsCount":2,"craftWeaponsCount":2})";
        });
        itemsMade.clear();
        unequipped.clear();
        weaponStore = std::make_unique<TestWeaponItems>();
        const auto* content = Engine::Resources::Load<Inventory::WeaponItems>("WeaponItems");
        if (content != nullptr) {
            weaponStore->defaultWeaponInfo = content->defaultWeaponInfo;
            weaponStore->weaponCollisionCheckLayerMask = content->weaponCollisionCheckLayerMask;
            weaponStore->weaponCommonDatasByUnits = content->weaponCommonDatasByUnits;
            weaponStore->defaultEnemyLayerMask = content->defaultEnemyLayerMask;
        }
        // Listed before the weapons below are made, which read the store.
        auto& listed = FyrnCommon::Singleton::SingletonDefaultObjects::Instance()->settingsAssets;
        listed.insert(listed.begin(), Engine::Ref<Engine::SettingsAsset>(weaponStore.get()));
        for (const std::string& key : WeaponKeys()) {
            Combat::Weapon* live = MakeWeapon(key);
            Engine::ObjectRemap remap;
            weaponTemplates.push_back(Engine::detail::CloneDetached(*live->gameObject(), remap));
            Engine::DestroyImmediate(live->gameObject());
            Inventory::WeaponData data;
            data.weaponName = key;
            if (content != nullptr)
                if (auto it = content->WeaponsDataDictionary().find(key); it != content->WeaponsDataDictionary().end())
                    data = *it->second;
            data.weaponTemplate = weaponTemplates.back()->GetComponent<Combat::Weapon>();
            weaponStore->weaponsData.push_back(data);
        }
        weaponStore->made = &itemsMade;
        takenOff = Combat::EquipmentDresser::OnUnEquipped().Subscribe(
            [this](const ItemPtr& item) { unequipped.push_back(item != nullptr ? item->Key() : "none"); });
    }
    void TearDown() override {
        takenOff.Reset();
        PlatformTest::TearDown();
        weaponStore.reset();
        weaponTemplates.clear();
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
    std::unique_ptr<TestWeaponItems> weaponStore;
    std::vector<std::unique_ptr<Engine::GameObject>> weaponTemplates;
    Engine::Subscription takenOff;
    Units::MainCharacter* player = nullptr;
    Units::UnitWeaponComponent* weapons = nullptr;
    Units::WeaponHolsterComponent* holster = nullptr;
    Combat::FistWeapon* fist = nullptr;
};

}  // namespace Testing
