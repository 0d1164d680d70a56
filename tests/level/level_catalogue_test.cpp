// The level catalogue over a small catalogue (tests/fixtures/
// content_level_catalogue): the key lookups, sub-levels, older paths and
// missing keys; the drop sets against the levels' remote records; the
// remote records' lookup; and a level loaded without the objects that name
// missing content.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "level/level.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/i_loot_overriding_data.hpp"
#include "level/model/level_remote_info.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"

namespace {

using Level::AllLevelsSettings;

// Every test here reads through the static lookups of the catalogue, so the fixture only has to
// choose which content they see and, where needed, which remote text.
class LevelCatalogueTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so nothing it does can replace the content root chosen next.
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_level_catalogue");
    }
    // Puts the text into the levels_difficulty setting, then disposes the manager. The manager
    // keeps the records it has read, so without the second step a lookup would still answer from
    // the earlier text.
    static void SetLevelsRemote(const std::string& text) {
        Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = text; });
        Level::LevelRemotesManager::Dispose();
    }
};

TEST_F(LevelCatalogueTest, KeysLookUpTheirEntries) {
    // Cleared before the first lookup, because that lookup builds the map and logs the repeated
    // key, which is counted further down.
    ClearLogs();
    EXPECT_EQ(AllLevelsSettings::GetPlayerBaseLevelKey(), "player_base");
    EXPECT_EQ(AllLevelsSettings::GetLevelPath("hospital_01", true), "levels/Hospital01");
    // The flag chooses between two kinds of name: false gives the shop's title in words, true
    // gives an identifier for the hospital. It does not silence errors as the flag of GetLevelPath
    // does; a missing key asked with false still logs.
    EXPECT_EQ(AllLevelsSettings::GetLevelName("shop_01", false), "Corner Shop");
    EXPECT_EQ(AllLevelsSettings::GetLevelName("hospital_01", true), "hospital_wing");
    EXPECT_TRUE(AllLevelsSettings::IsLevelKeyValid("shop_01_night"));
    EXPECT_FALSE(AllLevelsSettings::IsLevelKeyValid(""));
    // The repeated key: one error line when the map is built, the first
    // entry kept.
    EXPECT_EQ(CountLogsContaining("shop_01_cellar is listed twice"), 1);
    EXPECT_EQ(AllLevelsSettings::GetLevelPath("shop_01_cellar", true), "levels/Shop01Cellar");
    // The size counts distinct keys, so the repeated shop_01_cellar adds one and not two. Adding a
    // level to the fixture content changes this number.
    EXPECT_EQ(AllLevelsSettings::LevelDataByKey().size(), 5u);
    // This record is not part of the catalogue. IsNormalKey accepts its key only if it is not
    // empty and no entry has taken it: mall_01 is free, shop_01 is in use.
    Level::LevelData fresh;
    fresh.levelKey = "mall_01";
    EXPECT_TRUE(AllLevelsSettings::IsNormalKey(fresh));
    fresh.levelKey = "shop_01";
    EXPECT_FALSE(AllLevelsSettings::IsNormalKey(fresh));
    fresh.levelKey = "";
    EXPECT_FALSE(AllLevelsSettings::IsNormalKey(fresh));
}

TEST_F(LevelCatalogueTest, OlderPathsTakeTheLastMatchingEntry) {
    struct Row {
        const char* path;
        const char* key;
    };
    // The first row answers with shop_01_night, so of several entries that match a path the later
    // one wins. The two hospital rows reach the same key from an older path and from the path the
    // entry has now, and an unknown path gives an empty key.
    for (const Row& row :
         {Row{"levels/Shop01", "shop_01_night"}, Row{"Assets/Resources/Levels/Hospital", "hospital_01"},
          Row{"levels/Hospital01", "hospital_01"}, Row{"levels/None", ""}}) {
        SCOPED_TRACE(row.path);
        // Cleared for each row, so the count after the loop covers the last row alone. The unknown
        // path therefore has to stay last.
        ClearLogs();
        EXPECT_EQ(AllLevelsSettings::GetLevelKeyForFix(row.path, true), row.key);
        EXPECT_EQ(Level::LevelLink::FromOldLevelPath(row.path).levelKey, row.key);
    }
    // Both lookups of the last row fail to find the path, yet together they log a single line.
    EXPECT_EQ(CountLogsContaining("Level with path levels/None not found"), 1);
}

TEST_F(LevelCatalogueTest, SubLevelsKnowTheirParent) {
    std::string parent = "unchanged";
    EXPECT_TRUE(AllLevelsSettings::HasParentLevelKey("shop_01_cellar", parent));
    EXPECT_EQ(parent, "shop_01");
    // Reset to a marker value, so the next check can tell "left alone" from "written with an empty
    // string".
    parent = "unchanged";
    EXPECT_FALSE(AllLevelsSettings::HasParentLevelKey("shop_01", parent));
    EXPECT_EQ(parent, "unchanged");
    // A true result does not promise a usable parent: for orphan_room the call succeeds and
    // overwrites the string with an empty one. Callers have to test the string as well.
    EXPECT_TRUE(AllLevelsSettings::HasParentLevelKey("orphan_room", parent));
    EXPECT_EQ(parent, "");
    EXPECT_TRUE(AllLevelsSettings::IsSubLevel("shop_01_cellar"));
    EXPECT_FALSE(AllLevelsSettings::IsSubLevel("shop_01"));
    const Level::SubLevelData* data = AllLevelsSettings::GetSubLevelData("shop_01_cellar");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pointsToSubLevel.at("cellar_door"), true);
    std::vector<std::string> subLevels;
    EXPECT_TRUE(AllLevelsSettings::HasSubLevels("shop_01", subLevels));
    EXPECT_EQ(subLevels, std::vector<std::string>{"shop_01_cellar"});
    // The list still holds shop_01_cellar from the call before. A false result has to empty it,
    // unlike HasParentLevelKey, which leaves its output untouched when it returns false.
    EXPECT_FALSE(AllLevelsSettings::HasSubLevels("hospital_01", subLevels));
    EXPECT_TRUE(subLevels.empty());
}

TEST_F(LevelCatalogueTest, MissingKeysLogTheirLineAndGiveTheirDefault) {
    // Builds the map before the log is cleared. Otherwise the error for the repeated key would
    // fall into the counts below and make them six.
    AllLevelsSettings::LevelDataByKey();
    ClearLogs();
    std::string parent = "unchanged";
    EXPECT_EQ(AllLevelsSettings::GetLevelName("mall_01", false), "Not found");
    EXPECT_EQ(AllLevelsSettings::GetLevelPath("mall_01", true), "");
    EXPECT_TRUE(AllLevelsSettings::GetLevelItems("mall_01", true).empty());
    EXPECT_FALSE(AllLevelsSettings::IsSubLevel("mall_01"));
    EXPECT_EQ(AllLevelsSettings::GetSubLevelData("mall_01"), nullptr);
    // One line for each of the five calls above, whatever default the call returns: a text, an
    // empty list, false or a null pointer.
    EXPECT_EQ(CountLogsContaining("Level with key mall_01 not found in AllLevelsSettings"), 5);
    // These stay quiet.
    EXPECT_FALSE(AllLevelsSettings::HasParentLevelKey("mall_01", parent));
    // The same missing key as before, but with false the lookup gives its empty path without
    // logging.
    EXPECT_EQ(AllLevelsSettings::GetLevelPath("mall_01", false), "");
    EXPECT_FALSE(AllLevelsSettings::IsSubLevel(""));
    // Counts errors of every text, so it also catches a quiet call that logs something other than
    // the "not found" line.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 5);
    // Comes after the last count, so only the null result is checked here, not whether an empty
    // key logs.
    EXPECT_EQ(AllLevelsSettings::LoadLevel(""), nullptr);
}

// A level whose content names missing content loads without the objects
// that do, one error each naming the file and the entry; its own missing
// content gives no level.
TEST_F(LevelCatalogueTest, ALevelLeavesOutTheObjectsThatNameMissingContent) {
    Testing::TempDir pack;
    // Creates the folders on the way to the file first, since a file cannot be written into a
    // folder that does not exist.
    auto write = [&](const std::string& path, const std::string& text) {
        std::filesystem::create_directories((pack / path).parent_path());
        Testing::WriteFileBytes(pack / path, text);
    };
    write("settings/AllLevelsSettings.json", R"({"type": "Level.AllLevelsSettings", "fields": {"levelData": [
        {"levelKey": "broken", "levelPath": "levels/Broken"}, {"levelKey": "rootless", "levelPath": "levels/Rootless"}]}})");
    // Children 1 and 2 each name something the pack does not hold, one a template and the other a
    // material. Children 0 and 3 are sound, and the level's own component refers to child 0 by its
    // id.
    write("templates/levels/Broken.json", R"({"name": "Broken", "components": [{"type": "Level.Level",
        "fields": {"levelKey": "broken", "playerPositionTransform": {"$ref": "start"}}}], "children": [
        {"name": "Start", "id": "start"}, {"$template": "props/Gone", "name": "Prop"},
        {"name": "Wall", "components": [{"type": "Engine.MeshRenderer", "fields": {"sharedMaterials": [{"$asset": "level/Gone"}]}}]},
        {"name": "Floor"}]})");
    // Here the missing material is named by the root object itself, beside the Level component.
    // Leaving out the object at fault leaves nothing to return.
    write("templates/levels/Rootless.json", R"({"components": [{"type": "Engine.MeshRenderer",
        "fields": {"sharedMaterials": [{"$asset": "level/Gone"}]}}, {"type": "Level.Level"}]})");
    // Replaces the root set by the fixture, so the lookups below read the two entries written
    // above.
    Engine::Resources::SetContentRoot(pack.path());

    ClearLogs();
    Level::Level* level = AllLevelsSettings::LoadLevel("broken");
    ASSERT_NE(level, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < level->transform()->childCount(); ++i)
        names.push_back(level->transform()->GetChild(i)->gameObject()->name());
    // The remaining objects keep their order and close the gap: Floor was child 3 in the file and
    // is child 1 in the loaded level.
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Floor"}));
    // The reference by id still resolves although siblings were left out.
    EXPECT_EQ(level->playerPositionTransform.Get(), level->transform()->GetChild(0));
    // One error for each object left out. The paths in the messages use the positions in the file,
    // so Wall is reported as child 2 although no such child exists in the loaded level.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    EXPECT_EQ(
        CountLogsContaining("templates/levels/Broken.json: /children/1/$template: template not found: props/Gone"), 1);
    EXPECT_EQ(CountLogsContaining("templates/levels/Broken.json: /children/2/components/0/fields/sharedMaterials/0: "
                                  "settings asset not found: level/Gone"),
              1);

    ClearLogs();
    EXPECT_EQ(AllLevelsSettings::LoadLevel("rootless"), nullptr);
    // The error names the catalogue entry, counted from zero, so rootless as the second entry is
    // /levelData/1.
    EXPECT_EQ(CountLogsContaining("settings/AllLevelsSettings.json, entry /levelData/1 (level rootless): its "
                                  "levelPath \"levels/Rootless\": the level could not be loaded"),
              1);
}

// An overriding data that replaces a body's loot.
class LootOverride : public Units::IOverridingData, public Level::ILootOverridingData {
public:
    explicit LootOverride(std::vector<Inventory::ItemData> items) : items_(std::move(items)) {}
    const std::vector<Inventory::ItemData>& StoredItems() const override { return items_; }
    // Copies the whole object, so the clone holds its own item list and does not share the
    // original's.
    std::shared_ptr<Units::IOverridingData> Clone() const override { return std::make_shared<LootOverride>(*this); }

private:
    std::vector<Inventory::ItemData> items_;
};

// An overriding data without the loot interface. A preset that carries only this kind has no
// replacement loot to offer.
class OtherOverride : public Units::IOverridingData {
public:
    std::shared_ptr<Units::IOverridingData> Clone() const override { return std::make_shared<OtherOverride>(*this); }
};

// The drop sets hold item keys only, so the amount, type and remaining arguments are fillers.
Inventory::ItemData Item(const char* key) {
    return Inventory::ItemData(key, 1, Inventory::BackpackItemType::None, false, "");
}

TEST_F(LevelCatalogueTest, DropSetsFollowTheRemoteEntries) {
    // Works on the level's own entry and hands it the remote record directly. Each row gets its
    // own answer this way, while GetLevelItems keeps the first one it worked out.
    const Level::LevelData& shop = *AllLevelsSettings::LevelDataByKey().at("shop_01");
    auto looting = [](const char* id, bool active, std::vector<Inventory::ItemData> items) {
        Level::LootingObjectRemoteInfo info;
        info.id = id;
        info.isActive = active;
        info.items = std::move(items);
        return info;
    };
    auto enemy = [](const char* id, bool active, std::vector<std::shared_ptr<Units::IOverridingData>> data) {
        Level::EnemyPresetRemoteInfo info;
        info.id = id;
        info.isActive = active;
        info.overridingData = std::move(data);
        return info;
    };
    struct Row {
        const char* what;
        std::vector<Level::LootingObjectRemoteInfo> lootingInfos;
        std::vector<Level::EnemyPresetRemoteInfo> enemyInfos;
        // Separates a level without a record, passed as a null pointer, from a level whose record
        // has empty lists.
        bool hasRemote;
        std::set<std::string> withLooting;
        std::set<std::string> enemiesOnly;
    };
    // As authored, food_can comes from a looting object and bandage from an enemy preset, which is
    // why the second set lacks food_can. An active entry for shop_safe adds coin and leaves
    // food_can alone, while an inactive entry for shop_box takes food_can away and its own coin is
    // ignored. For presets, a remote entry without a loot override removes bandage instead of
    // falling back to it, and a loot override is found even when another kind stands before it in
    // the list.
    const std::vector<Row> rows = {
        {"no remote record: as authored", {}, {}, false, {"food_can", "bandage"}, {"bandage"}},
        {"an active looting entry replaces the items, even of a disabled entry",
         {looting("shop_safe", true, {Item("coin")})},
         {},
         true,
         {"food_can", "coin", "bandage"},
         {"bandage"}},
        {"an inactive looting entry drops the object",
         {looting("shop_box", false, {Item("coin")})},
         {},
         true,
         {"bandage"},
         {"bandage"}},
        {"an entry for no authored object changes nothing",
         {looting("elsewhere", true, {Item("coin")})},
         {},
         true,
         {"food_can", "bandage"},
         {"bandage"}},
        {"a preset with a loot override drops its items",
         {},
         {enemy("shop_zombie", true,
                {std::make_shared<OtherOverride>(), std::make_shared<LootOverride>(std::vector{Item("pills")})})},
         true,
         {"food_can", "pills"},
         {"pills"}},
        {"a preset without a loot override drops nothing",
         {},
         {enemy("shop_zombie", true, {std::make_shared<OtherOverride>()})},
         true,
         {"food_can"},
         {}},
        {"an inactive preset drops nothing",
         {},
         {enemy("shop_zombie", false, {std::make_shared<LootOverride>(std::vector{Item("pills")})})},
         true,
         {"food_can"},
         {}},
        {"a remote preset the level does not author is added",
         {},
         {enemy("new_zombie", true, {std::make_shared<LootOverride>(std::vector{Item("ammo")})})},
         true,
         {"food_can", "bandage", "ammo"},
         {"bandage", "ammo"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Level::LevelRemoteInfo remote;
        remote.lootingObjectsRemoteInfos = row.lootingInfos;
        remote.enemyPresetRemoteInfos = row.enemyInfos;
        const Level::LevelRemoteInfo* info = row.hasRemote ? &remote : nullptr;
        // Both flags are asked with the same record. Looting entries may change only the first
        // set, so coin never appears in the second.
        EXPECT_EQ(shop.ItemsDropChances(info, true), row.withLooting);
        EXPECT_EQ(shop.ItemsDropChances(info, false), row.enemiesOnly);
    }
}

// Each flag has its own set, whichever is asked first (one set for both
// would give the location window the enemy-only set).
class DropSetOrderTest : public LevelCatalogueTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DropSetOrderTest, BothFlagsKeepTheirOwnSet) {
    // Has to come before the first GetLevelItems call, because the sets are worked out once and
    // then kept.
    SetLevelsRemote(
        R"({"infos":[{"levelLink":{"levelKey":"shop_01"},"lootingObjectsRemoteInfos":[{"id":"shop_safe","isActive":true,"items":[{"itemKey":"coin","itemAmount":1}]}]}]})");
    // GetLevelItems gives a list, so order matters in the comparison: the keys are expected in
    // alphabetical order, with coin between the two authored items.
    const std::vector<std::string> withLooting{"bandage", "coin", "food_can"};
    const std::vector<std::string> enemiesOnly{"bandage"};
    // The parameter decides which flag is asked first, and so which set is worked out first.
    if (GetParam()) {
        EXPECT_EQ(AllLevelsSettings::GetLevelItems("shop_01", true), withLooting);
        EXPECT_EQ(AllLevelsSettings::GetLevelItems("shop_01", false), enemiesOnly);
    } else {
        EXPECT_EQ(AllLevelsSettings::GetLevelItems("shop_01", false), enemiesOnly);
        EXPECT_EQ(AllLevelsSettings::GetLevelItems("shop_01", true), withLooting);
    }
    // The sets are kept: a later remote change does not show.
    SetLevelsRemote("");
    // With the remote text gone, a new calculation would give bandage and food_can only. That coin
    // is still there shows the answer came from the kept set, which disposing the manager does not
    // clear.
    EXPECT_EQ(AllLevelsSettings::GetLevelItems("shop_01", true), withLooting);
}

// Bool() runs the test with false and with true, which covers both orders.
INSTANTIATE_TEST_SUITE_P(LootingFirstOrNot, DropSetOrderTest, ::testing::Bool());

TEST_F(LevelCatalogueTest, RemoteRecordsAreLookedUpByLevelKey) {
    struct Row {
        const char* what;
        std::string text;
        // Errors expected over both lookups of the shop and the one of the hospital together.
        int errors;
        float shopHealth;  // 0: no record for shop_01
        bool hasHospital;
    };
    // In the third row shop_01 appears with multipliers 2 and 3: the first stays, the second costs
    // one error, and the hospital record after it is still read. A bad record is thus skipped
    // alone, whereas a text that cannot be parsed gives no records at all.
    const std::vector<Row> rows = {
        {"no text", "", 0, 0.0f, false},
        {"one record", R"({"infos":[{"levelLink":{"levelKey":"shop_01"},"zombieHealthMultiplier":2}]})", 0, 2.0f,
         false},
        {"a repeated key keeps the first record",
         R"({"infos":[{"levelLink":{"levelKey":"shop_01"},"zombieHealthMultiplier":2},{"levelLink":{"levelKey":"shop_01"},"zombieHealthMultiplier":3},{"levelLink":{"levelKey":"hospital_01"}}]})",
         1, 2.0f, true},
        {"an empty key is left out",
         R"({"infos":[{"levelLink":{"levelKey":""}},{"levelLink":{"levelKey":"hospital_01"}}]})", 1, 0.0f, true},
        {"an unreadable text is no records", R"({"infos":[)", 1, 0.0f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetLevelsRemote(row.text);
        // The text is read at the first lookup, so clearing here leaves only the errors of that
        // reading to be counted.
        ClearLogs();
        const Level::LevelRemoteInfo* shop = Level::LevelRemotesManager::GetLevelRemoteInfo("shop_01");
        // A missing record is mapped to 0, which works as a marker because the rows that do have a
        // shop record use 2.
        EXPECT_EQ(shop != nullptr ? shop->zombieHealthMultiplier : 0.0f, row.shopHealth);
        EXPECT_EQ(Level::LevelRemotesManager::GetLevelRemoteInfo("hospital_01") != nullptr, row.hasHospital);
        // Later lookups read nothing again.
        Level::LevelRemotesManager::GetLevelRemoteInfo("shop_01");
        // Counted after the repeated lookup: if that one read the text again, a row with one error
        // would show two.
        EXPECT_EQ(CountLogs(Engine::LogType::Error), row.errors);
    }
}

TEST_F(LevelCatalogueTest, DisposeReadsTheRemoteTextAgain) {
    SetLevelsRemote(R"({"infos":[{"levelLink":{"levelKey":"shop_01"}}]})");
    EXPECT_NE(Level::LevelRemotesManager::GetLevelRemoteInfo("shop_01"), nullptr);
    // Changes the setting directly, since SetLevelsRemote would dispose the manager as well and
    // hide that the old record is still served.
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = ""; });
    EXPECT_NE(Level::LevelRemotesManager::GetLevelRemoteInfo("shop_01"), nullptr);
    Level::LevelRemotesManager::Dispose();
    EXPECT_EQ(Level::LevelRemotesManager::GetLevelRemoteInfo("shop_01"), nullptr);
}

}  // namespace
