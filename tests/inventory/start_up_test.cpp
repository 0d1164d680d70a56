// The items as start-up brings them up on the sample content: one item of
// every kind is made, written as a saved slot and read back; a currency
// item is paid into the wallet, which finds it again when it is reopened;
// and the player's pockets, worn bag, base storage and VIP storage, filled
// with every kind, are found again slot by slot after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "app/installers/global_mangers.hpp"
#include "app/item_services.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/weapon_data_factory.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "core/architecture/game_extensions.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/items/backpack_first_aid_item.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "inventory/items/non_removable_items_controller.hpp"
#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/model/nuvokit_default_config.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "units/healing_controller.hpp"

namespace {

using Inventory::BackpackItemType;
using Inventory::IBackpackItem;
using Inventory::ItemsFactory;

// Brings the item stores up on the default remote configuration before each test, then follows
// items out to their saved form and back. The tests that need a store file open one in a temporary
// directory themselves, after the fixture's set-up, and close it at the end. The restart test
// renders the player's whole state to text through PlayerPlaces, once before and once after the
// second start, so one string comparison covers slots, totals and worn equipment. The controllers
// used here are static and keep their state between calls, so the order of open, initialize, save
// and close matters in each test.
class ItemsStartUpTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The SDK holds the sample remote configuration.
        NuvoKit::NuvoKitSdk::SetGameConfig(NuvoKit::NuvoKitDefaultConfig::DefaultConfig());
        // Comes after the configuration is set, because bringing the items up reads the remote
        // records from it. The restart test repeats these two steps in the same order.
        Game::InitializeItems();
    }
};

TEST_F(ItemsStartUpTest, TheNineStoresAreRegisteredInTheirOrderAndTheRemoteRecordsAreRead) {
    const ItemsFactory::Stores stores = ItemsFactory::ItemsStores();
    std::vector<BackpackItemType> kinds;
    // The kinds are collected in registration order and compared as a vector, so a store that is
    // present but registered in another position fails too.
    for (const Inventory::IItemsStore* store : stores) kinds.push_back(store->ItemType());
    EXPECT_EQ(kinds, (std::vector<BackpackItemType>{
                         BackpackItemType::CollectableItem, BackpackItemType::FirstAidKit, BackpackItemType::Weapon,
                         BackpackItemType::BackpackContainer, BackpackItemType::Armor, BackpackItemType::Clothes,
                         BackpackItemType::Currency, BackpackItemType::GachaChest, BackpackItemType::SpellBook}));
    // The restart test leans on this stack size: at 20 to a slot, the 200 pieces of wood it adds
    // would need ten slots.
    EXPECT_EQ(Inventory::BackpackSettings::GetStacks("collectable_wood", Inventory::StorageType::Player), 20);
    EXPECT_EQ(Inventory::BackpackSettings::PocketsBackpackInfo()->maxSlotsCount, 6);
    EXPECT_NE(Combat::WeaponRemoteConfigController::GetPlayerFistWeaponRemoteConfig(), nullptr);
    bool keep = true;
    EXPECT_FALSE(Inventory::NonRemovableItemsController::IsNonRemovableItem("collectable_vaccine", keep));
    // The first-aid kits heal through the healing controller.
    Units::HealingController::Instance().AddAdditionalHeal("medicine_medkit", "skill", 10);
    // The description is asked for after the bonus of 10 has been registered, so the 60 is the
    // figure with that bonus in place.
    EXPECT_EQ(Inventory::FirstAidKitItems::GetData("medicine_medkit")
                  ->GetDescription(ItemsFactory::CreateBackPackItem("medicine_medkit", 1, "", false).get()),
              "Restores 60 health in 2 s.");
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ItemsStartUpTest, AnItemOfEveryKindIsMadeSavedAsASlotAndReadBackAsTheSameClassWithTheSameFields) {
    // One key for each of the nine kinds the first test lists, though in another order. Nothing
    // ties the two lists together, so a new kind needs its key added here by hand.
    const char* keys[] = {"collectable_wood", "medicine_bandage",   "weapon_pistol",         "backpack_small",
                          "armor_vest",       "clothes_sunglasses", "currency_skip_tickets", "gacha_chest_equipment",
                          "spell_book_fire_1"};
    std::vector<Inventory::BackpackSavedObject> slots;
    for (const char* key : keys) {
        std::shared_ptr<IBackpackItem> item = ItemsFactory::CreateBackPackItem(key, 2, "", true);
        // Stops at the first key the factory cannot make, so that no slot is built around a null
        // item.
        ASSERT_NE(item, nullptr) << key;
        slots.emplace_back(item);
    }
    Persistence::SaveManager::StorageSavings().SetBackpackItems("startup_", slots);
    std::vector<Inventory::BackpackSavedObject> loaded =
        Persistence::SaveManager::StorageSavings().GetBackpackItems("startup_");
    // An ASSERT rather than an EXPECT, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(loaded.size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A loaded slot holds a type name and JSON text; this call builds the item from them, so
        // it has to come before the first use of BackpackItem().
        loaded[i].InitializeValueFromJson();
        ASSERT_NE(loaded[i].BackpackItem(), nullptr) << keys[i];
        // typeid of the dereferenced pointers compares the classes of the objects themselves, not
        // the interface they are held by. An item read back as a base class with the same key
        // would be caught here.
        EXPECT_EQ(typeid(*loaded[i].BackpackItem()), typeid(*slots[i].BackpackItem())) << keys[i];
        EXPECT_EQ(loaded[i].Key(), keys[i]);
        // Writes the rebuilt item into text again, so the two comparisons below cover the full
        // trip from text to item to text. Without this call they would only compare the stored
        // strings with themselves.
        loaded[i].PrepareJsonData();
        EXPECT_EQ(loaded[i].itemTypeName, slots[i].itemTypeName);
        EXPECT_EQ(loaded[i].itemJson, slots[i].itemJson);
    }
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ItemsStartUpTest, ACurrencyItemPaysTheWalletWhichFindsItAgainWhenTheStoreIsReopened) {
    // Declared first, so it is destroyed last, after everything else that is local to this test.
    Testing::TempDir dir;
    Engine::DevicePrefs::Open(dir / "prefs.sqlite");
    Game::GlobalMangers::Initialize();
    Engine::DI::DiContainer application;
    Game::GlobalMangers::Bind(application);
    // The container is handed over by address and lives on this test's stack, so the pointer is
    // set back to nullptr before the second run and well before the container goes away.
    Core::GameExtensions::SetApplicationContainer(&application);

    std::shared_ptr<IBackpackItem> bones = ItemsFactory::CreateBackPackItem("currency_bones", 12, "", false);
    ASSERT_NE(bones, nullptr);
    // The first pair of parentheses fetches the action and the second runs it. Making the item
    // alone does not pay the wallet; running the action does.
    bones->CustomAddItemAction()("reward_window");
    EXPECT_EQ(Game::GlobalMangers::CurrencyManager()->GetModel().GetAmount(Inventory::CurrencyType::Bones), 12);

    // A new run: the store file opened again and a new wallet over the
    // currency store.
    Persistence::CustomPrefs::Save();
    Core::GameExtensions::SetApplicationContainer(nullptr);
    Engine::DevicePrefs::Close();
    Engine::DevicePrefs::Open(dir / "prefs.sqlite");
    Game::GlobalMangers::Initialize();
    // An amount of 0 would mean the payment never reached the file, and 24 that loading paid it a
    // second time.
    EXPECT_EQ(Game::GlobalMangers::CurrencyManager()->GetModel().GetAmount(Inventory::CurrencyType::Bones), 12);
    // A separate reader looks at the stored record itself, without the wallet in between. Exactly
    // one entry is expected: the currency that was paid in.
    Persistence::StorageSavings reopened;
    const Inventory::CurrenciesSaveData saved = reopened.Load();
    ASSERT_EQ(saved.currencies.size(), 1u);
    EXPECT_EQ(saved.currencies[0].currencyKey, "currency_bones");
    EXPECT_EQ(saved.currencies[0].amount, 12);
    EXPECT_TRUE(Logs().empty());
    Engine::DevicePrefs::Close();
}

// Every slot of the player's places in its saved form, then the totals of
// each key per place.
std::string PlayerPlaces() {
    using Inventory::PlayerStorageController;
    using Inventory::StorageType;
    std::string text;
    // A sorted set lists each key once and in a fixed order, so the totals do not depend on which
    // slot an item was met in first.
    std::set<std::string> keys;
    for (const auto& backpack : PlayerStorageController::AllStorages()) {
        text += backpack->Key() + " (" + std::to_string(backpack->MaxSlotsCount()) + "):\n";
        for (const std::shared_ptr<IBackpackItem>& item : backpack->StackedBackpackItemsNonCached()) {
            if (!item) {
                // An empty slot keeps a line of its own, so a gap changes the text even when every
                // total stays equal.
                text += "  empty\n";
                continue;
            }
            const Inventory::BackpackSavedObject slot(item);
            text += "  " + slot.itemTypeName + " " + slot.itemJson + "\n";
            keys.insert(item->Key());
        }
    }
    // The three numbers after a key are the player's own amount, the base storage's and the VIP
    // storage's. An item that moved between places shows up here even if the overall sum is
    // unchanged.
    for (const std::string& key : keys)
        text += key + ": " + std::to_string(PlayerStorageController::GetAmount(key, StorageType::Player)) + " " +
                std::to_string(PlayerStorageController::GetAmount(key, StorageType::BaseStorage)) + " " +
                std::to_string(PlayerStorageController::GetAmount(key, StorageType::VipStorage)) + "\n";
    // Worn equipment is read from the dresser, which saves it separately from the storages listed
    // above.
    for (const Inventory::BackpackSavedObject& slot : Combat::EquipmentDresser::GetSaveData())
        text += "equipped " + slot.itemTypeName + " " + slot.itemJson + "\n";
    return text;
}

TEST_F(ItemsStartUpTest, EverySlotAndEveryTotalOfThePlayersPlacesIsFoundAgainAfterARestart) {
    using Inventory::PlayerStorageController;
    using Inventory::StorageType;
    Testing::TempDir dir;
    // Used for both runs, so that the second one opens the same file and initializes the storages
    // and then the dresser exactly as the first did.
    auto startUp = [&] {
        Engine::DevicePrefs::Open(dir / "prefs.sqlite");
        PlayerStorageController::Initialize();
        Combat::EquipmentDresser::Initialize();
    };
    startUp();
    auto make = [](const char* key, int amount) { return ItemsFactory::CreateBackPackItem(key, amount, "", false); };

    // A worn bag, then every kind into the pockets and the bag.
    std::shared_ptr<IBackpackItem> previous;
    Combat::EquipmentType type = Combat::EquipmentType::None;
    // Wearing the bag adds its container to the pockets, which is why two backpacks are expected
    // right after. It is put on before the filling starts, so its slots are there to be filled.
    ASSERT_TRUE(Combat::EquipmentDresser::TryEquipItem(make("backpack_small", 1), previous, type,
                                                       Persistence::ItemSourceType::Backpack, false, false));
    ASSERT_EQ(PlayerStorageController::GetBackpacks().size(), 2u);
    // Eight kinds: currency is left out, since the wallet test above covers it.
    const char* kinds[] = {"collectable_wood", "medicine_bandage",   "weapon_pistol",         "backpack_small",
                           "armor_vest",       "clothes_sunglasses", "gacha_chest_equipment", "spell_book_fire_1"};
    for (const char* key : kinds)
        ASSERT_TRUE(PlayerStorageController::TryAddItem(make(key, 1), StorageType::Player)) << key;
    int notAdded = 0;
    // Asks for more wood than can fit, on purpose. The call still answers true because part of the
    // stack went in, and notAdded carries the rest; a rest above zero together with no free slot
    // shows that every slot is taken.
    ASSERT_TRUE(PlayerStorageController::TryAddItem(make("collectable_wood", 200), notAdded, StorageType::Player));
    ASSERT_GT(notAdded, 0);
    ASSERT_EQ(PlayerStorageController::FreeSlotsCount(), 0) << "the pockets and the bag are full";
    for (const char* key : kinds) {
        ASSERT_TRUE(PlayerStorageController::TryAddItem(make(key, 3), StorageType::BaseStorage)) << key;
        ASSERT_TRUE(PlayerStorageController::TryAddItem(make(key, 1), StorageType::VipStorage)) << key;
    }
    ASSERT_TRUE(PlayerStorageController::TryAddItem(make("collectable_wood", 70), StorageType::VipStorage));
    // An empty slot inside the base storage closes up on load.
    PlayerStorageController::TryRemoveItem(PlayerStorageController::StorageBackpack()->AllSaveItems()[0].BackpackItem(),
                                           -1, false, StorageType::BaseStorage, true);
    const std::string before = PlayerPlaces();
    // The first and the last position of the line agree only while it does not occur twice; a
    // second gap would move the last one.
    EXPECT_EQ(before.find("  empty\n"), before.rfind("  empty\n")) << "one empty slot";

    // The general player save, then the process ends and starts again.
    PlayerStorageController::Save();
    // Both controllers hand over their state before the preferences are saved, and the file is
    // closed last. Anything written later would be missing from the file the second run opens.
    Combat::EquipmentDresser::Save();
    Persistence::CustomPrefs::Save();
    Engine::DevicePrefs::Close();
    Engine::Platform::Reset();
    // The fixture's set-up does not run again in the middle of a test, so after the reset the
    // types, the content root and a scene are put in place by hand. The configuration and the
    // items follow, as in SetUp.
    Game::RegisterAllTypes();
    Engine::Resources::SetContentRoot(Testing::ContentDir());
    Engine::SceneManager::CreateScene("Test");
    NuvoKit::NuvoKitSdk::SetGameConfig(NuvoKit::NuvoKitDefaultConfig::DefaultConfig());
    Game::InitializeItems();
    startUp();

    std::string expected = before;
    // Only the line of the gap is taken out. An empty slot holds no pieces, so the totals have to
    // match unchanged. If the line were not there, find would give npos and erase would throw
    // std::out_of_range.
    expected.erase(expected.find("  empty\n"), std::string("  empty\n").size());
    EXPECT_EQ(PlayerPlaces(), expected);
    EXPECT_EQ(PlayerStorageController::GetBackpacks().size(), 2u) << "the worn bag's container is connected again";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    Engine::DevicePrefs::Close();
}

}  // namespace
