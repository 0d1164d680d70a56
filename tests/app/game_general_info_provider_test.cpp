// The game's provider of the snapshot sources reads the game's services.
#include "app/game_general_info_provider.hpp"

#include <gtest/gtest.h>

#include "base/buildings_data_handler.hpp"
#include "behaviour/bots_manager.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/player_storage.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/level_objects_controller.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/i_mission.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "persistence/model/tutorial_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "progression/experience_manager.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "units/main_character_saving.hpp"

namespace {

// The smallest mission that can have a chapter key: its fixed key becomes the first part of
// "find_radio_farm" below.
class Mission : public Missions::IMission {
public:
    std::string AnalyticKey() const override { return "find_radio"; }
};

class GameGeneralInfoProviderTest : public Testing::PlatformTest {
protected:
    // Made anew for each test and given nothing: the tests change the game's services and then ask
    // this provider, so what it returns must have come from them.
    Game::GameGeneralInfoProvider provider_;
};

TEST_F(GameGeneralInfoProviderTest, NothingThereUntilTheServicesHaveSomething) {
    EXPECT_EQ(provider_.CurrentLevel(), nullptr);
    // Has to follow the CurrentLevel call above, since it checks that the question did not create
    // the manager.
    EXPECT_FALSE(Level::BaseLevelManager::IsInstanceExist());  // asking made none
    EXPECT_EQ(provider_.CurrentChapterInfo(), nullptr);
    EXPECT_EQ(provider_.CompletedMissionsCount(), 0);
    EXPECT_EQ(provider_.PlayerLevel(), 0);
    EXPECT_EQ(provider_.PlayerHealthCount(), -1);  // never saved: "not set"
    EXPECT_TRUE(provider_.EquippedClothes().empty());
    EXPECT_TRUE(provider_.PlayerItems().empty());
    EXPECT_EQ(provider_.CurrentQualityName(), "High");  // the engine starts at its last level
    EXPECT_FALSE(provider_.IsTimeLimitedLocation("farm"));
}

TEST_F(GameGeneralInfoProviderTest, TheRunningLevelAndItsObjects) {
    Engine::GameObject* root = Engine::GameObject::Create("Level");
    auto* level = root->AddComponent<Level::Level>();
    level->levelKey = "farm";
    // The controller sits on a child object, not on the level's own, so the level has to find it
    // further down its hierarchy.
    Engine::GameObject* controllers = Engine::GameObject::Create("Controllers");
    controllers->transform()->SetParent(root->transform());
    controllers->AddComponent<Level::LevelObjectsController>()->lootingObjectsHelper.openedLootsCount = 3;
    Level::BaseLevelManager::Instance()->SetCurrentLevel(level);
    ASSERT_EQ(provider_.CurrentLevel(), level);
    EXPECT_EQ(provider_.CurrentLevel()->LevelKey(), "farm");
    // Fatal, because the next line calls through this pointer.
    ASSERT_NE(provider_.CurrentLevel()->AnalyticLevelObjects(), nullptr);
    EXPECT_EQ(provider_.CurrentLevel()->AnalyticLevelObjects()->OpenedLootsCount(), 3);
}

TEST_F(GameGeneralInfoProviderTest, TheMissionCursorAndTheOpenedLootsOnStart) {
    auto chapter = std::make_shared<Missions::MissionChapterInfo>();
    chapter->mission = std::make_shared<Mission>();
    // The chapter's key is the mission's key, an underscore and this level key: "find_radio" and
    // "farm" give "find_radio_farm". The connector key has no part in it.
    chapter->missionConnectorLink.levelLink.levelKey = "farm";
    chapter->missionConnectorLink.connectorKey = "radio";
    Missions::MissionsManager::SetCurrentChapterInfo(chapter);
    Missions::MissionsManager::SetCompletedMissionsCount(7);
    // Three different numbers, so a mix-up would show: the first one, 1, is what
    // CurrentChapterIndex gives back.
    Missions::MissionsManager::SetCursor(1, 2, 9);
    ASSERT_NE(provider_.CurrentChapterInfo(), nullptr);
    EXPECT_EQ(provider_.CurrentChapterInfo()->AnalyticKey(), "find_radio_farm");
    EXPECT_EQ(provider_.CompletedMissionsCount(), 7);
    EXPECT_EQ(provider_.CurrentChapterIndex(), 1);
    // Checked twice below, in the tutorial savings and through the provider, so the value is known
    // to be stored in the savings and not just remembered by the provider.
    provider_.SetOpenedLootsCountOnCurrentMissionStarted(4);
    EXPECT_EQ(Persistence::SaveManager::TutorialSavings().OpenedLootsCountOnCurrentMissionStarted(), 4);
    EXPECT_EQ(provider_.OpenedLootsCountOnCurrentMissionStarted(), 4);
}

TEST_F(GameGeneralInfoProviderTest, ThePlayersStateEquipmentAndStorages) {
    Progression::ExperienceManager::SetCurrentLevel(5);
    Progression::PlayerUpgradesHandler::SetSkillsLevels({{"damage", 2}});
    Units::MainCharacterSaving::Instance().HealthCountChanged(60);
    // Healable health counts towards the reported total: 60 + 15 = 75.
    Units::MainCharacterSaving::Instance().AddHealableHealth(15);
    // Registered for the vest only. The provider takes the maximum durability from here and the
    // percentage from the item's JSON, so the vest reports 80 and the cap, which has no
    // modification, reports no maximum.
    auto blocker = std::make_shared<Combat::DamageBlockClothModification>();
    blocker->maxDurability = 80;
    Combat::ClothesHelper::SetModification("clothes_vest", blocker);
    // The fractions 0.25 and 12.5 are exact in binary, so the float results can be compared with
    // EXPECT_EQ.
    Combat::EquipmentDresser::SetEquippedClothes(
        {std::make_shared<Testing::TestBackpackItem>("clothes_vest", 1, R"({"durabilityPercent":0.25})"),
         std::make_shared<Testing::TestBackpackItem>("clothes_cap", 1, R"({"durabilityPercent":0.5})")});
    Combat::EquipmentDresser::SetEquippedItems(
        Combat::EquipmentType::Weapon,
        {std::make_shared<Testing::TestBackpackItem>("weapon_bat", 1, R"({"durability":12.5})")});
    // The amounts 3, 10 and 100 use different decimal digits, so a sum shows which storages were
    // counted: 113 is all three, while 13 would be the pockets and the base storage.
    Testing::SetUpPlayerStorage({.pocketSlots = 18,
                                 .baseStorageSlots = 5,
                                 .vipStorageSlots = 5,
                                 .pockets = {std::make_shared<Testing::TestBackpackItem>("wood", 3)},
                                 .baseStorage = {std::make_shared<Testing::TestBackpackItem>("wood", 10)},
                                 .vipStorage = {std::make_shared<Testing::TestBackpackItem>("wood", 100)}});
    Behaviour::BotsManager::SetBotsCount(1);
    Base::BuildingsDataHandler::SetBuildingsLevels({{"fence", 3}});

    EXPECT_EQ(provider_.PlayerLevel(), 5);
    EXPECT_EQ(provider_.SkillsByLevel(), (std::map<std::string, int>{{"damage", 2}}));
    EXPECT_EQ(provider_.PlayerHealthCount(), 75);
    std::vector<Persistence::AnalyticClothes> clothes = provider_.EquippedClothes();
    // Fatal, since the lines below index both entries. They come back in the order in which they
    // were equipped.
    ASSERT_EQ(clothes.size(), 2u);
    EXPECT_EQ(clothes[0].maxDurability, std::optional<float>(80));
    EXPECT_EQ(clothes[0].durabilityPercent, 0.25f);
    EXPECT_EQ(clothes[1].maxDurability, std::nullopt);
    ASSERT_EQ(provider_.EquippedWeapons().size(), 1u);
    EXPECT_EQ(provider_.EquippedWeapons()[0].durability, 12.5f);
    // The wood in the two storages is not among these items; only the pockets count as the
    // player's.
    EXPECT_EQ(provider_.PlayerItems().size(), 1u);
    EXPECT_EQ(provider_.BaseStorageItems()[0].amount, 10);
    // The second argument picks the storage: -1 adds up all of them, 1 is the pockets and 2 the
    // base storage.
    EXPECT_EQ(provider_.GetItemAmount("wood", -1), 113);
    EXPECT_EQ(provider_.GetItemAmount("wood", 1), 3);
    EXPECT_EQ(provider_.GetItemAmount("wood", 2), 10);
    // The pocket slots alone, without the five slots of either storage.
    EXPECT_EQ(provider_.InventorySize(), 18);
    EXPECT_EQ(provider_.BotsCount(), 1);
    EXPECT_EQ(provider_.BuildingsLevels(), (std::map<std::string, int>{{"fence", 3}}));
}

TEST_F(GameGeneralInfoProviderTest, UnreadableItemDataGivesTheFreshValuesAndOneError) {
    Combat::EquipmentDresser::SetEquippedItems(
        Combat::EquipmentType::Weapon, {std::make_shared<Testing::TestBackpackItem>("weapon_bat", 1, "{not json")});
    // Each EquippedWeapons call reads the item's data again and logs again, so one more call in
    // this test would raise the count expected at the end. The weapon itself stays in the list
    // although its data can't be read.
    ASSERT_EQ(provider_.EquippedWeapons().size(), 1u);
    // With no readable data the durability falls back to 1.
    EXPECT_EQ(provider_.EquippedWeapons()[0].durability, 1);
    EXPECT_EQ(CountLogsContaining("have error json info"), 2);  // read once per call above
}

}  // namespace

namespace {

class GameGeneralInfoProviderQualityTest : public Testing::PlatformTest {};

TEST_F(GameGeneralInfoProviderQualityTest, TheQualityNameIsTheCurrentLevels) {
    Game::GameGeneralInfoProvider provider;
    // Low is not the starting level, which the first test shows to be High, so a provider that
    // returned a fixed or early-read name would fail.
    FyrnCommon::QualitySettings::Core::QualitySettingsManager::TrySetQualityLevel(
        FyrnCommon::QualitySettings::Core::QualityLevelType::Low);
    EXPECT_EQ(provider.CurrentQualityName(), "Low");
}

}  // namespace
