// The records that read their own remote text, the default-config asset,
// and the content defaults of the 53 values.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "base/model/building_remote_info_list.hpp"
#include "base/model/bunker_remote_settings.hpp"
#include "base/model/siege_horde_remote_info.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/model/weapons_slots_remote_info.hpp"
#include "crafting/model/craft_item_remote_settings_list.hpp"
#include "crafting/model/resource_convert_settings.hpp"
#include "fixtures/temp_dir.hpp"
#include "inventory/model/stacks_remote_info.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "level/model/i_level_open_type.hpp"
#include "level/model/ignore_level_overridings_remote_info.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "offers/model/vip_remote_config.hpp"
#include "persistence/model/nuvokit_default_config.hpp"
#include "persistence/remote/remote_test_support.hpp"
#include "platform/resources/resources.hpp"
#include "units/model/health_overriding_data.hpp"
#include "world_map/model/level_locations_infos.hpp"

namespace {

using LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomPointSpherePositionGetter;
using NuvoKit::NuvoKitDefaultConfig;
using NuvoKit::NuvoKitGameConfig;

// Adds nothing of its own: the base fixture publishes a default record and disposes of the
// controller's state before each test, so tests that parse text directly and tests that read
// through the controller start alike.
class RemoteRecordsTest : public Testing::RemoteConfigTest {};

// Each entry nests text in text: json holds the building type, and info holds a class name beside
// that class's own JSON. The inner objects are strings, hence the escaped quotes.
TEST_F(RemoteRecordsTest, BuildingRulesReadTheListFormEntryByEntry) {
    // An entry without a rules type stands as an empty entry; rules of an
    // unknown class are none; the others are read as their class.
    const std::string text = R"([
        {"json":"{\"buildingType\":45}","info":{"type":"Buildings.BuildingInfo","json":"{\"isNeedBuild\":true,\"buildingFullInfos\":[{\"isUpgradeByParts\":true},{}]}"}},
        {"json":"{\"buildingType\":40}","info":{"type":"","json":""}},
        {"json":"{\"buildingType\":35}","info":{"type":"Buildings.NoSuchInfo","json":"{}"}}])";
    Base::BuildingRemoteInfoList list(text);
    ASSERT_EQ(list.buildingRemoteInfos.size(), 3u);
    // A dynamic_cast of a null pointer gives null, so the one assertion below covers both a type
    // that was not found and rules read as another class. The text's 45 is looked up as Furnace.
    auto* furnace = dynamic_cast<Buildings::BuildingInfo*>(list.GetBuildingInfo(Base::BuildingType::Furnace));
    ASSERT_NE(furnace, nullptr);
    EXPECT_TRUE(furnace->isNeedBuild);
    // The second element is an empty object and still counts, so the size is 2 and not 1.
    ASSERT_EQ(furnace->buildingFullInfos.size(), 2u);
    EXPECT_TRUE(furnace->buildingFullInfos[0].isUpgradeByParts);
    // The two entries without rules differ. Entry 1, with an empty class name, loses even the type
    // 40 its text gave and reads as None; entry 2, with an unknown class name, keeps its type (35,
    // Quarry) and lacks only the rules.
    EXPECT_EQ(list.buildingRemoteInfos[1].buildingType, Base::BuildingType::None);
    EXPECT_EQ(list.GetBuildingInfo(Base::BuildingType::Sawmill), nullptr);
    EXPECT_EQ(list.buildingRemoteInfos[2].buildingType, Base::BuildingType::Quarry);
    EXPECT_EQ(list.GetBuildingInfo(Base::BuildingType::Quarry), nullptr);
    // Neither a missing nor an unknown class counts as unreadable text. This counts only log
    // messages with the fixture's fixed phrase, so other kinds of line would not show here.
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(RemoteRecordsTest, BuildingRulesWrittenByTheRecordReadBack) {
    Base::BuildingRemoteInfoList list;
    Base::BuildingRemoteInfo gym;
    gym.buildingType = Base::BuildingType::Gym;
    // The entry holds its rules by a base pointer. The written text therefore has to carry the
    // class name, or the cast after reading back would give null.
    auto rules = std::make_shared<Buildings::BuildingInfo>();
    // One half is exact in binary floating point, so the plain equality check after the trip
    // through text is sound.
    rules->conditionToRepair = 0.5f;
    rules->locationsToUnlockByBuilding = {WorldMap::LocationType::Mine};
    gym.buildingInfo = rules;
    list.buildingRemoteInfos.push_back(gym);

    Base::BuildingRemoteInfoList back(list.GetTextValue());
    auto* read = dynamic_cast<Buildings::BuildingInfo*>(back.GetBuildingInfo(Base::BuildingType::Gym));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->conditionToRepair, 0.5f);
    EXPECT_EQ(read->locationsToUnlockByBuilding, std::vector<WorldMap::LocationType>{WorldMap::LocationType::Mine});
}

TEST_F(RemoteRecordsTest, BuildingRulesThatNeitherFormReadsGiveAnEmptyListAndOneErrorLine) {
    // The text stops after a colon, so it is no valid JSON in any form. The constructor must not
    // throw, and trying more than one form must still add only one error line.
    Base::BuildingRemoteInfoList list("[{\"json\":");
    EXPECT_TRUE(list.buildingRemoteInfos.empty());
    EXPECT_EQ(ErrorLines(), 1);
}

TEST_F(RemoteRecordsTest, SiegeHordesReCreateTheirPositionGettersAndLeaveNoneForAnUnknownClass) {
    Base::SiegeHordeRemoteInfo siege;
    // The position getter is stored as a class name with the class's own JSON and is built again
    // while the record is read. The line breaks inside the raw string fall between JSON tokens,
    // where white space has no meaning.
    siege.CreateObject(R"({"tutorialHordeInfo":{"hordeInfo":{"hordeName":"tutorial","hordeSpawnInfoList":{"saveInfo":
        {"type":"LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomPointSpherePositionGetter",
         "json":"{\"links\":[{\"pointName\":\"road\"}],\"spawnRange\":{\"minValue\":1,\"maxValue\":4}}"}}}},
        "hordeRemoteInfos":[{"randomHordeRemoteInfos":[{"hordeInfo":{"hordeName":"odd","hordeSpawnInfoList":{"saveInfo":
        {"type":"Somewhere.Else","json":"{}"}}}},{}]}]})");
    // The horde info is optional, and using the arrow on an empty one is undefined, so this has to
    // stop the test before the lines below reach into it.
    ASSERT_TRUE(siege.tutorialHordeInfo.hordeInfo);
    auto* getter = dynamic_cast<RandomPointSpherePositionGetter*>(
        siege.tutorialHordeInfo.hordeInfo->hordeSpawnInfoList.positionGetter.get());
    ASSERT_NE(getter, nullptr);
    EXPECT_EQ(getter->links.at(0).pointName, "road");
    EXPECT_EQ(getter->spawnRange.maxValue, 4.0f);
    // The text does not mention this field, so true is the value a horde keeps when its key is
    // absent.
    EXPECT_TRUE(siege.tutorialHordeInfo.hordeInfo->shouldPassAfterPlayerDeath);

    const auto& hordes = siege.hordeRemoteInfos.at(0).randomHordeRemoteInfos;
    ASSERT_EQ(hordes.size(), 2u);
    // An unknown getter class costs the horde its getter and nothing more, so code that uses a
    // horde has to expect a null getter. An entry that is an empty object, as the next one is, has
    // no horde info at all.
    EXPECT_EQ(hordes[0].hordeInfo->hordeSpawnInfoList.positionGetter, nullptr);
    EXPECT_FALSE(hordes[1].hordeInfo.has_value());
}

TEST_F(RemoteRecordsTest, TheMissionChainIsReadOverAFreshRecordAndWrittenBackWhole) {
    // The two slots fill different fields, so each one also shows the defaults for what only the
    // other sets: slot 0 has no level number and reads -1, slot 1 has no connector link and its
    // level key reads as empty text.
    Missions::MissionChapterList chain(R"({"missionChapters":[{"chapterTitle":"Roads","missionInfos":[
        {"missionConnectorLink":{"levelLink":{"levelKey":"forest_1"},"connectorKey":"c1"},"radioTextKey":{"key":"radio_1"}},
        {"isConnectedToLocation":true,"connectedLocation":15}]}]})");
    ASSERT_EQ(chain.missionChapters.size(), 1u);
    const auto& slots = chain.missionChapters[0].missionInfos;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].missionConnectorLink.LevelKey(), "forest_1");
    EXPECT_EQ(slots[0].radioTextKey.key, "radio_1");
    EXPECT_EQ(slots[0].playerLevelAfterCompleteMission, -1);
    EXPECT_EQ(slots[1].missionConnectorLink.LevelKey(), "");
    // Locations are stored by number: the 15 in the text is read as InfectedForest.
    EXPECT_EQ(slots[1].connectedLocation, WorldMap::LocationType::InfectedForest);

    // Comparing the two texts needs no equality operator on the records and covers every field the
    // writer puts out, with its order and format.
    Missions::MissionChapterList back(chain.GetTextValue());
    EXPECT_EQ(back.GetTextValue(), chain.GetTextValue());
}

TEST_F(RemoteRecordsTest, CraftRulesAreBuiltFromTheirTypedTextAndWrittenBackIntoIt) {
    Crafting::CraftItemRemoteSettingsList list;
    // The rule inside an entry is a class name with its JSON. The three entries cover a known
    // class, no rule text at all and an unknown class; the last two both end with a null rule
    // while the rest of the entry is still read.
    list.CreateObject(R"({"craftedItemsRemoteSettings":[
        {"itemKey":"weapon_axe","availableTypeString":{"type":"Craft.OpenType.AlwaysAvailableType","json":"{}"}},
        {"itemKey":"armor_vest","shouldDisableInCraftMenu":true},
        {"itemKey":"medicine_big","availableTypeString":{"type":"Craft.OpenType.Unknown","json":"{}"}}]})");
    const auto& entries = list.craftedItemsRemoteSettings;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_NE(dynamic_cast<Craft::OpenType::AlwaysAvailableType*>(entries[0].availableType.get()), nullptr);
    EXPECT_EQ(entries[1].availableType, nullptr);
    EXPECT_TRUE(entries[1].shouldDisableInCraftMenu);
    EXPECT_EQ(entries[2].availableType, nullptr);

    auto experience = std::make_shared<Craft::OpenType::AvailableByExperienceType>();
    experience->experienceLevel = 6;
    // This entry was read without any rule text, so the text that the second list reads can only
    // have been made from the object when the list was written.
    list.craftedItemsRemoteSettings[1].availableType = experience;
    Crafting::CraftItemRemoteSettingsList back;
    back.CreateObject(list.GetTextValue());
    auto* rule = dynamic_cast<Craft::OpenType::AvailableByExperienceType*>(
        back.craftedItemsRemoteSettings.at(1).availableType.get());
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->experienceLevel, 6);
}

TEST_F(RemoteRecordsTest, TheIgnoredOverridingTypesTravelByTheirClassName) {
    Level::IgnoreLevelOverridingsRemoteInfo info;
    // A default-constructed object is enough, because only its class is compared after the trip.
    info.ignoreOverridingDatas.push_back(std::make_shared<Character::Components::Health::HealthOverridingData>());
    Level::IgnoreLevelOverridingsRemoteInfo back;
    back.CreateObject(info.GetTextValue());
    ASSERT_EQ(back.OverridingDataTypes().size(), 1u);
    // Comparing with typeid asks for exactly this class, where a dynamic_cast would also accept a
    // class derived from it.
    EXPECT_EQ(back.OverridingDataTypes()[0], typeid(Character::Components::Health::HealthOverridingData));

    // A class that is no overriding data is left out with one error line
    // naming it; the rest of the text reads.
    back.CreateObject(R"({"ignoreOverridingDatas":[{"type":"Buildings.BuildingInfo","data":{}}]})");
    // The record still held the health entry from the read above. An empty list therefore shows
    // that CreateObject replaces the old entries instead of adding to them.
    EXPECT_TRUE(back.ignoreOverridingDatas.empty());
    EXPECT_TRUE(back.OverridingDataTypes().empty());
    EXPECT_EQ(CountLogsContaining("\"Buildings.BuildingInfo\" is left out"), 1);
    // The logs are not cleared in between, so this count also shows that the round trip above
    // logged no error.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

// The default-config asset.

TEST_F(RemoteRecordsTest, TheLiveRecordIsTheSdksOrAFreshOneAtItsDefaults) {
    // Takes away the record that SetUp published, so the SDK has none to give.
    NuvoKit::NuvoKitSdk::SetGameConfig(std::nullopt);
    NuvoKitGameConfig fresh = NuvoKitDefaultConfig::Config();
    // These are the values of a freshly built record, not those of the content file: sounds are 0
    // here, while the content defaults set them to 1.
    EXPECT_EQ(fresh.should_stack_fire_modificator, 1);
    EXPECT_EQ(fresh.is_sounds_enabled, 0);
    EXPECT_TRUE(fresh.vip_remote_info.empty());
    // The helper publishes the fixture's whole record again, so from here on the SDK has one and
    // Config must return it instead of a fresh one.
    SetText("vip_remote_info", "{}");
    EXPECT_EQ(NuvoKitDefaultConfig::Config().vip_remote_info, "{}");
}

TEST_F(RemoteRecordsTest, WithoutTheAssetTheDefaultRecordIsKeptInMemoryAndTheMissIsLoggedOnce) {
    Testing::TempDir empty;
    // An empty folder as the content root makes the asset impossible to find. The folder object
    // has to live until the end of the test, since the root keeps pointing at its path.
    Engine::Resources::SetContentRoot(empty.path());
    EXPECT_EQ(NuvoKitDefaultConfig::DefaultConfig().should_stack_fire_modificator, 1);
    NuvoKitGameConfig changed;
    changed.is_sounds_enabled = 1;
    // There is no asset to change, so the new record must be held in memory; the 1 read back next
    // cannot come from a fresh record, where the value is 0.
    NuvoKitDefaultConfig::SetDefaultConfig(changed);
    EXPECT_EQ(NuvoKitDefaultConfig::DefaultConfig().is_sounds_enabled, 1);
    // Three calls above needed the asset, and only one line was logged.
    EXPECT_EQ(CountLogsContaining("NuvoKitDefaultConfig"), 1);
}

// The content defaults.

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string and no error here. The JSON parser then
    // throws on the empty text, so a missing file still fails the test that asked for it.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The record the stand-in SDK builds from content/remote/defaults.json: a
// JSON text key holds a JSON string or a JSON value (taken as its compact
// text), an integer key a number.
NuvoKitGameConfig ContentDefaults() {
    // The ordered variant keeps the keys as the file has them. The plain json type would sort
    // them, and the text that dump makes below would change its order.
    const auto root = nlohmann::ordered_json::parse(ReadFile(Testing::ContentDir() / "remote" / "defaults.json"));
    NuvoKitGameConfig config;
    int set = 0;
    Engine::ForEachField(config, [&](const char* name, auto& field, Engine::FieldAccess) {
        // This leaves the lambda for the one field only; the walk goes on with the next. The
        // missing key shows up later as a count below 53.
        if (!root.contains(name)) return;
        ++set;
        const auto& value = root.at(name);
        // The branch is chosen while compiling, since a string cannot be assigned from the integer
        // branch's value in the way each field type needs. The reference has to be stripped first,
        // because decltype of field is a reference type and would never equal std::string.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>) {
            field = value.is_string() ? value.get<std::string>() : value.dump();
        } else {
            field = value.get<std::int32_t>();
        }
    });
    // Both counts are needed. A misspelled key in the file gives 52 set fields with 53 keys, and
    // an extra key gives 53 set fields with 54 keys.
    EXPECT_EQ(set, 53);
    EXPECT_EQ(root.size(), 53u);
    return config;
}

TEST_F(RemoteRecordsTest, TheAssetHoldsTheSameDefaultsAsTheRemoteDefaults) {
    const NuvoKitGameConfig remote = ContentDefaults();
    const NuvoKitGameConfig& asset = NuvoKitDefaultConfig::DefaultConfig();
    // DefaultConfig also answers without an asset, from a record in memory. This makes sure that
    // the comparison below is against a loaded asset.
    ASSERT_NE(NuvoKitDefaultConfig::Instance(), nullptr);
    // The walk hands its second record to the lambda as a mutable reference, so it is given a copy
    // and the asset's own record stays untouched.
    NuvoKitGameConfig copy = asset;
    Engine::ForEachFieldPair(
        remote, copy, [](const char* name, const auto& a, auto& b, Engine::FieldAccess) { EXPECT_EQ(a, b) << name; });
    // A fresh record has 0 here, so a 1 shows that the comparison was not between two records left
    // at their defaults.
    EXPECT_EQ(remote.is_sounds_enabled, 1);
    EXPECT_EQ(remote.should_stack_fire_modificator, 1);
}

TEST_F(RemoteRecordsTest, EveryContentDefaultReadsWithoutAnError) {
    // The record has to reach the SDK before the first controller call below, because those calls
    // read their texts from it.
    config = ContentDefaults();
    Publish();
    using A = Persistence::AbTestController;
    // Stops the test if the list is short, since elements 0 and 1 are indexed without a check
    // below.
    ASSERT_EQ(A::LevelLocationsInfo().size(), 3u) << "the sample locations";
    EXPECT_EQ(A::LevelLocationsInfo()[0].levelsInfos.levels.at(0).LevelKey(), "shop_01");
    // The hospital opens by completing the shop.
    const auto locations = A::LevelLocationsInfo();
    // The list is kept in a local variable, so the object this pointer refers to lives through the
    // checks that follow.
    const auto* byCompleting =
        dynamic_cast<const Level::OpenLevelByCompleteLevelData*>(locations[1].levelsInfos.levels.at(0).openType.get());
    ASSERT_NE(byCompleting, nullptr);
    EXPECT_EQ(byCompleting->LevelKeyToComplete(), "shop_01");
    EXPECT_TRUE(A::MissionChapterList()->missionChapters.empty());
    // A call whose result is ignored, here and below, is made for its side effect: a text that
    // cannot be read adds an error line, and the count at the end of the test catches it.
    A::PlayerDifficultyInfo();
    EXPECT_FALSE(A::VipRemoteInfo()->isVipAvailable);
    A::ZombieRemoteConfigByUnitKey();
    A::TemporaryLocationsRemoteInfo();
    EXPECT_GT(A::PlayerBaseStorageInfo()->maxSlotsCount, 0);
    A::CraftedItemsRemoteSettings();
    A::BuildingRemoteInfoList();
    EXPECT_TRUE(A::ResourceConvertSettings()->resourceConverterInfoList.has_value());
    A::RefreshingLocationsSettings();
    A::BackpackInteractionsRemoteSettings();
    A::CartoonRemoteConfig();
    EXPECT_TRUE(A::IsSoundsEnabled());
    EXPECT_TRUE(A::ShouldStackFireModificator());
    EXPECT_TRUE(A::IsEquipWeaponTutorialAvailable());
    A::EnergyRemoteInfo();
    A::MissionActionRemoteInfo();
    A::PlayerSkillsRemoteSettings();
    EXPECT_EQ(A::WeaponRemoteConfigs()->weaponRemoteConfigs.size(), 2u) << "the two sample weapons";
    A::ClothesRemoteConfigs();
    A::GameRemoteConfig();
    EXPECT_TRUE(A::StacksRemoteInfo()->pocketsBackpackInfo.has_value());
    A::FortuneWheelRemoteInfo();
    A::TutorialRemoteInfos();
    A::SiegeHordeRemoteInfo();
    A::PlayerBaseRewardChestRemoteInfo();
    EXPECT_NE(A::SpellBooksGenerationConfigs(), nullptr);
    A::RewardAidKitRemoteInfo();
    EXPECT_TRUE(A::BunkerRemoteSettings()->isCodeAvailable);
    A::RandomLevelLootList();
    A::IgnoreLevelOverridingsRemoteInfo();
    A::NonRemovableBackpackItemsRemoteInfo();
    A::BundlesRemoteConfigs();
    A::TradingRemoteInfo();
    A::DailyMissionsRemoteInfo();
    A::IdleRewardsRemoteInfo();
    A::RemoteChangeLevelObjects();
    A::MapFogRemoteInfo();
    A::VignetteRemoteInfo();
    EXPECT_GE(A::WeaponsSlotsRemoteInfo()->craftWeaponsCount, 1);
    A::PlayerAbilitiesConfigs();
    A::SpellsConfig();
    A::RemoteStoryPacksSettings();
    A::ItemsValuesList();
    // On failure the first logged message is printed as a hint. The test for an empty log is
    // needed because the message is built from element 0.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0) << (Logs().empty() ? "" : Logs()[0].message);
}

}  // namespace
