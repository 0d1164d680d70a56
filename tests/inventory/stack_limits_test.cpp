// The backpack settings: the stack-limit lookup of the remote record
// "stacks_remote_info", the storage capacities and the asset's records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "inventory/items/backpack_container_items.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "items_fixture.hpp"
#include "platform/resources/resources.hpp"

namespace {

using Inventory::BackpackSettings;
using Inventory::StorageType;

class StackLimitsTest : public Testing::ItemsTest {};

TEST_F(StackLimitsTest, APerKeyLimitThenTheKindsTableOfTheStorageThenOne) {
    // Kind keys by number and by member name; a per-key limit of 0 falls
    // through; a kind limit below 1 reads as 1.
    SetStacksRemoteInfo(R"({
        "itemTypeToStackInfo": {"1": {"stackCount": 20}, "FirstAidKit": {"stackCount": 5}, "Currency": {"stackCount": 0},
                                "GachaChest": {"stackCount": -3}},
        "itemTypeToVipStackInfo": {"CollectableItem": {"stackCount": 50}},
        "itemToSlotInfo": [{"key": "collectable_vaccine", "info": {"stackCount": 1}},
                           {"key": "collectable_scrap", "info": {"stackCount": 0}},
                           {"key": "collectable_vaccine", "info": {"stackCount": 9}},
                           {"key": "ghost_key", "info": {"stackCount": 4}}]})");
    struct Case {
        const char* key;
        StorageType storage;
        int limit;
    } cases[] = {
        {"collectable_wood", StorageType::Player, 20},
        {"collectable_wood", StorageType::BaseStorage, 20},
        {"collectable_wood", StorageType::VipStorage, 50},
        {"collectable_wood", static_cast<StorageType>(6), 50},  // a mask with the VIP bit
        {"collectable_vaccine", StorageType::Player, 1},        // the first per-key entry
        {"collectable_vaccine", StorageType::VipStorage, 1},
        {"collectable_scrap", StorageType::Player, 20},  // a per-key 0 falls through
        {"medicine_bandage", StorageType::Player, 5},
        {"medicine_bandage", StorageType::VipStorage, 1},   // missing from the VIP table
        {"armor_vest", StorageType::Player, 1},             // missing from the kind table
        {"currency_bones", StorageType::Player, 1},         // 0 reads as 1
        {"gacha_chest_resources", StorageType::Player, 1},  // -3 reads as 1
        {"ghost_key", StorageType::Player, 4},              // no store: only its per-key entry
        {"nobody_knows", StorageType::Player, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackpackSettings::GetStacks(c.key, c.storage), c.limit)
            << c.key << " in " << static_cast<int>(c.storage);
    // One error line per kind and storage type whose limit is below 1.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    BackpackSettings::GetStacks("currency_bones", StorageType::Player);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    BackpackSettings::GetStacks("currency_bones", StorageType::BaseStorage);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 3);
    EXPECT_EQ(CountLogsContaining("Currency in the storage BaseStorage"), 1);
}

TEST_F(StackLimitsTest, TheRecordIsReadOncePerRun) {
    SetStacksRemoteInfo(
        R"({"pocketsBackpackInfo": {"maxSlotsCount": 6}, "itemTypeToStackInfo": {"1": {"stackCount": 20}}})");
    ASSERT_TRUE(BackpackSettings::PocketsBackpackInfo().has_value());
    EXPECT_EQ(BackpackSettings::PocketsBackpackInfo()->maxSlotsCount, 6);
    const auto first = BackpackSettings::StacksRemoteInfo();
    SetStacksRemoteInfo(R"({"itemTypeToStackInfo": {"1": {"stackCount": 3}}})");
    EXPECT_EQ(BackpackSettings::StacksRemoteInfo(), first);
    EXPECT_EQ(BackpackSettings::GetStacks("collectable_wood", StorageType::Player), 20);
}

TEST_F(StackLimitsTest, WithoutARemoteRecordEveryItemHoldsOnePieceAndThePocketsHaveNoSize) {
    EXPECT_FALSE(BackpackSettings::PocketsBackpackInfo().has_value());
    EXPECT_EQ(BackpackSettings::GetStacks("collectable_wood", StorageType::Player), 1);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(StackLimitsTest, TheSampleRemoteDefaultsCarryKindLimitsAPerKeyLimitAndABagSize) {
    const auto root = nlohmann::json::parse(*Engine::Resources::ReadText("remote/defaults.json"));
    SetStacksRemoteInfo(root.at("stacks_remote_info").dump());
    EXPECT_EQ(BackpackSettings::GetStacks("collectable_wood", StorageType::Player), 20);
    EXPECT_EQ(BackpackSettings::GetStacks("collectable_wood", StorageType::VipStorage), 50);
    EXPECT_EQ(BackpackSettings::GetStacks("collectable_vaccine", StorageType::Player), 1);
    EXPECT_EQ(BackpackSettings::GetStacks("medicine_medkit", StorageType::Player), 5);
    EXPECT_EQ(Inventory::BackpackContainerItems::GetBackpackInfo("backpack_big")->maxSlotsCount, 10);
    EXPECT_EQ(BackpackSettings::PocketsBackpackInfo()->maxSlotsCount, 6);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(StackLimitsTest, TheStorageCapacitiesAreReadOnEveryRequestAndTheAssetHandsOutCopies) {
    SetStorageSizes(30, 20);
    EXPECT_EQ(BackpackSettings::PlayerHomeStorageInfo().maxSlotsCount, 30);
    EXPECT_EQ(BackpackSettings::PlayerVipStorageInfo().maxSlotsCount, 20);
    SetStorageSizes(40, 20);
    EXPECT_EQ(BackpackSettings::PlayerHomeStorageInfo().maxSlotsCount, 40);
    // A VIP record without vipStorage, in a new run: AbTestController keeps
    // the VIP record it read for the process.
    TearDown();
    SetUp();
    SetStorageSizes(40, std::nullopt);
    EXPECT_EQ(BackpackSettings::PlayerVipStorageInfo().maxSlotsCount, 0);
    EXPECT_FALSE(BackpackSettings::PlayerVipStorageInfo().isInfinityIncrementSlots);

    // The sample asset; changing a copy leaves the asset as it is.
    UI::SlideSlotSettings slide = BackpackSettings::SlideSlotSettings();
    EXPECT_EQ(slide.startSlideSoundKey, "pickup");
    EXPECT_EQ(slide.stopSlideHapticType, Engine::HapticPresetType::SoftImpact);
    slide.startSlideSoundKey = "changed";
    EXPECT_EQ(BackpackSettings::SlideSlotSettings().startSlideSoundKey, "pickup");
    EXPECT_TRUE(BackpackSettings::BackpackUiSettings().overridenSlotTemplates.empty());
    EXPECT_TRUE(Logs().empty());
}

}  // namespace
