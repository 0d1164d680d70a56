// The random refill of a level played once: when a level is refilled (the
// played-once and save tests, a sub-level by its parent), the weighted
// passes over seeded draws, the open-count items and their probability
// lookup, the items a level can hold, and the three faults a fill must not
// have: a merged stack reduced, a second fill starting from a spent pool, a
// container reported twice.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/test_sdk.hpp"
#include "level/level.hpp"
#include "level/model/level_save_data.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level/model/sub_level_save_data.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/random_level_loot_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/random.hpp"
#include "player_storage_fixture.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace {

using LevelObjects::LevelLootRandomInfo;
using LevelObjects::LevelLootRemoteInfo;
using LevelObjects::LevelRandomLootObjectInfo;
using LevelObjects::LootingObject;
using LevelObjects::MinMaxInt;
using LevelObjects::RandomLevelLootController;
using LevelObjects::RandomLevelLootList;
using LevelObjects::RandomPerLootObject;
using WorldMap::LocationType;

// A container is addressed by a level key and an object key together. The object key has to equal
// the saveKey the fixture gives a crate, or the link reaches none of them.
Level::LevelLootObjectLink Link(const std::string& levelKey, const std::string& key) {
    Level::LevelLootObjectLink link;
    link.levelLink.levelKey = levelKey;
    link.objectKey = key;
    return link;
}

// Gives each test the level shop_01 with three crates of 2 wood each. A test describes an entry
// with ShopEntry, Group and Pooled, hands it to Use, which builds the controller, and then either
// reads the computed contents through Items or runs the real fill on the level. Use has to come
// first, because the controller is null until then.
class RandomLevelLootTest : public Testing::PlayerStorageTest {
protected:
    void SetUp() override {
        PlayerStorageTest::SetUp();
        // A fixed seed makes the draws repeat from run to run; a test that wants other draws seeds
        // again itself.
        Engine::Random::InitState(7);
        root = Engine::GameObject::Create("Level");
        level = root->AddComponent<Level::Level>();
        level->levelKey = "shop_01";
        Engine::GameObject* controllers = Engine::GameObject::Create("LevelControllers");
        controllers->transform()->SetParent(root->transform(), false);
        objects = controllers->AddComponent<Level::LevelObjectsController>();
        level->levelControllers.emplace_back(objects);
        // The same key serves as object name, saveKey and map key, so a test can look up the crate
        // it linked under one string.
        for (const char* key : {"crate_1", "crate_2", "crate_3"}) {
            Engine::GameObject* object = Engine::GameObject::Create(key);
            object->transform()->SetParent(root->transform(), false);
            auto* crate = object->AddComponent<LootingObject>();
            crate->saveKey = key;
            // Eight slots are more than the groups here ask for, so the tests meet the group's
            // slot range as the limit and not the size of the chest.
            crate->maxChestSlots = 8;
            crate->storedItems = {Entry("wood", 2)};
            objects->preSpawnedLootingObjects.emplace_back(crate);
            crates[key] = crate;
        }
    }
    // The controller goes before the level whose containers it worked on. The location data is
    // static and outlives the fixture object, so it is disposed here; otherwise the locations of
    // one test would still be there in the next.
    void TearDown() override {
        controller.reset();
        if (root != nullptr) Engine::DestroyImmediate(root);
        WorldMap::LevelLocationsDataHandler::Dispose();
        PlayerStorageTest::TearDown();
    }

    // Searches the dumped JSON text of each event, so the name may stand in any argument and also
    // matches as part of a longer string. An event counts once however often the name occurs in
    // it.
    static int CountEvents(const std::string& name) {
        int count = 0;
        for (const nlohmann::json& args : Testing::TrackedEvents())
            if (args.dump().find(name) != std::string::npos) ++count;
        return count;
    }
    static Inventory::ItemData Entry(const std::string& name, int amount) {
        return Inventory::ItemData(KeyOf(name), amount, Inventory::BackpackItemType::None, false, "");
    }
    // The amount is the total the pool has to spread over the containers, while perDraw limits
    // what goes into one of them. The rewrite flag makes perDraw apply in place of the list's
    // default range of (1, 2), with which 8 wood would not fit into three crates.
    static LevelLootRandomInfo Pooled(const std::string& name, int amount, MinMaxInt perDraw, int weight = 1) {
        LevelLootRandomInfo entry;
        entry.itemData = Entry(name, amount);
        entry.weight = weight;
        entry.shouldRewriteMinMaxAmount = true;
        entry.minMaxItemAmountToAdd = perDraw;
        return entry;
    }
    // The links all point into shop_01. As with the amounts, the flag is what makes the slots
    // given here replace the default range that Use sets.
    static LevelRandomLootObjectInfo Group(const std::vector<std::string>& keys, std::vector<LevelLootRandomInfo> pool,
                                           MinMaxInt slots = MinMaxInt(1, 4)) {
        LevelRandomLootObjectInfo group;
        for (const std::string& key : keys) group.levelLootObjectLinks.push_back(Link("shop_01", key));
        group.rewriteLevelLootRandomInfos = std::move(pool);
        group.shouldRewriteMinMaxItems = true;
        group.minMaxSlots = slots;
        return group;
    }
    // Building the controller also checks the list: entries it cannot use are dropped and logged
    // at this point, not at the first fill. The defaults differ from the ranges of Group and of
    // most pools, so a range that was not taken over shows in the results. Calling Use again
    // replaces the controller.
    void Use(RandomLevelLootList list) {
        list.defaultMinMaxSlots = MinMaxInt(1, 3);
        list.defaultMinMaxItemAmountToAdd = MinMaxInt(1, 2);
        controller = std::make_unique<RandomLevelLootController>(std::make_shared<RandomLevelLootList>(std::move(list)),
                                                                 nullptr);
    }
    static RandomLevelLootList ListWith(LevelLootRemoteInfo entry) {
        RandomLevelLootList list;
        list.levelLootRemoteInfos.push_back(std::move(entry));
        return list;
    }
    // An entry without groups is enough for the tests that only ask whether a level is to be
    // refilled.
    static LevelLootRemoteInfo ShopEntry() {
        LevelLootRemoteInfo entry;
        entry.levelLink.levelKey = "shop_01";
        return entry;
    }
    // Goes straight to the computation, without the played-once and save tests of a real fill. It
    // reads the first entry, so the list given to Use must not be empty. The call is not a pure
    // query: containers with open-count items raise their reset event during it.
    RandomLevelLootController::FillResult Items(std::vector<LootingObject*>* containers = nullptr) const {
        std::vector<LootingObject*> listed;
        RandomLevelLootController::FillResult result = controller->GetItemsToLootingObjects(
            *objects, controller->RemoteInfo()->levelLootRemoteInfos.front(), listed, true, -1);
        if (containers != nullptr) *containers = listed;
        return result;
    }
    // Sums over the containers and their stacks, and gives 0 for an item that was not placed, so
    // it shows whether a pool was spread completely.
    static int Total(const RandomLevelLootController::FillResult& result, const std::string& name) {
        int total = 0;
        for (const auto& each : result)
            for (const Inventory::ItemData& item : each.items)
                if (item.itemKey == KeyOf(name)) total += item.itemAmount;
        return total;
    }

    // The controllers and crates are children of this object, so destroying it removes them too;
    // the pointers below only borrow them.
    Engine::GameObject* root = nullptr;
    Level::Level* level = nullptr;
    Level::LevelObjectsController* objects = nullptr;
    std::map<std::string, LootingObject*> crates;
    std::unique_ptr<RandomLevelLootController> controller;
};

// ---- when to fill

struct ShouldFillRow {
    const char* name;
    bool playedOnce;
    // The tested level's record: none, one without looting records, one with.
    enum class Record { None, Plain, WithLooting } record;
    // When set, the question is about shop_01_cellar with shop_01 as its parent, and the record
    // above belongs to the cellar.
    bool asSubLevel;
    // Decides whether looting records in the save can prevent the refill; without it the same
    // record is ignored.
    bool checkSave;
    bool expected;
};

// The rows come down to one rule: the level was played once, and either the save is not tested or
// its record holds no looting objects. For a sub-level the play is looked up at the parent, and
// the record is its own, nested in the parent's.
TEST_F(RandomLevelLootTest, ALevelIsRefilledWhenPlayedOnceAndStartedAfresh) {
    const ShouldFillRow rows[] = {
        {"never played", false, ShouldFillRow::Record::None, false, true, false},
        {"fresh after a play", true, ShouldFillRow::Record::None, false, true, true},
        {"a record without looting", true, ShouldFillRow::Record::Plain, false, true, true},
        {"resumed from its save", true, ShouldFillRow::Record::WithLooting, false, true, false},
        {"resumed, save not tested", true, ShouldFillRow::Record::WithLooting, false, false, true},
        {"a fresh sub-level", true, ShouldFillRow::Record::None, true, true, true},
        {"a resumed sub-level", true, ShouldFillRow::Record::WithLooting, true, true, false},
        {"a sub-level of an unplayed parent", false, ShouldFillRow::Record::None, true, true, false},
    };
    for (const ShouldFillRow& row : rows) {
        SCOPED_TRACE(row.name);
        WorldMap::LevelLocationsInfo shop;
        shop.locationType = LocationType::Shop;
        Level::LevelInfo info;
        info.levelLink.levelKey = "shop_01";
        shop.levelsInfos.levels.push_back(info);
        WorldMap::LevelLocationsDataHandler::Initialize({shop});
        WorldMap::LocationSaveInfo saved;
        saved.currentLevelKey = "shop_01";
        // Only the parent's key is ever listed here, so the sub-level rows that expect a refill
        // can get their answer only through the parent.
        if (row.playedOnce) saved.playedOnceLevels = {"shop_01"};
        Persistence::SaveManager::LevelSavings().SetLocationSaveInfo(LocationType::Shop, saved);

        std::shared_ptr<Level::LevelSaveData> data;
        if (row.record != ShouldFillRow::Record::None) {
            // A record alone does not mean the level was resumed; the looting object added below
            // makes that difference.
            data = std::make_shared<Level::LevelSaveData>();
            if (row.record == ShouldFillRow::Record::WithLooting) {
                auto crate = std::make_shared<Level::LootingObjectSavedData>();
                crate->key = "crate_1";
                data->savedObjectsDataWithKeys.push_back({Level::SavedObjectType::LootingObject, {crate}});
            }
        }
        // For a sub-level the tested record moves one level down. The parent's record exists even
        // in the fresh sub-level row, where it simply has no entry for the cellar.
        std::shared_ptr<Level::LevelSaveData> parentRecord = data;
        if (row.asSubLevel) {
            parentRecord = std::make_shared<Level::LevelSaveData>();
            if (data) {
                Level::SubLevelSaveData sub;
                sub.levelKey = "shop_01_cellar";
                sub.saveData = data;
                parentRecord->subLevelSaveDatas.push_back(sub);
            }
        }
        // Written in every row, even as null, so that no row reads the record left by the one
        // before it.
        Persistence::SaveManager::LevelSavings().SetLevelSaveData("shop_01", parentRecord);

        // The cellar needs an entry under its own key, as a level without one is not refilled even
        // if its parent has one.
        LevelLootRemoteInfo cellar = ShopEntry();
        cellar.levelLink.levelKey = "shop_01_cellar";
        RandomLevelLootList list = ListWith(ShopEntry());
        list.levelLootRemoteInfos.push_back(cellar);
        Use(list);
        // The second key names the parent; an empty one means the level stands for itself.
        const bool answer = row.asSubLevel
                                ? controller->ShouldFillLevelWithRandomItems("shop_01_cellar", "shop_01", row.checkSave)
                                : controller->ShouldFillLevelWithRandomItems("shop_01", "", row.checkSave);
        EXPECT_EQ(answer, row.expected);
    }
}

TEST_F(RandomLevelLootTest, ALevelWithoutAnEntryIsNeverRefilled) {
    // An empty list is a valid configuration, and both queries have to cope with finding no match.
    Use(RandomLevelLootList{});
    EXPECT_FALSE(controller->ShouldFillLevelWithRandomItems("shop_01", "", false));
    EXPECT_TRUE(controller->GetAllRandomItemsOnLevel("shop_01").empty());
}

// ---- the passes

TEST_F(RandomLevelLootTest, SeededPassesSpreadThePoolWithinTheSlotAndAmountRanges) {
    // The exact spread differs from seed to seed, so the checks state only what must hold for each
    // of them. The trace names the seed, with which a failing spread can be repeated.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        LevelLootRemoteInfo entry = ShopEntry();
        // The 8 wood need at least three stacks, 3 + 3 + 2, so each of the three crates has to
        // take some. The passes must go on until the pool is empty, not stop after one draw per
        // crate.
        entry.levelRandomLootObjectInfos.push_back(Group(
            {"crate_1", "crate_2", "crate_3"}, {Pooled("wood", 8, MinMaxInt(1, 3)), Pooled("scrap", 6, MinMaxInt(1, 3)),
                                                Pooled("kit", 4, MinMaxInt(1, 3))}));
        Use(ListWith(entry));
        const RandomLevelLootController::FillResult result = Items();
        // A key has one stack per container, of 3 at most: 9 places for each.
        EXPECT_EQ(Total(result, "wood"), 8);
        EXPECT_EQ(Total(result, "scrap"), 6);
        EXPECT_EQ(Total(result, "kit"), 4);
        for (const auto& each : result) {
            EXPECT_LE(each.items.size(), 4u) << "never more stacks than the slot range's maximum";
            // Several draws of one key merge into one stack, and the limit holds for the merged
            // stack: after a draw of 2, another 2 may add only 1.
            for (const Inventory::ItemData& item : each.items) EXPECT_LE(item.itemAmount, 3) << item.itemKey;
        }
    }
}

// Both rows rely on the upper end of a range not being drawn, so that (0, 1) can give only 0. The
// passes then never make progress and must end by themselves, with one message for the whole fill.
TEST_F(RandomLevelLootTest, NothingThatFitsLogsItemsCantBeSettedAndKeepsWhatWasPlaced) {
    struct Row {
        const char* name;
        MinMaxInt slots;
        MinMaxInt perDraw;
    } rows[] = {{"no slot", MinMaxInt(0, 1), MinMaxInt(1, 3)}, {"amounts of 0", MinMaxInt(1, 4), MinMaxInt(0, 1)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LevelLootRemoteInfo entry = ShopEntry();
        entry.levelRandomLootObjectInfos.push_back(Group({"crate_1"}, {Pooled("wood", 5, row.perDraw)}, row.slots));
        Use(ListWith(entry));
        // Cleared after Use and once per row, so the count covers the messages of this one
        // computation.
        ClearLogs();
        EXPECT_TRUE(Items().empty());
        EXPECT_EQ(CountLogsContaining("Items cant be setted"), 1);
    }
}

TEST_F(RandomLevelLootTest, AnAdditionalGroupAddsOnTopAndNeverReducesAStack) {
    // crate_1 already holds 9 wood, above the amount range's maximum of 3.
    crates["crate_1"]->SetItemsToBackpack({Entry("wood", 9)}, false);
    LevelLootRemoteInfo entry = ShopEntry();
    // An additional group starts from what the container holds, so its 4 wood meet the existing
    // stack of 9. Clamping the merged stack to the range would cut it down; the stack must stay as
    // it is, and the 4 wood find no place.
    entry.additionalLevelRandomLootObjectInfos.push_back(Group({"crate_1"}, {Pooled("wood", 4, MinMaxInt(1, 4))}));
    Use(ListWith(entry));
    ClearLogs();
    const RandomLevelLootController::FillResult result = Items();
    // The container is reported with its contents although nothing was added. The assertion stops
    // the test here, since indexing an empty result would be undefined.
    ASSERT_EQ(result.size(), 1u);
    ASSERT_EQ(result[0].items.size(), 1u);
    EXPECT_EQ(result[0].items[0].itemAmount, 9) << "the stack is neither reduced nor raised past the cap";
    EXPECT_EQ(CountLogsContaining("Items cant be setted"), 1) << "the pool's wood stays where it was";
}

TEST_F(RandomLevelLootTest, AMainGroupReplacesTheContentsOfTheContainersItFills) {
    LevelLootRemoteInfo entry = ShopEntry();
    // The range (2, 3) can draw only 2, so a single draw empties the pool.
    entry.levelRandomLootObjectInfos.push_back(Group({"crate_1"}, {Pooled("scrap", 2, MinMaxInt(2, 3))}));
    Use(ListWith(entry));
    const RandomLevelLootController::FillResult result = Items();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].lootingObject, crates["crate_1"]);
    // A main group starts from an empty container, so one stack is expected; with the 2 wood from
    // the setup kept there would be two.
    ASSERT_EQ(result[0].items.size(), 1u);
    EXPECT_EQ(result[0].items[0].itemKey, KeyOf("scrap")) << "the template's wood is not kept";
}

// ---- the fill itself

class RandomLevelLootFillTest : public RandomLevelLootTest {
protected:
    // Needed before a real fill, which leaves a level alone that was not played. Played levels are
    // saved per location type, so the level is first listed under Shop and then marked in that
    // location's save.
    void PlayShopOnce() {
        WorldMap::LevelLocationsInfo shop;
        shop.locationType = LocationType::Shop;
        Level::LevelInfo info;
        info.levelLink.levelKey = "shop_01";
        shop.levelsInfos.levels.push_back(info);
        WorldMap::LevelLocationsDataHandler::Initialize({shop});
        WorldMap::LocationSaveInfo saved;
        saved.playedOnceLevels = {"shop_01"};
        Persistence::SaveManager::LevelSavings().SetLocationSaveInfo(LocationType::Shop, saved);
    }
};

TEST_F(RandomLevelLootFillTest, EveryFillStartsFromTheConfiguredPool) {
    PlayShopOnce();
    LevelLootRemoteInfo entry = ShopEntry();
    // Two crates with stacks of 3 at most hold exactly the 6 scrap, so each fill has to end with 3
    // in both.
    entry.levelRandomLootObjectInfos.push_back(Group({"crate_1", "crate_2"}, {Pooled("scrap", 6, MinMaxInt(1, 3))}));
    Use(ListWith(entry));
    // Sums over the three crates, including the one outside the group. The amount starts at 0 for
    // each crate, so one without scrap adds nothing.
    auto held = [this] {
        int total = 0;
        for (const auto& [key, crate] : crates) {
            int amount = 0;
            crate->Backpack().Contain(KeyOf("scrap"), amount);
            total += amount;
        }
        return total;
    };
    controller->TryFillRandomLoot(level, false);
    EXPECT_EQ(held(), 6);
    // If the first fill had used up the configured pool, there would be nothing left to spread
    // now, and the total would not come to 6.
    controller->TryFillRandomLoot(level, true);
    EXPECT_EQ(held(), 6) << "the second fill of the scene spreads the whole pool again";
}

TEST_F(RandomLevelLootFillTest, AContainerInTwoGroupsAndAsAnOpenCountContainerIsReportedOnce) {
    PlayShopOnce();
    LevelLootRemoteInfo entry = ShopEntry();
    // crate_1 is reached in three ways: by this main group, by the additional group and by the
    // open-count record below.
    entry.levelRandomLootObjectInfos.push_back(Group({"crate_1"}, {Pooled("scrap", 2, MinMaxInt(2, 3))}));
    entry.additionalLevelRandomLootObjectInfos.push_back(Group({"crate_1"}, {Pooled("wood", 1, MinMaxInt(1, 2))}));
    RandomPerLootObject perObject;
    perObject.lootObjectLink = Link("shop_01", "crate_1");
    // With 1 both as default and in the table, the kit is handed out whichever of the two applies,
    // so the third way does not depend on a draw.
    perObject.defaultAddProbability = 1;
    perObject.probabilityByOpenCounts = {{1, 1.0f}};
    LevelObjects::LevelLootRandomInfoPerLevel item;
    item.itemData = Entry("kit", 1);
    perObject.levelLootRandomInfos.push_back(item);
    entry.randomPerLootObjects.push_back(perObject);
    Use(ListWith(entry));

    std::vector<LootingObject*> listed;
    Items(&listed);
    // Comparing the whole list catches a second mention of the crate as well as a missing one.
    EXPECT_EQ(listed, std::vector<LootingObject*>{crates["crate_1"]});

    // The counts are taken just before the fill and compared as differences, so events tracked
    // earlier do not matter.
    const int available = CountEvents("random_loot_available");
    const int opened = CountEvents("random_loot_opened");
    controller->TryFillRandomLoot(level, false);
    EXPECT_EQ(CountEvents("random_loot_available") - available, 1);
    // Opening is tested separately from the fill, because a container followed twice would report
    // one opening as two.
    crates["crate_1"]->OpenLoot();
    EXPECT_EQ(CountEvents("random_loot_opened") - opened, 1);
}

TEST_F(RandomLevelLootFillTest, IgnoredContainersKeepTheirContents) {
    PlayShopOnce();
    LevelLootRemoteInfo entry = ShopEntry();
    // Without the ignore list this main group would replace the wood in crate_1 by scrap.
    entry.levelRandomLootObjectInfos.push_back(Group({"crate_1", "crate_2"}, {Pooled("scrap", 4, MinMaxInt(1, 3))}));
    Use(ListWith(entry));
    // Has to be set before the fill. It leaves crate_2 as the only target, which can take 3 of the
    // 4 scrap at most.
    controller->SetIgnoreLootingObjectKeys({"crate_1"});
    controller->TryFillRandomLoot(level, false);
    EXPECT_EQ(Describe(crates["crate_1"]->GetItems()), "wood:2");
}

// ---- open counts

TEST_F(RandomLevelLootTest, TheProbabilityByOpenCountFoldsOverTheLargestRow) {
    RandomPerLootObject perObject;
    perObject.defaultAddProbability = 0.1f;
    // The rows are out of order, so the lookup may not rely on a sorted table.
    perObject.probabilityByOpenCounts = {{5, 1.0f}, {1, 0.2f}, {3, 0.5f}};
    LevelObjects::LevelLootRandomInfoPerLevel item;
    item.itemData = Entry("kit", 1);
    perObject.levelLootRandomInfos.push_back(item);
    LevelObjects::LevelLootRandomInfoPerLevel rewritten = item;
    rewritten.shouldRewriteProbability = true;
    rewritten.probability = 0.7f;
    // This item's own table replaces the shared one, and its largest row is 2. A count of 1 lies
    // below that row and reads the item's base of 0.7, 2 reads 0.9, and 3 folds back to 1 and
    // reads 0.7 again.
    rewritten.probabilityList.probabilityByOpenCounts = {{2, 0.9f}};
    perObject.levelLootRandomInfos.push_back(rewritten);

    // A count takes the row at or below it: 2 reads row 1 and 4 reads row 3. Below the first row,
    // as with 0 or -3, the default of 0.1 applies. Counts above the largest row, 5, start over: 6
    // and 11 act as 1 and 7 acts as 2, so each gives 0.2.
    const struct {
        int index;
        int openCount;
        float expected;
    } rows[] = {{0, 0, 0.1f}, {0, 1, 0.2f},  {0, 2, 0.2f},  {0, 3, 0.5f}, {0, 4, 0.5f}, {0, 5, 1.0f}, {0, 6, 0.2f},
                {0, 7, 0.2f}, {0, 11, 0.2f}, {0, -3, 0.1f}, {1, 1, 0.7f}, {1, 2, 0.9f}, {1, 3, 0.7f}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(RandomLevelLootController::GetAddProbability(perObject, row.index, row.openCount), row.expected)
            << "item " << row.index << " at open count " << row.openCount;
}

TEST_F(RandomLevelLootTest, OpenCountItemsAreHandedOutAndTheirCountsReset) {
    RandomPerLootObject perObject;
    perObject.lootObjectLink = Link("shop_01", "crate_2");
    // With 0 as default and 1 at count 3, the outcome follows from the count alone and no draw can
    // change it.
    perObject.defaultAddProbability = 0;
    perObject.probabilityByOpenCounts = {{3, 1.0f}};
    for (const char* name : {"kit", "scrap"}) {
        LevelObjects::LevelLootRandomInfoPerLevel item;
        item.itemData = Entry(name, 2);
        perObject.levelLootRandomInfos.push_back(item);
    }
    LevelLootRemoteInfo entry = ShopEntry();
    entry.randomPerLootObjects.push_back(perObject);
    Use(ListWith(entry));
    // The kit stands at 3 and is due, while scrap at 2 is one opening short.
    crates["crate_2"]->SetOpenedCount({{KeyOf("kit"), 3, false}, {KeyOf("scrap"), 2, false}});
    std::vector<std::string> reset;
    // Subscribed before the computation, because the event is raised during it. The handler
    // overwrites its list, so only the keys of the latest event are kept.
    const Engine::Subscription resetFollowed = crates["crate_2"]->OnResetRandomFillInfo.Subscribe(
        [&reset](LootingObject&, const std::vector<std::string>& keys) { reset = keys; });

    const RandomLevelLootController::FillResult result = Items();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(Describe(std::vector<ItemPtr>{result[0].items[0].CreateBackpackItem()}), "kit:2");
    EXPECT_EQ(result[0].items.size(), 1u) << "scrap's count of 2 reads the base probability of 0";
    // Only the item handed out is reset; the scrap is not named.
    EXPECT_EQ(reset, std::vector<std::string>{KeyOf("kit")});
}

TEST_F(RandomLevelLootTest, TheItemsALevelCanHoldAreEachKeyOnce) {
    LevelLootRemoteInfo entry = ShopEntry();
    entry.levelRandomLootObjectInfos.push_back(
        Group({"crate_1"}, {Pooled("wood", 3, MinMaxInt(1, 2)), Pooled("scrap", 3, MinMaxInt(1, 2))}));
    // Wood appears a second time here, in another group and for another crate, and must still be
    // listed once.
    entry.additionalLevelRandomLootObjectInfos.push_back(Group({"crate_2"}, {Pooled("wood", 1, MinMaxInt(1, 2))}));
    RandomPerLootObject perObject;
    // The table is needed even though no probability is read: an open-count item without one would
    // be dropped when the controller is built.
    perObject.probabilityByOpenCounts = {{1, 1.0f}};
    LevelObjects::LevelLootRandomInfoPerLevel item;
    item.itemData = Entry("kit", 1);
    perObject.levelLootRandomInfos.push_back(item);
    entry.randomPerLootObjects.push_back(perObject);
    Use(ListWith(entry));
    std::vector<std::string> names;
    for (const Inventory::ItemData& held : controller->GetAllRandomItemsOnLevel("shop_01"))
        names.push_back(NameOf(held.itemKey));
    // The order is that of first appearance: main groups, then additional ones, then open-count
    // items.
    EXPECT_EQ(names, (std::vector<std::string>{"wood", "scrap", "kit"}));
}

// ---- bad remote records

TEST_F(RandomLevelLootTest, EntriesWithoutWeightOrProbabilityTableAreDroppedWithOneErrorEach) {
    LevelLootRemoteInfo entry = ShopEntry();
    // A weight of 0 is refused just like a negative one. The kit keeps the helper's default weight
    // of 1 and is the one entry to survive.
    entry.levelRandomLootObjectInfos.push_back(
        Group({"crate_1"}, {Pooled("wood", 3, MinMaxInt(1, 2), 0), Pooled("scrap", 3, MinMaxInt(1, 2), -2),
                            Pooled("kit", 3, MinMaxInt(1, 2))}));
    RandomPerLootObject perObject;
    perObject.lootObjectLink = Link("shop_01", "crate_2");
    // Neither this item nor its container record has a probability table, so there is no open
    // count at which it could be looked up.
    LevelObjects::LevelLootRandomInfoPerLevel item;
    item.itemData = Entry("kit", 1);
    perObject.levelLootRandomInfos.push_back(item);
    entry.randomPerLootObjects.push_back(perObject);
    // Cleared before Use, because the errors are logged while the controller is being built.
    ClearLogs();
    Use(ListWith(entry));
    // Two errors come from the weights of wood and scrap, one from the open-count kit.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 3);
    // The checks read the controller's list, since the local entry was passed by copy and still
    // has the dropped items.
    const LevelLootRemoteInfo& kept = controller->RemoteInfo()->levelLootRemoteInfos.front();
    ASSERT_EQ(kept.levelRandomLootObjectInfos[0].rewriteLevelLootRandomInfos.size(), 1u);
    EXPECT_EQ(kept.levelRandomLootObjectInfos[0].rewriteLevelLootRandomInfos[0].itemData.itemKey, KeyOf("kit"));
    // Only the item is removed; the container's record stays in the list, now empty.
    EXPECT_TRUE(kept.randomPerLootObjects[0].levelLootRandomInfos.empty());
}

}  // namespace
