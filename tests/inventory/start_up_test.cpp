// The items as start-up brings them up on the sample content: one item of
// every kind is made, written as a saved slot and read back, and a currency
// item is paid into the wallet, which finds it again when it is reopened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/global_mangers.hpp"
#include "app/item_services.hpp"
#include "combat/items/weapon_data_factory.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "core/architecture/game_extensions.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "inventory/backpack_saved_object.hpp"
#include "inventory/containers/backpack_settings.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/items/backpack_first_aid_item.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "inventory/items/i_healing_service.hpp"
#include "inventory/items/items_factory.hpp"
#include "inventory/items/non_removable_items_controller.hpp"
#include "inventory/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/remote/nuvokit_default_config.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "units/damage/healing_controller.hpp"

namespace {

using Inventory::BackpackItemType;
using Inventory::IBackpackItem;
using Inventory::ItemsFactory;

class ItemsStartUpTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The SDK holds the sample remote configuration.
        NuvoKit::NuvoKitSdk::SetGameConfig(NuvoKit::NuvoKitDefaultConfig::DefaultConfig());
        Game::InstallItemServices();
        Game::InitializeItems();
    }
};

TEST_F(ItemsStartUpTest, TheNineStoresAreRegisteredInTheirOrderAndTheRemoteRecordsAreRead) {
    const ItemsFactory::Stores stores = ItemsFactory::ItemsStores();
    std::vector<BackpackItemType> kinds;
    for (const Inventory::IItemsStore* store : stores) kinds.push_back(store->ItemType());
    EXPECT_EQ(kinds, (std::vector<BackpackItemType>{
                         BackpackItemType::CollectableItem, BackpackItemType::FirstAidKit, BackpackItemType::Weapon,
                         BackpackItemType::BackpackContainer, BackpackItemType::Armor, BackpackItemType::Clothes,
                         BackpackItemType::Currency, BackpackItemType::GachaChest, BackpackItemType::SpellBook}));
    EXPECT_EQ(Inventory::BackpackSettings::GetStacks("collectable_wood", Inventory::StorageType::Player), 20);
    EXPECT_EQ(Inventory::BackpackSettings::PocketsBackpackInfo()->maxSlotsCount, 6);
    EXPECT_NE(Combat::WeaponRemoteConfigController::PlayerFistWeaponRemoteConfig(), nullptr);
    bool keep = true;
    EXPECT_FALSE(Inventory::NonRemovableItemsController::IsNonRemovableItem("collectable_vaccine", keep));
    // The first-aid kits heal through the healing controller.
    EXPECT_EQ(Inventory::IHealingService::Instance(), &Units::HealingController::Instance());
    Units::HealingController::Instance().AddAdditionalHeal("medicine_medkit", "skill", 10);
    EXPECT_EQ(Inventory::FirstAidKitItems::GetData("medicine_medkit")
                  ->GetDescription(ItemsFactory::CreateBackPackItem("medicine_medkit", 1, "", false).get()),
              "Restores 60 health in 2 s.");
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ItemsStartUpTest, AnItemOfEveryKindIsMadeSavedAsASlotAndReadBackAsTheSameClassWithTheSameFields) {
    const char* keys[] = {"collectable_wood", "medicine_bandage",   "weapon_pistol",         "backpack_small",
                          "armor_vest",       "clothes_sunglasses", "currency_skip_tickets", "gacha_chest_equipment",
                          "spell_book_fire_1"};
    std::vector<Inventory::BackpackSavedObject> slots;
    for (const char* key : keys) {
        std::shared_ptr<IBackpackItem> item = ItemsFactory::CreateBackPackItem(key, 2, "", true);
        ASSERT_NE(item, nullptr) << key;
        slots.emplace_back(item);
    }
    Persistence::SaveManager::StorageSavings().SetBackpackItems("startup_", slots);
    std::vector<Inventory::BackpackSavedObject> loaded =
        Persistence::SaveManager::StorageSavings().GetBackpackItems("startup_");
    ASSERT_EQ(loaded.size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        loaded[i].InitializeValueFromJson();
        ASSERT_NE(loaded[i].BackpackItem(), nullptr) << keys[i];
        EXPECT_EQ(typeid(*loaded[i].BackpackItem()), typeid(*slots[i].BackpackItem())) << keys[i];
        EXPECT_EQ(loaded[i].Key(), keys[i]);
        loaded[i].PrepareJsonData();
        EXPECT_EQ(loaded[i].itemTypeName, slots[i].itemTypeName);
        EXPECT_EQ(loaded[i].itemJson, slots[i].itemJson);
    }
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ItemsStartUpTest, ACurrencyItemPaysTheWalletWhichFindsItAgainWhenTheStoreIsReopened) {
    Testing::TempDir dir;
    Engine::DevicePrefs::Open(dir / "prefs.sqlite");
    Game::GlobalMangers::Initialize();
    Engine::DI::DiContainer application;
    Game::GlobalMangers::Bind(application);
    Core::GameExtensions::SetApplicationContainer(&application);

    std::shared_ptr<IBackpackItem> bones = ItemsFactory::CreateBackPackItem("currency_bones", 12, "", false);
    ASSERT_NE(bones, nullptr);
    bones->CustomAddItemAction()("reward_window");
    EXPECT_EQ(Game::GlobalMangers::CurrencyManager()->GetModel().GetAmount(Inventory::CurrencyType::Bones), 12);

    // A new run: the store file opened again and a new wallet over the
    // currency store.
    Persistence::CustomPrefs::Save();
    Core::GameExtensions::SetApplicationContainer(nullptr);
    Engine::DevicePrefs::Close();
    Engine::DevicePrefs::Open(dir / "prefs.sqlite");
    Game::GlobalMangers::Initialize();
    EXPECT_EQ(Game::GlobalMangers::CurrencyManager()->GetModel().GetAmount(Inventory::CurrencyType::Bones), 12);
    Persistence::StorageSavings reopened;
    const Inventory::CurrenciesSaveData saved = reopened.Load();
    ASSERT_EQ(saved.currencies.size(), 1u);
    EXPECT_EQ(saved.currencies[0].currencyKey, "currency_bones");
    EXPECT_EQ(saved.currencies[0].amount, 12);
    EXPECT_TRUE(Logs().empty());
    Engine::DevicePrefs::Close();
}

}  // namespace
