// The lost backpack at death: what the player carried and wore is split
// between the pockets (the keep-after-death items) and the death record,
// nothing more and nothing less; the level where the player died places it
// again, and taking everything back gives the first totals. A second death
// destroys the first lost backpack's items.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/equipment_dresser.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "inventory/items/non_removable_items_controller.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/records/unique_keys_holder.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "player_storage_fixture.hpp"
#include "progression/markers_manager.hpp"

namespace {

using Character::Inventory::BackpackContainerItem;
using Combat::EquipmentDresser;
using Inventory::StorageType;
using Totals = std::map<std::string, int>;

class LostBackpackTest : public Testing::PlayerStorageTest {
protected:
    void SetUp() override {
        PlayerStorageTest::SetUp();
        SetNonRemovableItems({{"armor_vest", true}});
        Inventory::NonRemovableItemsController::Initialize();
        EquipmentDresser::Initialize();
        subscription_ = Storage::OnLoseLootSpawned().Subscribe(
            [this](LevelObjects::LootingObject* spawned) { spawned_.push_back(spawned); });
    }
    void TearDown() override {
        subscription_ = {};
        PlayerStorageTest::TearDown();
    }

    // Pockets "wood:8 kit vest book", a worn bag "wood:7 scrap:2": one key in
    // both summing past its stack limit of 10, a kept item (the vest) and the
    // worn bag itself.
    void Carry() {
        FillStorages("wood:8 kit vest book");
        const ItemPtr bag = Item("bag");
        ItemPtr previous;
        Combat::EquipmentType type = Combat::EquipmentType::None;
        ASSERT_TRUE(
            EquipmentDresser::TryEquipItem(bag, previous, type, Persistence::ItemSourceType::Backpack, false, false));
        ASSERT_EQ(Storage::GetBackpacks().size(), 2u);
        Fill(*Storage::GetBackpacks()[1], "wood:7 scrap:2");
    }

    static void Add(Totals& totals, const Items& items) {
        for (const ItemPtr& item : items)
            if (item) totals[NameOf(item->Key())] += item->Amount();
    }
    // What the player carries and wears.
    static Totals Carried() {
        Totals totals;
        for (const auto& backpack : Storage::GetBackpacks()) Add(totals, backpack->StackedBackpackItemsNonCached());
        Add(totals, EquipmentDresser::GetAllEquippedItems());
        return totals;
    }
    static Totals Recorded() {
        Totals totals;
        Add(totals, Persistence::SaveManager::LevelSavings().PlayerDeathInfo().backpackItems);
        return totals;
    }
    static bool IsGeneratedKey(const std::string& key) {
        for (const auto& [prefix, keys] : Persistence::UniqueKeysHolder::Keys())
            if (keys.contains(key)) return true;
        return false;
    }
    static Totals Sum(Totals a, const Totals& b) {
        for (const auto& [key, amount] : b) a[key] += amount;
        return a;
    }

    static constexpr const char* kSampleLevel = "sample_loot_level";

    // The sample level of the content, in the scene and initialised.
    Level::Level& CreateSampleLevel() {
        Engine::GameObject* root = Engine::Instantiate(Engine::Resources::LoadTemplate("levels/SampleLootLevel"));
        auto* level = root->GetComponent<Level::Level>();
        level->Initialize();
        return *level;
    }

    // A level object of that key in the scene, initialised.
    Level::Level& CreateLevel(const std::string& key) {
        Engine::GameObject* root = Engine::GameObject::Create("level " + key);
        auto* level = root->AddComponent<Level::Level>();
        level->levelKey = key;
        level->Initialize();
        return *level;
    }

    std::vector<LevelObjects::LootingObject*> spawned_;

private:
    Engine::Subscription subscription_;
};

TEST_F(LostBackpackTest, EveryPieceCarriedIsInThePocketsOrInTheDeathRecordAndTheLevelGivesThemAllBack) {
    Testing::TempDir dir;
    Engine::DevicePrefs::Open(dir / "prefs.sqlite");
    Carry();
    const Totals before = Carried();
    ASSERT_EQ(before, (Totals{{"wood", 15}, {"kit", 1}, {"vest", 1}, {"book", 1}, {"scrap", 2}, {"bag", 1}}));

    TakeEvents();
    Storage::LoseBackpack(kSampleLevel, {1.0f, 2.0f, 3.0f});

    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "vest:1") << "the kept item is back in the pockets";
    EXPECT_TRUE(EquipmentDresser::GetAllEquippedItems().empty());
    EXPECT_EQ(Sum(Carried(), Recorded()), before);
    const Core::PlayerDeathInfo record = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    EXPECT_EQ(record.deathLevelKey, kSampleLevel);
    EXPECT_EQ(record.position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(record.equippedItemKeys, std::vector<std::string>{"backpack_small"});
    for (const std::string& event : TakeEvents())
        EXPECT_EQ(event, "count") << "a death raises no item event (the bag taken off disconnects its container)";
    // The whole amount of every key is reported lost, the kept vest too.
    std::vector<std::string> lost;
    for (const std::string& line : ResourceAnalytics())
        if (line.find("lose_backpack") != std::string::npos) lost.push_back(line.substr(0, line.find(" total=")));
    EXPECT_EQ(lost.size(), 5u) << "every key the containers held";

    // The store is reopened, and the level where the player died is created.
    Persistence::CustomPrefs::Save();
    Engine::DevicePrefs::Close();
    Engine::DevicePrefs::Open(dir / "prefs.sqlite");
    Storage::Initialize();
    EquipmentDresser::Initialize();
    CreateLevel("level_b");
    EXPECT_TRUE(spawned_.empty()) << "another level places nothing";
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey, kSampleLevel)
        << "and the record stays";
    Level::Level& sample = CreateSampleLevel();
    ASSERT_EQ(spawned_.size(), 1u);
    auto* lostBackpack = dynamic_cast<LevelObjects::LostBackPackLootingObject*>(spawned_[0]);
    ASSERT_NE(lostBackpack, nullptr);
    EXPECT_EQ(lostBackpack->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(lostBackpack->EquippedCloth(Combat::EquipmentType::Backpack), nullptr)
        << "the worn bag has no look of its own: shown without a model";
    EXPECT_EQ(CountLogsContaining("VisualEquipmentInfo is null for equipment type Backpack"), 1);
    EXPECT_TRUE(Progression::MarkersManager::IsRegistered("lost_backpack"));
    EXPECT_EQ(lostBackpack->transform()->parent(), sample.transform());
    const auto* controller = sample.GetComponentInChildren<Level::LevelObjectsController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->FindLevelLootingObject("lost_backpack"), lostBackpack);
    EXPECT_NE(controller->GetLootObject("sample_supply_chest"), nullptr);

    // Taking everything back: into the base storage, then the totals again.
    SetStorageSizes(8, 5);
    Storage::Initialize();
    for (const ItemPtr& item : lostBackpack->GetItems()) {
        if (!item) continue;
        const ItemPtr taken = item->Clone();
        ASSERT_TRUE(Storage::TryAddItem(taken, StorageType::BaseStorage, "lose_backpack"));
        lostBackpack->RemoveItem(item, -1, "lose_backpack", false);
    }
    EXPECT_TRUE(lostBackpack->IsEmpty());
    EXPECT_TRUE(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey.empty())
        << "an emptied lost backpack is gone";
    EXPECT_FALSE(Progression::MarkersManager::IsRegistered("lost_backpack"));
    Totals back = Carried();
    Add(back, Storage::StorageBackpack()->StackedBackpackItemsNonCached());
    EXPECT_EQ(back, before);
    Engine::DevicePrefs::Close();
}

TEST_F(LostBackpackTest, AKeptItemThePocketsCannotTakeGoesIntoTheDeathRecord) {
    SetNonRemovableItems({{"collectable_wood", true}});
    Inventory::NonRemovableItemsController::Initialize();
    Carry();
    const Totals before = Carried();

    Storage::LoseBackpack("level_a", {});

    // 15 wood at a limit of 10 need two slots; the pockets have four.
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:10 wood:5");
    EXPECT_EQ(Sum(Carried(), Recorded()), before);
}

TEST_F(LostBackpackTest, ASecondDeathDestroysTheFirstLostBackpacksItems) {
    Carry();
    Storage::LoseBackpack("level_a", {});
    const Core::PlayerDeathInfo first = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    std::string bagKey;
    for (const ItemPtr& item : first.backpackItems)
        if (auto bag = std::dynamic_pointer_cast<BackpackContainerItem>(item)) bagKey = bag->backpackSaveKey;
    ASSERT_FALSE(bagKey.empty());
    ASSERT_TRUE(IsGeneratedKey(bagKey));

    FillStorages("scrap:3");
    Storage::LoseBackpack("level_b", {});

    EXPECT_FALSE(IsGeneratedKey(bagKey)) << "the first bag freed its container key";
    const Core::PlayerDeathInfo second = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    EXPECT_EQ(second.deathLevelKey, "level_b");
    EXPECT_EQ(Describe(second.backpackItems), "scrap:3");
}

TEST_F(LostBackpackTest, DyingWithNothingLeavesNoLostBackpackAndRemovesThePreviousOne) {
    FillStorages("wood:2");
    Storage::LoseBackpack("level_a", {});
    ASSERT_FALSE(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey.empty());

    Storage::LoseBackpack("level_a", {});

    EXPECT_TRUE(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey.empty());
    CreateLevel("level_a");
    EXPECT_TRUE(spawned_.empty());
}

TEST_F(LostBackpackTest, AnItemOfAnUnknownClassCostsOnlyThatItemWithOneErrorLine) {
    FillStorages("wood:2 kit scrap:1");
    Storage::LoseBackpack("level_a", {});
    nlohmann::json record =
        nlohmann::json::parse(Persistence::CustomPrefs::GetString(Persistence::LevelSavings::PLAYER_DEATH_INFO));
    ASSERT_EQ(record["backpackItems"].size(), 3u);
    record["backpackItems"][1]["type"] = "Inventory.NoSuchItem";
    Persistence::CustomPrefs::SetString(Persistence::LevelSavings::PLAYER_DEATH_INFO, record.dump());

    const Core::PlayerDeathInfo read = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();

    EXPECT_EQ(Describe(read.backpackItems), "wood:2 scrap:1");
    EXPECT_EQ(read.deathLevelKey, "level_a");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

// A death run in a child process that is killed at points through it: the
// store it leaves holds what the player had before the death, or the
// pockets and the record after it, never a mix. The bag taken off is the
// middle of the death: the containers are empty and the record not written.
TEST_F(LostBackpackTest, AKillThroughADeathLeavesTheStoreAsBeforeTheDeathOrAsAfterIt) {
    enum class KillAt { BagTakenOff, DeathDone, AfterFlush };
    struct Case {
        const char* name;
        KillAt at;
        bool died;
    };
    for (const Case& c : {Case{"while the bag is taken off", KillAt::BagTakenOff, false},
                          Case{"after the death, before a flush", KillAt::DeathDone, false},
                          Case{"after the flush", KillAt::AfterFlush, true}}) {
        SCOPED_TRACE(c.name);
        Testing::TempDir dir;
        const std::filesystem::path file = dir / "prefs.sqlite";
        Engine::DevicePrefs::Open(file);
        Storage::Initialize();
        EquipmentDresser::Initialize();
        Carry();
        const Totals before = Carried();
        Storage::Save();
        EquipmentDresser::Save();
        Engine::DevicePrefs::Close();

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Engine::DevicePrefs::Open(file);
            Engine::Subscription kill;
            if (c.at == KillAt::BagTakenOff)
                kill = Storage::OnBackpacksCountChanged().Subscribe([] { std::raise(SIGKILL); });
            Storage::LoseBackpack("level_a", {});
            if (c.at == KillAt::DeathDone) std::raise(SIGKILL);
            Engine::DevicePrefs::Save();
            std::raise(SIGKILL);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        Engine::DevicePrefs::Open(file);
        Storage::Initialize();
        EquipmentDresser::Initialize();
        if (c.died) {
            EXPECT_EQ(Describe(*Storage::PocketBackpack()), "vest:1");
            EXPECT_TRUE(EquipmentDresser::GetAllEquippedItems().empty());
            EXPECT_EQ(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey, "level_a");
            EXPECT_EQ(Sum(Carried(), Recorded()), before);
        } else {
            EXPECT_EQ(Carried(), before);
            EXPECT_TRUE(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey.empty());
        }
        Engine::DevicePrefs::Close();
    }
}

// A death record whose position is not finite or lies outside the world
// places the lost backpack at the level's start point, with one error line.
TEST_F(LostBackpackTest, ALostBackpackSavedOutsideTheLevelIsPlacedAtTheStartPoint) {
    const float nan = std::nanf("");
    for (const glm::vec3& saved : {glm::vec3(nan, 0, 0), glm::vec3(0, 1e30f, 0), glm::vec3(0, -5001, 0)}) {
        SCOPED_TRACE(saved.y);
        TearDown();
        SetUp();
        spawned_.clear();
        FillStorages("wood:2");
        Storage::LoseBackpack(kSampleLevel, saved);
        ClearLogs();
        Level::Level& level = CreateSampleLevel();
        ASSERT_EQ(spawned_.size(), 1u);
        EXPECT_EQ(spawned_[0]->transform()->position(), level.StartPosition());
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        EXPECT_EQ(CountLogsContaining("the saved position of the lost backpack"), 1);
    }
}

// A death record of many items, read whole and read item by item (one item
// of a class this build does not know): the start places every other item.
// The record is read once, so the start takes time in proportion to it
// (when every item cost a copy and a serialisation of the whole record,
// 16,000 items took 100 s; now about 0.3 s in the sanitizer build).
TEST_F(LostBackpackTest, AStartWithSixteenThousandLostItemsPlacesEveryReadableOne) {
    constexpr int kItems = 16000;
    for (const bool withUnknownItem : {false, true}) {
        SCOPED_TRACE(withUnknownItem ? "one unknown item" : "every item readable");
        Core::PlayerDeathInfo record;
        record.deathLevelKey = kSampleLevel;
        for (int i = 0; i < kItems; ++i) record.backpackItems.push_back(Item(i % 2 == 0 ? "pistol" : "wood:1"));
        record.equippedItemKeys.assign(kItems, "weapon_pistol");
        Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(record);
        if (withUnknownItem) {
            nlohmann::json text = nlohmann::json::parse(
                Persistence::CustomPrefs::GetString(Persistence::LevelSavings::PLAYER_DEATH_INFO));
            text["backpackItems"][0]["type"] = "Inventory.NoSuchItem";
            Persistence::CustomPrefs::SetString(Persistence::LevelSavings::PLAYER_DEATH_INFO, text.dump());
        }
        spawned_.clear();
        ClearLogs();

        Level::Level& level = CreateSampleLevel();
        ASSERT_EQ(spawned_.size(), 1u);
        Totals placed;
        Add(placed, spawned_[0]->GetItems());
        EXPECT_EQ(placed, (Totals{{"pistol", kItems / 2 - (withUnknownItem ? 1 : 0)}, {"wood", kItems / 2}}));
        EXPECT_EQ(CountLogs(Engine::LogType::Error), withUnknownItem ? 1 : 0);
        Engine::DestroyImmediate(level.gameObject());
    }
}

}  // namespace
