/*
 * Tests the change from old level paths to level keys, and the conversion of old death records
 * that depends on it. ConvertToNew looks up the key for the record's path and rebuilds the saved
 * backpack slots from their type name and JSON. The fixture therefore selects a content folder
 * with levels and registers the item class before a test runs. A failure there logs an error and
 * leaves an empty key or drops the slot, and the rest is still converted.
 */
#include <memory>
#include <string>
#include <vector>

#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/old_player_death_info.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/record_registration.hpp"

namespace DeathTestItems {

// The Boost description lists key and amount, the two values that have to survive the trip into
// JSON and back.
class Item : public Testing::BackpackItemStub {
public:
    std::string key;
    int amount = 1;
    int Amount() const override { return amount; }
    void SetAmount(int value) override { amount = value; }
    std::string Key() const override { return key; }
    BOOST_DESCRIBE_CLASS(Item, (), (key, amount), (), ())
};

}  // namespace DeathTestItems

namespace {

using Core::OldPlayerDeathInfo;
using Level::AllLevelsSettings;

class LevelCatalogueTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_levels");
        Engine::RegisterRecord<DeathTestItems::Item, Inventory::IBackpackItem>("DeathTestItems.Item");
    }
};

TEST_F(LevelCatalogueTest, OldLevelPathsGiveTheKeyOfTheLastMatchingLevel) {
    // Two levels carry the Farm path, as the list at the end of this test shows, and the key of
    // the later one is returned.
    EXPECT_EQ(AllLevelsSettings::GetLevelKeyForFix("Assets/Resources/Levels/Farm", true), "farm_night");
    EXPECT_EQ(AllLevelsSettings::GetLevelKeyForFix("Assets/Resources/Levels/GasStation", true), "gas_station");
    // GasStationNew is not among the old paths listed below, yet it gives the same key as
    // GasStation and logs nothing.
    EXPECT_EQ(AllLevelsSettings::GetLevelKeyForFix("Assets/Resources/Levels/GasStationNew", true), "gas_station");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);

    // The second argument decides whether a failed look-up is logged; the result is an empty key
    // either way.
    EXPECT_EQ(AllLevelsSettings::GetLevelKeyForFix("Assets/Resources/Levels/Moon", false), "");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    EXPECT_EQ(AllLevelsSettings::GetLevelKeyForFix("Assets/Resources/Levels/Moon", true), "");
    EXPECT_EQ(CountLogsContaining("Level with path Assets/Resources/Levels/Moon not found in AllLevelsSettings"), 1);

    EXPECT_EQ(AllLevelsSettings::AllOldLevelPaths(),
              (std::vector<std::string>{"Assets/Resources/Levels/Farm", "Assets/Resources/Levels/GasStation",
                                        "Assets/Resources/Levels/Farm"}));
}

TEST_F(LevelCatalogueTest, AnOldDeathRecordWithoutSavedObjectsConvertsToEmptyLists) {
    OldPlayerDeathInfo old;
    old.deathLevelPath = "Assets/Resources/Levels/GasStation";
    old.position = {1, 2, 3};
    Core::PlayerDeathInfo info = old.ConvertToNew();
    EXPECT_EQ(info.deathLevelKey, "gas_station");
    EXPECT_EQ(info.position, glm::vec3(1, 2, 3));
    EXPECT_TRUE(info.backpackItems.empty());
    EXPECT_TRUE(info.equippedItemKeys.empty());
}

TEST_F(LevelCatalogueTest, AnOldDeathRecordsItemsAreRebuiltInOrder) {
    auto item = [](std::string key, int amount) {
        auto made = std::make_shared<DeathTestItems::Item>();
        made->key = std::move(key);
        made->amount = amount;
        return Inventory::BackpackSavedObject(made);
    };
    OldPlayerDeathInfo old;
    old.deathLevelPath = "Assets/Resources/Levels/Unknown";
    // savedObjects is optional and has to be created before slots are pushed; the test above
    // leaves it unset.
    old.savedObjects.emplace();
    old.savedObjects->push_back(item("res_wood", 5));
    Inventory::BackpackSavedObject stranger;
    // No class is registered under this name, so the slot cannot be rebuilt. The axe saved at
    // index 2 therefore ends up at index 1.
    stranger.itemTypeName = "Nowhere.Thing";
    stranger.itemJson = "{}";
    old.savedObjects->push_back(stranger);
    old.savedObjects->push_back(item("weapon_axe", 1));

    Core::PlayerDeathInfo info = old.ConvertToNew();
    EXPECT_EQ(info.deathLevelKey, "") << "an unknown path";
    ASSERT_EQ(info.backpackItems.size(), 2u) << "the slot of an unknown class is left out";
    EXPECT_EQ(info.backpackItems[0]->Key(), "res_wood");
    EXPECT_EQ(info.backpackItems[0]->Amount(), 5);
    EXPECT_EQ(info.backpackItems[1]->Key(), "weapon_axe");
    EXPECT_NE(info.backpackItems[0], old.savedObjects->at(0).BackpackItem()) << "rebuilt from the saved JSON";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2) << "the unknown path and the unknown class";
}

}  // namespace
