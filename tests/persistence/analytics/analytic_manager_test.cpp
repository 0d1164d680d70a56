// AnalyticManager: the resource events, the snake_case enum values, the
// dictionary payloads, the mission keys and the story missions as SDK
// levels, the general info in and between levels, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/buildings_data_handler.hpp"
#include "behaviour/bots/bots_manager.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "crafting/model/resource_converter_type.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/clothes_config.hpp"
#include "fixtures/player_storage.hpp"
#include "inventory/model/storage_type.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "persistence/analytics/analytics_fixture.hpp"
#include "persistence/analytics/collect_loot_object_analytic_info.hpp"
#include "persistence/analytics/general_info.hpp"
#include "persistence/model/tutorial_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "progression/experience_manager.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "units/enemy.hpp"
#include "units/main_character_saving.hpp"
#include "units/model/vocabulary/unit_type.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace {

using nlohmann::json;
using Persistence::AnalyticManager;
using Testing::TestBackpackItem;
using Testing::Analytics::AnalyticsTest;
using Testing::Analytics::TestChapter;
using Testing::Analytics::TestItem;
using Testing::Analytics::TestLevel;
using Testing::Analytics::TestRoom;
using Testing::Analytics::TestUnit;

// Level objects whose killed-enemies percent is not finite.
class InfiniteLevelObjects : public Engine::Behaviour, public Persistence::IAnalyticLevelObjects {
public:
    // Plain finite answers here and below, so that the percent is the only value that cannot be
    // written as a JSON number.
    int OpenedLootsCount() const override { return 0; }
    float KilledEnemiesPercent() const override { return std::numeric_limits<float>::infinity(); }
    std::vector<std::string> FixedObjectsKeys() const override { return {}; }
    float FixedObjectsPercent() const override { return 0; }
};

// The tests prepare the static services that AnalyticManager reads, call it, and read back what
// reached the SDK. Events takes everything sent so far, while OnlyEvent is for tests that expect
// exactly one.
class AnalyticManagerTest : public AnalyticsTest {
protected:
    // Reads the saved value directly, so a test can tell what a mission start stored from what the
    // general info reports.
    static int OpenedLootsOnMissionStart() {
        return Persistence::SaveManager::TutorialSavings().OpenedLootsCountOnCurrentMissionStarted();
    }
};

TEST_F(AnalyticManagerTest, ResourceEventsAreNamedByTheirStorageAndLookUpATotalOfMinusOne) {
    using Inventory::StorageType;
    // One call and what it should send. amountTotal is the total passed in and sentTotal the one
    // in the payload; they differ just where -1 asks for a lookup.
    struct Case {
        StorageType storage;
        const char* placement;
        int amountTotal;
        const char* eventName;  // none: nothing is sent
        int sentTotal;
    };
    // The stones of the storages: 10 in the pockets, 20 in the base storage,
    // 30 in the VIP storage; a total of -1 is their sum over the storages the
    // event names (every storage for the player's).
    Testing::SetUpPlayerStorage({.pocketSlots = 4,
                                 .baseStorageSlots = 4,
                                 .vipStorageSlots = 4,
                                 .pockets = {std::make_shared<TestBackpackItem>("stone", 10)},
                                 .baseStorage = {std::make_shared<TestBackpackItem>("stone", 20)},
                                 .vipStorage = {std::make_shared<TestBackpackItem>("stone", 30)}});
    // The storage picks the event name and also the rule for an empty placement: it stops a player
    // movement but not a storage one. The totals passed in, 12 and 5, match no stock in the
    // storages, so they can't be mistaken for looked-up sums.
    const Case cases[] = {
        {StorageType::Player, "loot", 12, "resource_movement", 12},
        {StorageType::Player, "", 12, nullptr, 0},
        {StorageType::Player, "loot", -1, "resource_movement", 60},  // every storage
        {StorageType::BaseStorage, "", 5, "resource_storage", 5},    // no placement is fine here
        {StorageType::BaseStorage, "move", -1, "resource_storage", 20},
        {StorageType::VipStorage, "move", -1, "resource_vip_storage", 30},
        {StorageType::Player, "loot", 0, "resource_movement", 0},  // only -1 is looked up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.storage)) + " placement '" + c.placement + "' total " +
                     std::to_string(c.amountTotal));
        // Events accumulate over the cases, so each case is judged by the growth of the list and
        // by its last entry.
        const std::size_t before = Events().size();
        AnalyticManager::TrackResourceMovement("stone", 3, c.placement, false, c.storage, c.amountTotal);
        std::vector<json> events = Events();
        if (c.eventName == nullptr) {
            EXPECT_EQ(events.size(), before);
            continue;
        }
        ASSERT_EQ(events.size(), before + 1);
        const json& event = events.back();
        EXPECT_EQ(event["eventName"], c.eventName);
        // The payload travels in param1Str alone; the other parameters keep their empty values.
        EXPECT_EQ(event["param1Int"], 0);
        EXPECT_EQ(event["param2Str"], "");
        const json info = json::parse(event["param1Str"].get<std::string>());
        EXPECT_EQ(info["amountTotal"], c.sentTotal);
        EXPECT_EQ(info["amount"], 3);
        // The false passed above gives "outcome"; the next test passes true and gets "income".
        EXPECT_EQ(info["movement"], "outcome");
    }
}

TEST_F(AnalyticManagerTest, TheResourcePayloadNamesItsLevelAndMission) {
    // False means that the level has no objects controller. The payload needs only the level's
    // key.
    EnterLevel("forest_1", false);
    // Chapter 1 with 4 completed missions: the count becomes the number "004" in front of the
    // mission key.
    SetStoryMission("kill_zombies", 1, 4);
    AnalyticManager::TrackResourceMovement("currency_bones", 5, "zombie_killed", true);
    // Compared as text, so the order of the fields is fixed too. No total is passed, and the
    // default goes out as 0 without a lookup.
    EXPECT_EQ(OnlyEvent()["param1Str"],
              R"({"movement":"income","resource":"currency_bones","placement":"zombie_killed","amount":5,)"
              R"("amountTotal":0,"location":"forest_1","mission":"004_chapter1/kill_zombies"})");
}

TEST_F(AnalyticManagerTest, EnumValuesGoAsTheSnakeCaseOfTheirMemberNames) {
    // A case sends one event and names the place where the enum value should appear, since that
    // place differs from event to event.
    struct Case {
        const char* what;
        std::function<void()> send;
        const char* field;  // the event parameter, or a member of its JSON payload after a "."
        const char* expected;
    };
    // Lives outside the table because the lambdas below hold it by reference and run only in the
    // loop.
    TestItem kit("medicine_bandage", 1, Inventory::BackpackItemType::FirstAidKit);
    const Case cases[] = {
        {"location", [] { AnalyticManager::TrackLocationRefreshed(WorldMap::LocationType::PoliceStation, true); },
         "param1Str", "police_station"},
        {"converter", [] { AnalyticManager::TrackConverterStarted(Crafting::ResourceConverterType::SewingTable, 30); },
         "param1Str", "sewing_table"},
        {"wheel accessibility",
         [] {
             AnalyticManager::TrackWheelOpen(2, 1, Testing::Analytics::WheelAccessibility::CanSpinByAds,
                                             Engine::DateTime(2024, 3, 7, 0, 0, 0));
         },
         "param1Str", "can_spin_by_ads"},
        {"inbox source", [] { AnalyticManager::TrackInBoxOpened(Persistence::InBoxSource::InGameBase); }, "param1Str",
         "in_game_base"},
        {"booster item type", [&] { AnalyticManager::ItemApplied(kit, Persistence::ItemSourceType::Craft); },
         "param1Str.boosterType", "first_aid_kit"},
        {"booster source", [&] { AnalyticManager::ItemApplied(kit, Persistence::ItemSourceType::VipActiveChanged); },
         "param1Str.source", "vip_active_changed"},
        {"claimed item category",
         [] {
             AnalyticManager::TrackInBoxItemsClaimed(Persistence::InBoxSource::Shop, "armor_vest", 1,
                                                     Inventory::BackpackItemType::BackpackContainer);
         },
         "param1Str.item_category", "backpack_container"},
        {"energy locations",
         [] {
             AnalyticManager::TrackEnergyUsed(2, 10, WorldMap::LocationType::CrashedPlane,
                                              WorldMap::LocationType::OakSawmill);
         },
         "param1Str.to", "oak_sawmill"},
        {"storage in the event name",
         [] { AnalyticManager::TrackResourceMovement("wood", 1, "p", true, Inventory::StorageType::VipStorage, 1); },
         "eventName", "resource_vip_storage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = Events().size();
        c.send();
        std::vector<json> events = Events();
        ASSERT_EQ(events.size(), before + 1);
        std::string field = c.field;
        // Without a dot the field is a parameter of the event itself. "param1Str.boosterType" is
        // cut at index 9: param1Str is parsed as JSON and boosterType is looked up in it.
        const std::size_t dot = field.find('.');
        if (dot == std::string::npos) {
            EXPECT_EQ(events.back()[field], c.expected);
        } else {
            const json payload = json::parse(events.back()[field.substr(0, dot)].get<std::string>());
            EXPECT_EQ(payload[field.substr(dot + 1)], c.expected);
        }
    }
}

TEST_F(AnalyticManagerTest, DictionaryPayloadsWithRepeatedKeysNeverFail) {
    // Wood comes twice, as 3 and 4, so the result tells the two rules apart: 3 where the first
    // amount is kept, 7 where they are summed.
    const std::vector<Crafting::ItemAmount> items = {{"wood", 3}, {"stone", 1}, {"wood", 4}};
    struct Case {
        const char* what;
        std::function<void()> send;
        const char* expected;  // param1Str
        // Errors logged by the call. Keeping the first amount is silent for the horde reward but
        // logged once for the trader offer.
        int errors;
    };
    // Two separate items with one key, the same repetition in the form of backpack items.
    TestItem wood("wood", 3, Inventory::BackpackItemType::CollectableItem);
    TestItem moreWood("wood", 4, Inventory::BackpackItemType::CollectableItem);
    const Case cases[] = {
        {"first horde reward keeps the first amount", [&] { AnalyticManager::TrackFirstHordeReward(items); },
         R"({"stone":1,"wood":3})", 0},
        {"inbox items sum", [&] { AnalyticManager::TrackInboxItems(items, "gift"); },
         R"({"items":{"stone":1,"wood":7},"placement":"gift"})", 0},
        {"inbox backpack items sum",
         [&] {
             AnalyticManager::TrackInboxItems(std::vector<const Persistence::IAnalyticItem*>{&wood, &moreWood}, "bag");
         },
         R"({"items":{"wood":7},"placement":"bag"})", 0},
        {"trader offer keeps the first amount and logs one error",
         [&] {
             AnalyticManager::TrackTraderRewardAvailable(Crafting::ItemAmount{"gun", 1}, items);
         },
         R"({"reward_name":"gun","offeredRewards":{"stone":1,"wood":3}})", 1},
        {"trader offer without a selected item",
         [&] {
             AnalyticManager::TrackTraderRewardClaimed(std::nullopt, {{"stone", 2}});
         },
         R"({"reward_name":null,"offeredRewards":{"stone":2}})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The error count is absolute, unlike the event count, so the logs of earlier cases must
        // go first.
        ClearLogs();
        const std::size_t before = Events().size();
        c.send();
        std::vector<json> events = Events();
        ASSERT_EQ(events.size(), before + 1);
        // The keys inside the item lists come out sorted, stone before wood, although wood stands
        // first in the input.
        EXPECT_EQ(events.back()["param1Str"], c.expected);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors);
    }
}

TEST_F(AnalyticManagerTest, TheMissionKeyIsCachedByNumberAndChapterAlone) {
    // Two chapters with different names but the same number and chapter index in the calls below,
    // to show that the name is no part of what the cache compares.
    TestChapter first("intro");
    TestChapter second("other");
    EXPECT_EQ(AnalyticManager::GetMissionKey(5, 0, &first), "005_chapter0/intro");
    // Number 5 and chapter 0 match the call before, so the cached text comes back with the first
    // chapter's name.
    EXPECT_EQ(AnalyticManager::GetMissionKey(5, 0, &second), "005_chapter0/intro");
    // The number is padded to at least three digits and never cut: 5 gives "005", 1234 stays
    // whole.
    EXPECT_EQ(AnalyticManager::GetMissionKey(1234, 2, &second), "1234_chapter2/other");
    // A null chapter is accepted and leaves the part after the slash empty.
    EXPECT_EQ(AnalyticManager::GetMissionKey(7, 2, nullptr), "007_chapter2/");
    // The entry for 5 and 0 has been replaced by the calls in between, so the key is built anew
    // and now takes the second chapter's name.
    EXPECT_EQ(AnalyticManager::GetMissionKey(5, 0, &second), "005_chapter0/other");
}

TEST_F(AnalyticManagerTest, AStoryMissionStartReachesTheSdkOncePerNumberUntilItCompletes) {
    SetStoryMission("intro", 0, 3);
    AnalyticManager::TrackCurrentMissionStarted();
    // A repeated start with the same number does not reach the SDK, so the five tracking calls
    // give four entries.
    AnalyticManager::TrackCurrentMissionStarted();
    AnalyticManager::TrackCurrentMissionCompleted();
    // Moves on to mission number 4, which makes the next start a new one although the mission's
    // name is unchanged.
    Missions::MissionsManager::SetCompletedMissionsCount(4);
    AnalyticManager::TrackCurrentMissionStarted();
    AnalyticManager::TrackCurrentMissionFailed();
    std::vector<std::string> calls;
    // rfind with position 0 tests for a prefix, so only the level calls stay in the list. Each
    // becomes one string with the call, the number and the tag, which checks order and arguments
    // together.
    for (const json& line : Testing::ReadSdkEvents())
        if (line["call"].get<std::string>().rfind("trackLevel", 0) == 0)
            calls.push_back(line["call"].get<std::string>() + " " +
                            std::to_string(line["args"]["levelNumber"].get<int>()) + " " +
                            line["args"]["tag"].get<std::string>());
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "trackLevelStarted 3 003_chapter0/intro", "trackLevelCompleted 3 003_chapter0/intro",
                         "trackLevelStarted 4 004_chapter0/intro", "trackLevelFailed 4 004_chapter0/intro"}));
}

TEST_F(AnalyticManagerTest, AMissionStartInALevelStoresItsOpenedLootsCount) {
    // A stored value that is neither 0 nor the later 6, so a reset and an overwrite would both
    // show.
    Persistence::SaveManager::TutorialSavings().SetOpenedLootsCountOnCurrentMissionStarted(2);
    AnalyticManager::TrackCurrentMissionStarted();  // between levels: kept
    EXPECT_EQ(OpenedLootsOnMissionStart(), 2);
    EnterLevel("farm", false);
    AnalyticManager::TrackCurrentMissionStarted();  // no objects controller: kept
    EXPECT_EQ(OpenedLootsOnMissionStart(), 2);
    // Entered again, now with an objects controller, which is what the count is read from.
    PlaceOpenedLoots(EnterLevel("farm"), 6);
    AnalyticManager::TrackCurrentMissionStarted();
    EXPECT_EQ(OpenedLootsOnMissionStart(), 6);
    // The general info reports the stored count, so it sees the new value at once.
    EXPECT_EQ(AnalyticManager::GetGeneralInfo().openedLootsCountOnStartMission, 6);
}

TEST_F(AnalyticManagerTest, TheGeneralInfoBetweenLevelsAndInALevel) {
    // withObjects matters only in a level. The expected -1 stands for a count that could not be
    // read, as opposed to a level where no loot was opened.
    struct Case {
        const char* what;
        bool inLevel;
        bool withObjects;
        const char* levelName;
        int openedLoots;
    };
    const Case cases[] = {
        {"between levels", false, false, "between_levels", -1},
        {"a level without objects controller", true, false, "farm", -1},
        {"a level with its objects", true, true, "farm", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level would otherwise carry over from the case before.
        LeaveLevel();
        // EnterLevel runs as part of the condition, so the level is entered either way; it returns
        // null when made without objects, and then no loots are placed.
        if (c.inLevel)
            if (Level::LevelObjectsController* objects = EnterLevel("farm", c.withObjects))
                PlaceOpenedLoots(objects, 6);
        Persistence::GeneralInfo info = AnalyticManager::GetGeneralInfo();
        EXPECT_EQ(info.levelName, c.levelName);
        EXPECT_EQ(info.openedLootsCount, c.openedLoots);
        EXPECT_EQ(AnalyticManager::GetCurrentLevelKey(), c.levelName);
    }
}

TEST_F(AnalyticManagerTest, NothingThereUntilTheServicesHaveSomething) {
    // Asked before anything else, so the next check can tell whether the question itself created a
    // level manager.
    const Persistence::ExtendedGeneralInfo info = AnalyticManager::GetExtendedGeneralInfo();
    EXPECT_FALSE(Level::BaseLevelManager::IsInstanceExist()) << "asking made no level manager";
    EXPECT_EQ(info.levelName, "between_levels");
    // With no chapter set, the key is made of zeros and an empty name, and is not left empty as a
    // whole.
    EXPECT_EQ(info.activeMissionKey, "000_chapter0/");
    // The lists below stay empty and the numbers at their defaults: missing sources give neutral
    // values instead of a failure.
    EXPECT_EQ(info.playerLevel, 0);
    EXPECT_EQ(info.healthCount, -1) << "never saved: not set";
    EXPECT_EQ(info.qualityLevelType, "High") << "the engine starts at its last level";
    EXPECT_TRUE(info.clothesInfo.empty());
    EXPECT_TRUE(info.backpackResourceInfo.empty());
    EXPECT_TRUE(info.weaponsInfo.empty());
    EXPECT_EQ(info.bot, 0);
}

// A story mission bound to a level by its connector names that level in its
// key.
TEST_F(AnalyticManagerTest, TheMissionKeyOfAMissionBoundToALevelNamesTheLevel) {
    // Built by hand because the level link sits on the chapter's connector, apart from the mission
    // itself.
    auto chapter = std::make_shared<Missions::MissionChapterInfo>();
    chapter->mission = std::make_shared<Testing::Analytics::TestMission>("find_radio");
    chapter->missionConnectorLink.levelLink.levelKey = "farm";
    chapter->missionConnectorLink.connectorKey = "radio";
    Missions::MissionsManager::SetCurrentChapterInfo(chapter);
    Missions::MissionsManager::SetCompletedMissionsCount(7);
    // Only the first number, the chapter, shows in the key. The 2 and the 9 are there to reveal a
    // mix-up of the cursor's parts.
    Missions::MissionsManager::SetCursor(1, 2, 9);
    // The completed count gives "007", and the linked level's key follows the mission name after
    // an underscore. The player is in no level here, so "farm" can come only from the link.
    EXPECT_EQ(AnalyticManager::GetCurrentMissionKey(), "007_chapter1/find_radio_farm");
}

TEST_F(AnalyticManagerTest, UnreadableItemDataGivesTheFreshValuesAndOneError) {
    // The last argument is the item's saved data, cut off so that it can't be parsed.
    Testing::EquipThroughDresser(
        std::make_shared<Testing::EquippableTestItem>(Combat::EquipmentType::Weapon, "weapon_bat", 1, "{not json"));
    const Persistence::ExtendedGeneralInfo info = AnalyticManager::GetExtendedGeneralInfo();
    // The weapon is still listed. Its broken data costs it only the stored durability, which falls
    // back to the fresh value of 1.
    ASSERT_EQ(info.weaponsInfo.size(), 1u);
    EXPECT_EQ(info.weaponsInfo[0].durability, 1);
    EXPECT_EQ(CountLogsContaining("have error json info"), 1);
}

TEST_F(AnalyticManagerTest, TheGeneralInfoReadsEverySourceAtTheMomentOfSending) {
    // From here on each source gets a value different from its default, so a field that is not
    // read would show in the text below.
    Progression::ExperienceManager::SetCurrentLevel(3);
    // The health sent is the current value plus the part still being healed: 60 + 27.5 = 87.5.
    Units::MainCharacterSaving::Instance().HealthCountChanged(60);
    Units::MainCharacterSaving::Instance().AddHealableHealth(27.5f);  // healing counts
    Progression::PlayerUpgradesHandler::SetSkillsLevels({{"health", 2}});
    auto blocker = std::make_shared<Combat::DamageBlockClothModification>();
    // The hat's durability is sent as a share of this maximum: 0.5 x 40 = 20.
    blocker->maxDurability = 40;
    Testing::SetRemoteClothModifications({{"clothes_hat", blocker}});
    Testing::EquipThroughDresser(std::make_shared<Testing::EquippableTestItem>(
        Combat::EquipmentType::Hat, "clothes_hat", 1, R"({"durabilityPercent":0.5})"));
    // The boots have no modification and so no maximum, which makes their durability 0 in spite of
    // the stored 0.9.
    Testing::EquipThroughDresser(std::make_shared<Testing::EquippableTestItem>(
        Combat::EquipmentType::Boots, "clothes_boots", 1, R"({"durabilityPercent":0.9})"));
    // The inventory size counts the pocket slots alone: 24, not 34 with the two storages.
    Testing::SetUpPlayerStorage({.pocketSlots = 24, .baseStorageSlots = 5, .vipStorageSlots = 5});
    // Two rival bots in the bots model.
    auto bots = std::make_shared<Behaviour::BotsModel>(nullptr);
    // Two bots and an expected 1 show that the field says whether there are bots, not how many.
    for (const char* name : {"BotA", "BotB"})
        bots->AddBot(Engine::GameObject::Create(name)->AddComponent<Units::Enemy>());
    Behaviour::BotsManager::SetModel(bots);
    // An exact text, so the order of the fields is checked along with the values.
    EXPECT_EQ(AnalyticManager::GetGeneralInfoJson(),
              R"({"qualityLevelType":"High","levelName":"between_levels","openedLootsCount":-1,)"
              R"("openedLootsCountOnStartMission":0,"activeMissionKey":"000_chapter0/","playerLevel":3,)"
              R"("healthCount":87.5,"skillsByLevel":{"health":2},"clothesInfo":{"clothes_boots":0,"clothes_hat":20},)"
              R"("inventorySize":24,"bot":1})");
    // The manager holds the same model, so clearing it here must show in the very next info:
    // nothing is remembered between calls.
    bots->ClearBots();
    EXPECT_EQ(AnalyticManager::GetGeneralInfo().bot, 0);
    FyrnCommon::QualitySettings::Core::QualitySettingsManager::TrySetQualityLevel(
        FyrnCommon::QualitySettings::Core::QualityLevelType::Low);
    // The quality is also read anew; the text above still said "High".
    EXPECT_EQ(AnalyticManager::GetGeneralInfo().qualityLevelType, "Low");
}

TEST_F(AnalyticManagerTest, TheExtendedInfoSumsTheStoragesByKey) {
    // Wood lies in all three storages, in amounts whose sums can't be confused: 7 in the pockets,
    // 10 in the base storage, 100 in the VIP storage.
    Testing::SetUpPlayerStorage(
        {.pocketSlots = 4,
         .baseStorageSlots = 4,
         .vipStorageSlots = 4,
         .pockets = {std::make_shared<TestBackpackItem>("wood", 2), std::make_shared<TestBackpackItem>("stone", 1),
                     std::make_shared<TestBackpackItem>("wood", 5)},
         .baseStorage = {std::make_shared<TestBackpackItem>("wood", 10)},
         .vipStorage = {std::make_shared<TestBackpackItem>("wood", 100)}});
    // This item stores a plain durability, not a percent, and it is passed on as it is. 0.25 has
    // an exact float value, so the check below can use plain equality.
    Testing::EquipThroughDresser(std::make_shared<Testing::EquippableTestItem>(
        Combat::EquipmentType::Weapon, "weapon_bat", 1, R"({"durability":0.25})"));
    Base::BuildingsDataHandler::SetBuildingsLevels({{"fence", 2}});
    Persistence::ExtendedGeneralInfo info = AnalyticManager::GetExtendedGeneralInfo();
    // The two stacks of wood in the pockets become one entry, 2 + 5 = 7.
    EXPECT_EQ(info.backpackResourceInfo, (std::map<std::string, int>{{"stone", 1}, {"wood", 7}}));
    // The base storage has a map of its own, and the 100 wood of the VIP storage appears in
    // neither map.
    EXPECT_EQ(info.storageResourceInfo, (std::map<std::string, int>{{"wood", 10}}));
    ASSERT_EQ(info.weaponsInfo.size(), 1u);
    EXPECT_EQ(info.weaponsInfo[0].key, "weapon_bat");
    EXPECT_EQ(info.weaponsInfo[0].durability, 0.25f);
    EXPECT_EQ(info.buildingsInfo, (std::map<std::string, int>{{"fence", 2}}));
}

TEST_F(AnalyticManagerTest, TheExplosionNamesAnEnemyByItsSaveKeyAndAnotherUnitByItsPosition) {
    // No save key is set on this unit, so its position has to identify it.
    TestUnit crate;
    crate.position = {1.5f, 7, -2};
    TestUnit enemy;
    enemy.saveKey = "zombie_12";
    AnalyticManager::TrackExplosion("farm", crate);
    AnalyticManager::TrackExplosion("farm", enemy);
    std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 2u);
    // Only x and z are written, with two decimals; the height of 7 is left out.
    EXPECT_EQ(events[0]["param2Str"], "(1.50, -2.00)");
    EXPECT_EQ(events[1]["param2Str"], "zombie_12");
    EXPECT_EQ(events[0]["param1Str"], "farm");
}

TEST_F(AnalyticManagerTest, NumbersTheCatalogueDerives) {
    TestRoom numbered;
    // The room's number is read from its save key, and the spaces around it do not matter.
    numbered.saveKey = " 12 ";
    numbered.name = "lab";
    TestRoom named;
    named.saveKey = "room_a";
    TestRoom huge;
    // Larger than a 32-bit int can hold (2147483647), so it counts as unreadable.
    huge.saveKey = "99999999999";
    AnalyticManager::TrackBunkerRoomStarted(numbered);
    AnalyticManager::TrackBunkerRoomCompleted(named);
    AnalyticManager::TrackBunkerRoomFailed(huge);
    AnalyticManager::TrackRandomLootOpened("crate", true);
    AnalyticManager::TrackRandomLootOpened("crate", false);
    // One hour before midnight: the payload keeps the date alone, and it must not move to the next
    // day.
    AnalyticManager::TrackWheelSpinResult(3, 1, Engine::DateTime(2024, 11, 30, 23, 0, 0), "reward_a");
    std::vector<json> events = Events();
    // One event for each call, so the indexes below follow the order of the calls.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0]["param1Int"], 12);
    EXPECT_EQ(events[0]["param1Str"], "lab");
    // A key that is no number and a number out of range both give 0, and their events are still
    // sent.
    EXPECT_EQ(events[1]["param1Int"], 0);
    EXPECT_EQ(events[2]["param1Int"], 0);
    EXPECT_EQ(events[3]["param1Int"], 0);  // random items dropped
    // The parameter is the reverse of the flag passed in: true gives 0 and false gives 1.
    EXPECT_EQ(events[4]["param1Int"], 1);
    EXPECT_EQ(events[5]["param1Str"], "2024-11-30");
}

TEST_F(AnalyticManagerTest, DeathsOfThePlayerAndOfBotsOnlyAndTheirReasons) {
    using Units::UnitType;
    // The death of a zombie sends nothing, which leaves two events for the three calls.
    AnalyticManager::TrackDeath(UnitType::Zombie, "player", {1, 2, 3});
    AnalyticManager::TrackDeath(UnitType::Player, "Big Zombie", {1, 2, 3});
    AnalyticManager::TrackDeath(UnitType::Bot, "player", {4, 5, 6});
    std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["eventName"], "death");
    const json death = json::parse(events[0]["param2Str"].get<std::string>());
    // The killer's name goes out unchanged here, with its capitals and space.
    EXPECT_EQ(death["reason"], "Big Zombie");
    EXPECT_EQ(death["coordinates"], json::parse(R"({"x":1,"y":2,"z":3})"));
    EXPECT_EQ(events[1]["eventName"], "bot_kill");
    // For a bot the reason is null even though the call names "player".
    EXPECT_TRUE(json::parse(events[1]["param2Str"].get<std::string>())["reason"].is_null());
}

TEST_F(AnalyticManagerTest, ThePlayersDeathInfoNamesItsKillerInSnakeCaseAndWhatIsLost) {
    // 3 of 8 is 37.5 %, a value that float and JSON both hold exactly.
    SetKilledEnemies(EnterLevel("farm"), 3, 8);  // 37.5 %
    // Only the pockets are lost on death: 2 + 3 = 5 wood. The stone in the base storage must not
    // appear in the lost resources.
    Testing::SetUpPlayerStorage(
        {.pocketSlots = 4,
         .baseStorageSlots = 4,
         .pockets = {std::make_shared<TestBackpackItem>("wood", 2), std::make_shared<TestBackpackItem>("wood", 3)},
         .baseStorage = {std::make_shared<TestBackpackItem>("stone", 7)}});
    TestUnit character;
    character.position = {1, 0, -1};
    character.killer = "Big BossFight";
    character.enemies = 4;
    const json info = json::parse(AnalyticManager::GetDeathGeneralInfoJson(&character));
    // The name is lowered and its space becomes an underscore, but the inner capital of
    // "BossFight" adds none. The enum-like "MainHouse" in the last test of this file does get one.
    EXPECT_EQ(info["killedBy"], "big_bossfight");
    EXPECT_EQ(info["enemiesCountInRadius"], 4);
    EXPECT_EQ(info["lostResources"], json::parse(R"({"wood":5})"));
    EXPECT_EQ(info["killedEnemiesPercent"], 37.5);
    // Null is a valid argument: the fields read from the character fall back to null and 0.
    const json noCharacter = json::parse(AnalyticManager::GetDeathGeneralInfoJson(nullptr));
    EXPECT_TRUE(noCharacter["killedBy"].is_null());
    EXPECT_EQ(noCharacter["enemiesCountInRadius"], 0);
}

TEST_F(AnalyticManagerTest, AFloatThatIsNotFiniteIsNullAndTheEventIsStillSent) {
    // Two different values that JSON cannot express, from two sources: a NaN in the saved health
    // here and an infinity from the level below.
    Units::MainCharacterSaving::Instance().HealthCountChanged(std::numeric_limits<float>::quiet_NaN());
    // The level's objects answer a percent that is not finite.
    EnterLevel("farm", false);
    // The level was entered without its usual objects controller, so this component is the one
    // that answers for the level's objects.
    Level::BaseLevelManager::Instance()->CurrentLevel()->gameObject()->AddComponent<InfiniteLevelObjects>();
    AnalyticManager::TrackRevive();
    TestUnit character;
    const json death = json::parse(AnalyticManager::GetDeathGeneralInfoJson(&character));
    // The death info is only built, not sent, so the revive is the single event.
    const json event = OnlyEvent();
    EXPECT_EQ(event["eventName"], "revive");
    // The parser rejects a bare NaN or Infinity and throws, so getting past this line already
    // shows that the payload is valid.
    const json info = json::parse(event["param1Str"].get<std::string>());  // strict JSON
    EXPECT_TRUE(info["healthCount"].is_null());
    EXPECT_TRUE(death["killedEnemiesPercent"].is_null());
}

TEST_F(AnalyticManagerTest, WithoutAFacadeNothingIsSentAndNothingFails) {
    // Removes the facade that the calls below would send through. They cover plain events, tagged
    // events, the tutorial, the missions and the locations, because each of these must cope
    // without it.
    Persistence::ApiService::Initialize(nullptr);
    TestLevel level;
    level.key = "farm";
    AnalyticManager::TrackEvent("custom", 1, 2, "a", "b");
    AnalyticManager::TrackTagEvent("custom", "tag", 1, 2, "a", "b");
    AnalyticManager::TrackTutorialStep("tutorial", "step");
    AnalyticManager::TrackCurrentMissionStarted();
    AnalyticManager::TrackCurrentMissionCompleted();
    AnalyticManager::TrackCurrentMissionFailed();
    AnalyticManager::TrackLocationEnter(level);
    AnalyticManager::TrackLensMissionClick();
    // The SDK's record is read directly, one kind of call at a time, because the calls above would
    // end up under different names.
    EXPECT_TRUE(Testing::ReadSdkEvents("trackEvent").empty());
    EXPECT_TRUE(Testing::ReadSdkEvents("trackTagEvent").empty());
    EXPECT_TRUE(Testing::ReadSdkEvents("trackLevelStarted").empty());
    // The missing facade is not reported as an error here.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(AnalyticManagerTest, EventsThatAreNotSentForEmptyInput) {
    // An empty name stops the first two events, and a 0 as the first argument stops the fence
    // repair.
    AnalyticManager::BuildBuilding(2, "");
    AnalyticManager::FenceUpgrade("", 3);
    AnalyticManager::FenceRepair(0, 4);
    EXPECT_TRUE(Events().empty());
    // For a building the 0 does not hold the event back; only the empty name did. OnlyEvent
    // confirms once more that the three calls above left nothing behind.
    AnalyticManager::BuildBuilding(0, "MainHouse");
    EXPECT_EQ(OnlyEvent()["param1Str"], "main_house");
}

}  // namespace
