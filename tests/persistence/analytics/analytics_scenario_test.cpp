// The analytics protocol end to end: a scripted scenario on the game's
// services writes the SDK stand-in's events file, which must equal
// tests/fixtures/analytics/scenario.jsonl byte for byte. The file's times
// are the stepped clock's, so the run is deterministic.
//
// A deliberate change of the protocol (an event, a payload member, the
// order of calls) changes the file: regenerate it with
//     HF_UPDATE_GOLDEN=1 build/dev/tests/hf_persistence_tests --gtest_filter='AnalyticsScenario*'
// and review the diff before committing it.
#include <gtest/gtest.h>

#include "app/application_services.hpp"
#include "app/installers/global_mangers.hpp"
#include "base/buildings_data_handler.hpp"
#include "behaviour/bots/bots_manager.hpp"
#include "combat/backpack_clothes_item.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/update/update_manager.hpp"
#include "crafting/model/resource_converter_type.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/clothes_config.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/player_storage.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/i_mission.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "persistence/ads/offer_tracker.hpp"
#include "persistence/analytics/analytics_fixture.hpp"
#include "persistence/analytics/collect_loot_object_analytic_info.hpp"
#include "persistence/analytics_controller/analytic_controller.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/random.hpp"
#include "progression/experience_manager.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "skills/spells_manager.hpp"
#include "units/enemy.hpp"
#include "units/main_character_saving.hpp"
#include "units/model/vocabulary/unit_type.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace {

using Persistence::AnalyticManager;
using Testing::Analytics::TestItem;
using Testing::Analytics::TestJson;
using Testing::Analytics::TestRoom;
using Testing::Analytics::TestUnit;

// The story mission behind the scenario's mission reports: its key never changes, so two starts
// can differ only by what the missions manager holds, such as the completed count.
class Mission : public Missions::IMission {
public:
    std::string AnalyticKey() const override { return "find_radio"; }
};

// Holds the one long scenario test. SetUp builds the player's state in the game's global services,
// the helpers issue calls on them, and the test body decides the order, which is also the order of
// the lines in the events file. Since the state lives in globals, a value changed early in the
// test still shapes the reports that come later.
class AnalyticsScenarioTest : public Testing::Analytics::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // A fixed seed makes every run draw the same values from the engine's generator; a byte
        // for byte comparison could not survive values that vary.
        Engine::Random::InitState(20240101);
        // A fixed size, twice as wide as high, so that anything depending on the screen's shape
        // comes out the same on each machine.
        Engine::Screen::SetResolution(1000, 500);
        services_ = std::make_unique<Game::ApplicationServices>();  // the game's provider and wallet
        SetThePlayersSituation();
    }
    void TearDown() override {
        services_.reset();
        AnalyticsTest::TearDown();
    }

    // Sets the state that the reports' snapshots are drawn from: mission, experience level,
    // skills, health, storages, buildings and worn equipment. A number changed here can alter many
    // lines of the expected file, not just one.
    static void SetThePlayersSituation() {
        auto chapter = std::make_shared<Missions::MissionChapterInfo>();
        chapter->mission = std::make_shared<Mission>();
        Missions::MissionsManager::SetCurrentChapterInfo(chapter);
        Progression::ExperienceManager::SetCurrentLevel(2);
        Progression::PlayerUpgradesHandler::SetSkillsLevels({{"damage", 1}, {"health", 2}});
        Units::MainCharacterSaving::Instance().HealthCountChanged(80);
        // Wood lies in both places, 4 in the pockets and 20 in the base storage, so the two stores
        // stay distinguishable for the same key. Both have free slots: 2 of 12 and 1 of 10 are
        // listed as filled.
        Testing::SetUpPlayerStorage({.pocketSlots = 12,
                                     .baseStorageSlots = 10,
                                     .pockets = {std::make_shared<Testing::TestBackpackItem>("wood", 4),
                                                 std::make_shared<Testing::TestBackpackItem>("stone", 2)},
                                     .baseStorage = {std::make_shared<Testing::TestBackpackItem>("wood", 20)}});
        Base::BuildingsDataHandler::SetBuildingsLevels({{"fence", 1}});
        auto vest = std::make_shared<Combat::DamageBlockClothModification>();
        vest->maxDurability = 50;
        // Registered before the equipment is loaded below, so the vest's modification, with its
        // maximum of 50, is already known when the saved vest is read.
        Testing::SetRemoteClothModifications({{"clothes_vest", vest}});
        // What the player wore when the game last closed: the saved
        // equipment, read again (no events, no analytics).
        using Combat::EquipmentType;
        // Three kinds of saved item: clothes with a durability share (0.5), clothes without
        // durability data, and a weapon whose durability is a plain 7.5 and not a share.
        std::vector<Inventory::BackpackSavedObject> saved;
        saved.emplace_back(std::make_shared<Character::Inventory::BackpackClothesItem>(
            "clothes_vest", 1, R"({"durabilityPercent":0.5})", EquipmentType::Body));
        saved.emplace_back(
            std::make_shared<Character::Inventory::BackpackClothesItem>("clothes_cap", 1, "", EquipmentType::Hat));
        saved.emplace_back(
            std::make_shared<Weapons::Data::BackpackWeaponItem>("weapon_bat", 1, R"({"durability":7.5})"));
        // The savings must be filled before Load, which takes no arguments and so can only find
        // the items in what was stored.
        Persistence::SaveManager::StorageSavings().SetEquippedItemsData(saved);
        Combat::EquipmentDresser::Load();
    }

    // Goes through the game's own wallet and not straight to the analytics, so the reports come
    // from the wallet's change. A negative amount is a spending.
    static void AddCurrency(Inventory::CurrencyType type, int amount, const std::string& placement) {
        Game::GlobalMangers::CurrencyManager()->GetCurrencyController().AddCurrency(type, amount, placement);
    }

    // One call of every operation of the event catalogue.
    static void CallEveryCatalogueOperation() {
        using WorldMap::LocationType;
        // Wood appears twice, as 3 and as 2, with stone between. The list is handed over unmerged,
        // so the expected file also fixes how a repeated key is reported.
        const std::vector<Crafting::ItemAmount> items = {{"wood", 3}, {"stone", 1}, {"wood", 2}};
        // One object stands for both the enemies room and the bunker section, as its class
        // implements both interfaces. The save key and the name differ, so the file shows which of
        // them a report used.
        TestRoom room;
        room.saveKey = "3";
        room.name = "bunker_lab";
        // TestJson hands this text back unchanged from ToJson, so the payload is exactly what is
        // written here.
        TestJson trade(R"({"item_traded":"wood","item_traded_amount":5})");
        TestJson dailyMission(R"({"name":"collect_wood","quest_number":1,"reward":{"stone":2}})");
        TestItem kit("medicine_bandage", 2, Inventory::BackpackItemType::FirstAidKit);
        TestUnit crate;
        crate.position = {1.5f, 0, -2};
        // Less is collected than was stored, 3 wood of 5, so the two lists cannot be mistaken for
        // each other in the report.
        Persistence::CollectLootObjectAnalyticInfo loot;
        loot.defaultStoredItems = {{"wood", 5}};
        loot.collectedItems = {{"wood", 3}};
        // A fixed date for the wheel's refresh, so its reports take no argument from the running
        // clock.
        const Engine::DateTime refresh(2024, 3, 7, 0, 0, 0);

        // The calls below run twice in the test, so adding, removing or moving one changes the
        // expected file in two places.
        AnalyticManager::BuildBuilding(2, "MainHouse");
        AnalyticManager::FenceUpgrade("fence_north", 3);
        AnalyticManager::FenceRepair(2, 4);
        AnalyticManager::ObjectFixed("generator_7");
        AnalyticManager::TrackHordePopup(15);
        AnalyticManager::TrackHordeCameToBase(10, "first_horde", true);
        AnalyticManager::TrackHordeResult(10, "first_horde", false, 95, true, {{"fence_part", 2}});
        AnalyticManager::TrackFirstHordeStart(1, 3, "upgrade_building_fence_to_2_level_to_0_groups");
        AnalyticManager::TrackFirstHordeReward(items);
        AnalyticManager::TrackBunkerCodeViewed("4711");
        AnalyticManager::TrackBunkerRoomStarted(room);
        AnalyticManager::TrackBunkerRoomCompleted(room);
        AnalyticManager::TrackBunkerRoomFailed(room);
        AnalyticManager::TrackBunkerSectionCompleted(room);
        AnalyticManager::TrackSpecialBag("survivor_james", LocationType::Mine);
        AnalyticManager::TrackTraderRewardAvailable(Crafting::ItemAmount{"weapon_axe", 1}, {{"wood", 5}, {"stone", 2}});
        AnalyticManager::TrackTraderRewardClaimed(Crafting::ItemAmount{"weapon_axe", 1}, {{"wood", 5}, {"stone", 2}});
        AnalyticManager::TrackSurvivorWindowOpened("survivor_kate");
        AnalyticManager::TrackSurvivorJamesTradesRefreshed(true);
        AnalyticManager::TrackSurvivorJamesResourceExchanged(trade);
        AnalyticManager::TrackNewDailyMissionsAvailable({"collect_wood", "kill_zombies"});
        AnalyticManager::TrackDailyMissionCompleted(dailyMission);
        AnalyticManager::TrackAllDailyMissionsCompleted({"collect_wood", "kill_zombies"});
        AnalyticManager::TrackDailyMissionRewardsClaimed(dailyMission);
        AnalyticManager::TrackDailyMissionsMainRewardClaimed(
            {{"collect_wood", "kill_zombies"}, {{"currency_bones", 10}}});
        AnalyticManager::TrackIdleRewardCreated({"medicine_bandage", 1});
        AnalyticManager::TrackIdleRewardTaken({"medicine_bandage", 1});
        // Null during the first run, between levels, and the farm_1 level during the second; this
        // picks the level that the enter and exit reports receive.
        const Level::Level* level = CurrentLevel();
        // Its objects and character stay null, so between levels the reports get a level that has
        // a key and nothing else. It is declared before the reference below and lives as long.
        Testing::Analytics::TestLevel betweenLevels;
        betweenLevels.key = "map";
        // The cast gives both branches a common type; Level and TestLevel are unrelated classes,
        // and the expression would not compile without it. The reference binds to the chosen
        // object itself, with no copy made.
        const Persistence::IAnalyticLevel& anyLevel =
            level ? static_cast<const Persistence::IAnalyticLevel&>(*level) : betweenLevels;
        AnalyticManager::TrackLocationEnter(anyLevel);
        AnalyticManager::TrackLocationExit(anyLevel);
        AnalyticManager::TrackLocationChange("map", "farm_1", 3, 5);
        AnalyticManager::TempLocationAnnouncer("farm_1");
        AnalyticManager::TrackLocationRefreshed(LocationType::PineSawmill, false);
        AnalyticManager::TrackClosedByTransportLocationSelected(LocationType::MilitaryFortress);
        AnalyticManager::AutoLotLocation(LocationType::Hospital, 2);
        AnalyticManager::TrackEnergyUsed(2, 10, LocationType::Base, LocationType::CrashedPlane);
        AnalyticManager::TrackChestOpened("chest_red", 2, 5);
        AnalyticManager::TrackChestItemsTaken("farm_1", loot);
        AnalyticManager::TrackPickUpRewardWeapon("farm_1", "weapon_bow");
        AnalyticManager::TrackRandomLootAvailable("crate_3");
        AnalyticManager::TrackRandomLootOpened("crate_3", false);
        AnalyticManager::TrackSpecialLootShown("SpecialCrate");
        AnalyticManager::TrackSpecialLootOpened("SpecialCrate");
        AnalyticManager::TrackLetterShown("letter_1");
        AnalyticManager::TrackLetterFound("letter_2");
        AnalyticManager::CodeLockStarted("lock_1");
        AnalyticManager::CodeLockCompleted("lock_1");
        // Only the crate's position is set: it has no save key, no killer, and an enemies count of
        // 0.
        AnalyticManager::TrackExplosion("farm_1", crate);
        AnalyticManager::TrackDeath(Units::UnitType::Player, "Big Zombie", {1, 0, 2});
        AnalyticManager::TrackDeath(Units::UnitType::Bot, "player", {3, 0, 4});
        AnalyticManager::TrackRevive();
        AnalyticManager::TrackIntroCartoonShown();
        AnalyticManager::TrackIntroCartoonSkip();
        AnalyticManager::TrackSoundEnabled(true, "music");
        AnalyticManager::TrackVipWeaponEquipped("weapon_vip_gun");
        AnalyticManager::TrackVipCraftSlotWeaponUsed("weapon_axe");
        AnalyticManager::TrackVipChestClaimed({{"currency_skip_tickets", 1}, {"wood", 10}});
        // The enum is the fixture's own, described with Boost.Describe, which makes its
        // enumerators' names available at compile time. Renaming an enumerator there may therefore
        // reach the expected file.
        AnalyticManager::TrackWheelOpen(1, 0, Testing::Analytics::WheelAccessibility::CanSpinByAds, refresh);
        AnalyticManager::TrackWheelSpinResult(2, 0, refresh, "wheel_reward_3");
        AnalyticManager::TrackShopFreeChestOffer();
        AnalyticManager::TrackShopFreeChestAvailable();
        AnalyticManager::TrackShopFreeChestClaimed({{{"wood", 5}, {"currency_bones", 2}}});
        AnalyticManager::TrackInBoxOpened(Persistence::InBoxSource::InGameBase);
        AnalyticManager::TrackInboxItems(items, "vip_reward");
        AnalyticManager::TrackInBoxItemsClaimed(Persistence::InBoxSource::Shop, "medicine_bandage", 2,
                                                Inventory::BackpackItemType::FirstAidKit);
        AnalyticManager::SkillsUpgraded(3, "damage");
        AnalyticManager::BookSkillEquipped(1, "weapons", "spells_weapons_fire");
        AnalyticManager::BookSkillUnequipped(1, "weapons", "spells_weapons_fire");
        AnalyticManager::BookSkillUpgraded(2, "weapons", "spells_weapons_fire", "spell_book");
        AnalyticManager::TrackCraft(kit);
        AnalyticManager::TrackConverterStarted(Crafting::ResourceConverterType::Furnace, 60);
        AnalyticManager::TrackConverterCompleted(Crafting::ResourceConverterType::Furnace, 60, 20);
        // The same kit as in the craft report above, 2 bandages of the first aid type, this time
        // with a source.
        AnalyticManager::ItemApplied(kit, Persistence::ItemSourceType::Chest);
        AnalyticManager::TrackTutorialStep("joystick_tutorial", "moved");
        AnalyticManager::TrackLensMissionClick();
    }

    // Asks whether the manager exists before touching it, so that "no manager" and "no level" both
    // come out as null.
    static const Level::Level* CurrentLevel() {
        return Level::BaseLevelManager::IsInstanceExist() ? Level::BaseLevelManager::Instance()->CurrentLevel()
                                                          : nullptr;
    }

    // Returns a transform that belongs to the new game object; the caller only borrows the pointer
    // and must not delete it.
    static Engine::Transform* ObjectAt(const glm::vec3& position) {
        Engine::GameObject* object = Engine::GameObject::Create("Loot");
        object->transform()->SetPosition(position);
        return object->transform();
    }

    // A pointer and not a plain member, so that creation can wait until the SDK has started and
    // destruction can come before it stops.
    std::unique_ptr<Game::ApplicationServices> services_;
};

// One continuous run: missions, currency, ads, offer trackers, spells, then the catalogue outside
// and inside a level. The parts are not independent, since tickets, mission state and live
// trackers carry over, so moving a part can change the events of others.
TEST_F(AnalyticsScenarioTest, TheEventsFileMatchesTheGoldenScenario) {
    // Story missions: a start reported twice reaches the SDK once.
    AnalyticManager::TrackCurrentMissionStarted();
    AnalyticManager::TrackCurrentMissionStarted();
    AnalyticManager::TrackCurrentMissionCompleted();
    // The mission and its key stay the same, so the completed count is what sets the next start
    // apart from the two before it.
    Missions::MissionsManager::SetCompletedMissionsCount(1);
    AnalyticManager::TrackCurrentMissionStarted();
    AnalyticManager::TrackCurrentMissionFailed();
    StepFrames(1);

    // Currency through the wallet; a change without a placement is not
    // reported.
    AddCurrency(Inventory::CurrencyType::SkipTickets, 2, "daily_gift");
    AddCurrency(Inventory::CurrencyType::Bones, 5, "zombie_killed");
    AddCurrency(Inventory::CurrencyType::Bones, 3, "");
    // Against the starting balance the bones go to +5, +8 and then +4, so this spending is covered
    // by what was added above.
    AddCurrency(Inventory::CurrencyType::Bones, -4, "ability_bought");
    StepFrames(1);

    // Rewarded ads: two on tickets, the third an ad; offers only without
    // tickets.
    AnalyticManager::TrackEvent("scenario_ads", 0, 0, "", "");
    // Made while the 2 tickets added above are still held, so this offer is the unreported case.
    Persistence::AdsController::TrackRewardedOffer("ad_rewarded_level_loot");
    Persistence::AdsController::ShowRewarded("ad_rewarded_revive", nullptr);
    Persistence::AdsController::ShowRewarded("ad_rewarded_energy", nullptr);
    // The two calls before took the tickets from 2 to 1 to 0, so this one has to show an ad.
    // Changing the ticket amount in the currency part would shift which call that is.
    Persistence::AdsController::ShowRewarded("ad_rewarded_refresh_location", nullptr);
    // The same kind of call as the first offer, now with no tickets left, so it is reported.
    Persistence::AdsController::TrackRewardedOffer("ad_rewarded_level_weapon");
    StepFrames(1);

    // Offer trackers under the main camera (at the origin, looking along +z).
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    // The tag has to be in place before Camera::main() is asked for below.
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
    // Straight ahead at distance 10. The trackers are locals of the test and so stay alive through
    // all the later frames, not only the three stepped here.
    Persistence::RewardedOfferTracker inView(ObjectAt({0, 0, 10}), Engine::Camera::main(), "ad_rewarded_level_loot");
    // 40 to the side at a depth of 10 is about 76 degrees off the camera's axis.
    Persistence::RewardedOfferTracker outOfView(ObjectAt({40, 0, 10}), camera, "ad_rewarded_level_weapon");
    // Mirrors the first tracker: it also lies on the camera's axis, and only the sign of the depth
    // tells them apart.
    Persistence::RewardedOfferTracker behind(ObjectAt({0, 0, -10}), camera, "ad_rewarded_base_chest_loot");
    // Close to the axis, about 8 degrees off, so its place would not keep it out of view; only the
    // Dispose call, made before any frame is stepped, sets it apart.
    Persistence::RewardedOfferTracker disposed(ObjectAt({1, 1, 10}), camera, "ad_rewarded_aid_kit");
    disposed.Dispose();
    // The callback ignores the string it is given and reports a fixed name.
    Persistence::SpecialLootOfferTracker special(ObjectAt({-1, 1, 10}), camera, "", [](const std::string&) {
        AnalyticManager::TrackSpecialLootShown("SpecialCrate");
    });
    // More than one frame, so a tracker that reported on each frame in view would leave extra
    // lines in the file.
    StepFrames(3);

    // Spells with the spells model on and off.
    Skills::SpellsConfig on;
    on.isEnabled = true;
    Skills::SpellsManager spellsOn(on);
    Skills::SpellsManager spellsOff{Skills::SpellsConfig{}};
    // The controllers must exist before the events are raised, or nothing would be listening. They
    // are declared after the managers they point to, so they are destroyed before them.
    Persistence::AnalyticController followsOn(nullptr, &spellsOn);
    Persistence::AnalyticController followsOff(nullptr, &spellsOff);
    Skills::SpellInfo spell;
    spell.skill = {Skills::SkillType::SpellsDodgeBoss, 1};
    spell.spellConfig.category = Skills::SpellCategory::Dodge;
    // The spell is shared by both passes and its level is not set back: the first pass equips at
    // level 1 and upgrades to 2, while the second already equips at 2.
    for (Skills::SpellsManager* spells : {&spellsOn, &spellsOff}) {
        spells->GetSpellsController().OnSpellEquipped.Raise(&spell);
        // Raised before the event goes out, since listeners get a pointer to this spell and read
        // its level as it is at that moment.
        spell.skill.level = 2;
        spells->GetSpellsController().OnSpellUpgraded.Raise(&spell, "spell_book");
        spells->GetSpellsController().OnSpellUnequipped.Raise(&spell);
    }
    StepFrames(1);

    // The catalogue between levels.
    CallEveryCatalogueOperation();
    StepFrames(1);

    // The catalogue inside a level.
    Engine::GameObject* root = Engine::GameObject::Create("Level");
    // Built by hand and not with EnterLevel, because the level becomes current only after its
    // objects are ready; here the controller also sits on the level's own object and not on a
    // child.
    auto* level = root->AddComponent<Level::Level>();
    level->levelKey = "farm_1";
    auto* objects = root->AddComponent<Level::LevelObjectsController>();
    // Two generators, one of which needs nothing: its handler, built
    // with the enemies', opens it at once.
    for (const char* key : {"generator_7", "generator_8"}) {
        Engine::GameObject* generator = Engine::GameObject::Create(key);
        generator->transform()->SetParent(root->transform());
        auto* fixable = generator->AddComponent<LevelObjects::FixableObject>();
        fixable->saveKey = key;
        // Only generator_8 asks for an item, so generator_7 is the one opened at once, leaving one
        // of two fixed. The comparison uses the saved key because comparing the loop's char
        // pointer with a literal would compare addresses.
        if (fixable->saveKey == "generator_8") fixable->neededItems.push_back(Inventory::ItemData{});
        objects->fixableObjects.emplace_back(fixable);
    }
    // Comes before the enemies are set up, as that call initialises the controller, which should
    // find the generators and the loots already in its lists.
    PlaceOpenedLoots(objects, 2);
    SetKilledEnemies(objects, 2, 5);  // 40 %
    // From here CurrentLevel() returns farm_1, so the second catalogue run passes the real level
    // in place of the "map" one.
    Level::BaseLevelManager::Instance()->SetCurrentLevel(level);
    // One rival bot in the level's bots model.
    auto bots = std::make_shared<Behaviour::BotsModel>(nullptr);
    bots->AddBot(Engine::GameObject::Create("Bot")->AddComponent<Units::Enemy>());
    // The model is handed to the manager before the reports below, so they are made with the bot
    // present.
    Behaviour::BotsManager::SetModel(bots);
    AnalyticManager::TrackCurrentMissionStarted();  // already reported: the SDK gets no second start
    AnalyticManager::TrackCurrentMissionFailed();
    // The same helper with the same literal arguments: apart from the level passed, differences
    // from the first run come from the state built since.
    CallEveryCatalogueOperation();
    StepFrames(1);

    Testing::ExpectGolden("analytics/scenario.jsonl", Testing::ReadFileBytes(NuvoKit::NuvoKitSdk::EventsFile()));
}

}  // namespace
