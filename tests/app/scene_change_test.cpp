// The game's start and its scene changes over the sample content: the boot
// through the splash into the first scene, the change behind a loading
// window with its events, lock, touch gate and analytics line, the one
// event system that lasts through every scene, the refused
// second change, the windowless change, the first scene's choice and the
// scene root's redirect to the base.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/installers/global_mangers.hpp"
#include "app/start_hooks.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/input/touch_manager.hpp"
#include "core/runtime/scene_loading/loading_controller.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/load_first_scene_controller.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/nuvokit_events.hpp"
#include "fixtures/platform_test.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/currency_ui_data.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "offers/shop/shop_manager.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "persistence/analytics_controller/analytic_controller.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/application.hpp"
#include "platform/object/object_api.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/event_system.hpp"
#include "skills/abilities/player_abilities_manager.hpp"

namespace {

using Core::LoadingViewType;
using Core::SceneLoader;
using Core::SceneType;

// Fixture that writes down each scene event as a line of text, in the order of arrival, so that a
// test can compare the whole sequence at once. Tests that look at a later change clear the list
// after Boot, because the boot leaves an entry of its own.
class SceneChangeTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The build list has to be known before Boot, which loads its scene by index 0.
        Engine::SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
        follow(SceneLoader::OnNewSceneStartLoading(), "start");
        follow(SceneLoader::OnNewSceneLoaded(), "loaded");
        follow(SceneLoader::OnNewSceneShowed(), "showed");
    }

    // An entry is the given name, the scene type and, while updates are blocked, a mark. A start
    // event for the map that comes while CanUpdate is false gives "start Map (locked)"; the same
    // event with updates running would lack the mark, so the list tests the lock along with the
    // order.
    void follow(Engine::Event<SceneType>& event, std::string name) {
        subscriptions_.push_back(event.Subscribe([this, name](SceneType type) {
            events.push_back(name + " " + std::string(Engine::EnumName(type)) +
                             (Core::UpdateManager::Instance()->CanUpdate() ? "" : " (locked)"));
        }));
    }

    // As the runner does: the start hooks, then the boot scene.
    void Boot() {
        Game::RunStartHooks();
        Engine::SceneManager::LoadScene(0);
        // Long enough for the splash and the first scene behind it; the tests expect to stand in
        // that scene when Boot returns.
        StepSeconds(6);
    }

    // Touch is open when no one is left on the list of those who asked for it to be closed.
    static bool TouchIsOpen() { return Core::TouchManager::Requesters().empty(); }

    std::vector<std::string> events;

private:
    // Declared after the event list, so it is destroyed before it: the callbacks write into that
    // list through the captured this.
    std::vector<Engine::Subscription> subscriptions_;
};

TEST_F(SceneChangeTest, TheBootGoesThroughTheSplashIntoTheFirstScene) {
    Boot();
    EXPECT_EQ(SceneLoader::GetCurrentScene(), SceneType::Game);
    ASSERT_TRUE(Level::BaseLevelManager::IsInstanceExist());
    ASSERT_NE(Level::BaseLevelManager::Instance()->CurrentLevel(), nullptr);
    EXPECT_EQ(Level::BaseLevelManager::Instance()->CurrentLevel()->levelKey, "shop_01");
    EXPECT_EQ(Core::SplashScreenEvents::IsLoaded(), std::optional<bool>(true));
    EXPECT_EQ(events, std::vector<std::string>{"loaded Game"}) << "the splash's end announces the first scene";
    EXPECT_TRUE(TouchIsOpen());
    // The first run on the device: both tutorial steps, then the flag.
    const auto steps = Testing::ReadSdkEvents("trackTutorialStep");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]["args"]["stepName"], "start_loading");
    EXPECT_EQ(steps[1]["args"]["stepName"], "finish_loading");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::DevicePrefs::GetInt("is_first_loading", -1), 0);
    EXPECT_EQ(Testing::ReadSdkEvents("trackApplicationLoaded").size(), 1u);
    EXPECT_EQ(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Exception), 0);
}

TEST_F(SceneChangeTest, TheApplicationContainerHoldsWhatTheViewsTheAdsAndTheAnalyticsAsk) {
    Boot();
    const Engine::DI::DiContainer* app = Core::GameExtensions::ApplicationContainer();
    ASSERT_NE(app, nullptr);
    EXPECT_NE(app->TryResolve<Shop::ShopManager>(), nullptr);
    EXPECT_NE(app->TryResolve<Skills::PlayerAbilitiesManager>(), nullptr);
    EXPECT_NE(app->TryResolve<Inventory::ICurrencyUiItems>(), nullptr);
    EXPECT_NE(app->TryResolve<Persistence::AnalyticController>(), nullptr);
    // Compares pointers: the container must hand out the very wallet that GlobalMangers holds, not
    // a second one with its own balance.
    EXPECT_EQ(app->TryResolve<Core::Currency::CurrencyManager>(), Game::GlobalMangers::CurrencyManager());
    Persistence::AdsController::TrackRewardedOffer("test_offer");  // asks the wallet for skip tickets
    // The call above returns nothing to check, so a missing wallet would show only in the log.
    EXPECT_EQ(CountLogsContaining("No currency manager"), 0);
}

TEST_F(SceneChangeTest, ThePlayerStorageReachesTheBaseStoresOnlyOnTheBase) {
    Boot();
    EXPECT_EQ(Inventory::PlayerStorageController::AllAvailableStorageForCraft(), Inventory::StorageType::Player);
    // LoadScene only begins the change; the scene is current after the steps that follow. The
    // player's storage is read once before and once after, so the same call is seen to answer
    // Player in the first scene and All on the base.
    SceneLoader::LoadScene(SceneType::PlayerBase, LoadingViewType::Fade);
    StepSeconds(4);
    ASSERT_EQ(SceneLoader::GetCurrentScene(), SceneType::PlayerBase);
    EXPECT_EQ(Inventory::PlayerStorageController::AllAvailableStorageForCraft(), Inventory::StorageType::All);
}

TEST_F(SceneChangeTest, APauseSavesTheStorageAndTheEquipment) {
    using Inventory::PlayerStorageController;
    Boot();
    auto make = [](const char* key) { return Inventory::ItemsFactory::CreateBackPackItem(key, 1, "", false); };
    // Counts the slots whose JSON contains the key as a piece of text. A longer key with this one
    // inside would count as well, so the keys used here must not be parts of each other.
    auto savedWith = [](const std::vector<Inventory::BackpackSavedObject>& slots, const std::string& key) {
        return std::count_if(slots.begin(), slots.end(), [&](const Inventory::BackpackSavedObject& slot) {
            return slot.itemJson.find(key) != std::string::npos;
        });
    };
    std::shared_ptr<Inventory::IBackpackItem> previous;
    Combat::EquipmentType type = Combat::EquipmentType::None;
    ASSERT_TRUE(Combat::EquipmentDresser::TryEquipItem(make("backpack_small"), previous, type,
                                                       Persistence::ItemSourceType::Backpack, false, false));
    ASSERT_TRUE(PlayerStorageController::TryAddItem(make("collectable_wood"), Inventory::StorageType::Player));
    // Held by reference and read both before and after the pause, so the later reads see what the
    // pause has written.
    const Persistence::StorageSavings& savings = Persistence::SaveManager::StorageSavings();
    const std::string pocket = PlayerStorageController::PocketBackpack()->Key();
    ASSERT_EQ(savedWith(savings.GetBackpackItems(pocket), "collectable_wood"), 0) << "nothing is saved on its own";
    // The equipment is written with every equip, to reach the same flush as
    // the containers the item left.
    ASSERT_EQ(savedWith(savings.EquippedItemsData(), "backpack_small"), 1);

    // The pause is the only step between the two readings: the wood goes from 0 saved slots to 1.
    // The equipment was saved when it was put on and stays at 1, so saving it again adds no second
    // entry.
    Engine::Application::SetPaused(true);
    EXPECT_EQ(savedWith(savings.GetBackpackItems(pocket), "collectable_wood"), 1);
    EXPECT_EQ(savedWith(savings.EquippedItemsData(), "backpack_small"), 1);
    Engine::Application::SetPaused(false);
}

TEST_F(SceneChangeTest, ALaterRunReportsNoTutorialStep) {
    // Has to be set before Boot, as the start is where the flag is read. The loaded report is
    // still expected once, because it does not depend on the first run.
    Engine::DevicePrefs::SetInt("is_first_loading", 0);
    Boot();
    EXPECT_TRUE(Testing::ReadSdkEvents("trackTutorialStep").empty());
    EXPECT_EQ(Testing::ReadSdkEvents("trackApplicationLoaded").size(), 1u);
}

TEST_F(SceneChangeTest, AChangeBehindTheHintWindowRaisesItsEventsInOrderAndReportsTheChange) {
    Boot();
    events.clear();
    SceneLoader::LoadScene(SceneType::Map, LoadingViewType::Hint);
    // No frame has been stepped yet, so the start event is raised inside LoadScene itself, with
    // updates already blocked.
    EXPECT_EQ(events, std::vector<std::string>{"start Map (locked)"});
    EXPECT_TRUE(SceneLoader::IsCurrentSceneLoading());
    EXPECT_TRUE(SceneLoader::IsLoaderFirstLaunched());

    // A second change while this one runs is refused.
    SceneLoader::LoadScene(SceneType::PlayerBase, LoadingViewType::Fade);
    // The refusal leaves the running change alone: the full list below holds only events of the
    // map, and the map is the scene that ends up current.
    EXPECT_EQ(CountLogsContaining("is refused"), 1);

    StepSeconds(1);
    EXPECT_FALSE(Core::UpdateManager::Instance()->CanUpdate()) << "locked until the minimum time has passed";
    EXPECT_FALSE(Core::LoadingController::Instance()->IsLoadingCompleted());
    // Four seconds in all since the change began. The loaded and showed entries carry no mark, so
    // updates were running again by the time each was raised.
    StepSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start Map (locked)", "loaded Map", "showed Map"}));
    EXPECT_TRUE(Core::UpdateManager::Instance()->CanUpdate());
    EXPECT_TRUE(Core::LoadingController::Instance()->IsLoadingCompleted());
    EXPECT_EQ(SceneLoader::CurrentLoadingStatus(), Core::CurrentLoadingStatus::VisualHidden);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), SceneType::Map);
    EXPECT_TRUE(TouchIsOpen());

    std::vector<nlohmann::json> changes;
    for (const nlohmann::json& e : Testing::ReadSdkEvents("trackEvent"))
        if (e["args"]["eventName"] == "location_change_loading_finished") changes.push_back(e);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["args"]["param1Str"], "shop_01") << "from the level";
    EXPECT_EQ(changes[0]["args"]["param2Str"], "map");
    EXPECT_GE(changes[0]["args"]["param2Int"].get<int>(), 2000) << "the window stays up its minimum time";
    EXPECT_GT(changes[0]["args"]["param1Int"].get<int>(), 0);
}

TEST_F(SceneChangeTest, FromTheMapTheOriginIsTheMapAndTheDestinationTheNewLevel) {
    Boot();
    SceneLoader::LoadScene(SceneType::Map, LoadingViewType::Fade);
    StepSeconds(4);
    SceneLoader::LoadScene(SceneType::Game, LoadingViewType::Hint);
    StepSeconds(4);
    std::vector<nlohmann::json> changes;
    for (const nlohmann::json& e : Testing::ReadSdkEvents("trackEvent"))
        if (e["args"]["eventName"] == "location_change_loading_finished") changes.push_back(e);
    // Both changes are reported: entry 0 is the way from the shop to the map, entry 1 the way
    // back. The second is the one with the map as its origin, where no level key is at hand to
    // name it.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1]["args"]["param1Str"], "map");
    EXPECT_EQ(changes[1]["args"]["param2Str"], "shop_01");
}

TEST_F(SceneChangeTest, TheBootsEventSystemAndItsTouchGateLastThroughEveryLaterScene) {
    Boot();
    Engine::UI::EventSystem* boot = Engine::UI::EventSystem::current();
    ASSERT_NE(boot, nullptr);
    // The order enters and leaves both kinds of scene, and comes to the map a second time, so an
    // event system brought along by any of them would show up.
    for (SceneType scene : {SceneType::Map, SceneType::Game, SceneType::Map}) {
        SCOPED_TRACE(std::string(Engine::EnumName(scene)));
        SceneLoader::LoadScene(scene, LoadingViewType::Hint);
        StepSeconds(5);
        ASSERT_EQ(SceneLoader::GetCurrentScene(), scene);
        EXPECT_EQ(Engine::UI::EventSystem::current(), boot) << "taps reach the new scene's UI";
        EXPECT_EQ(Core::TouchManager::MainEventSystem(), boot);
        EXPECT_TRUE(TouchIsOpen());
        // The gate still closes and opens the one event system.
        Core::TouchManager::DisableInput(this);
        EXPECT_EQ(Engine::UI::EventSystem::current(), nullptr);
        Core::TouchManager::EnableInput(this);
        EXPECT_EQ(Engine::UI::EventSystem::current(), boot);
    }
    EXPECT_EQ(Engine::FindObjectsByType<Engine::UI::EventSystem>(true).size(), 1u);
}

TEST_F(SceneChangeTest, AnUnknownViewOrSceneIsAnErrorBeforeAnythingIsLocked) {
    Boot();
    events.clear();
    SceneLoader::LoadScene(SceneType::Map, LoadingViewType::None);
    SceneLoader::LoadScene(SceneType::None, LoadingViewType::Hint);
    // One error for the missing view and one for the missing scene. The empty event list and the
    // open lock show that both calls ended before the start event, so there is nothing to undo.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Core::UpdateManager::Instance()->CanUpdate());
    EXPECT_EQ(SceneLoader::CurrentLoadingStatus(), Core::CurrentLoadingStatus::VisualHidden);
}

TEST_F(SceneChangeTest, TheWindowlessChangeRaisesLoadedAndShowedInOneFrame) {
    Boot();
    events.clear();
    // Takes the frame number of each event, loaded first. It is declared before the two
    // subscriptions so that it outlives the callbacks that write to it.
    std::vector<int> frames;
    auto loaded =
        SceneLoader::OnNewSceneLoaded().Subscribe([&](SceneType) { frames.push_back(Engine::Time::frameCount()); });
    auto showed =
        SceneLoader::OnNewSceneShowed().Subscribe([&](SceneType) { frames.push_back(Engine::Time::frameCount()); });
    SceneLoader::LoadMapSceneByStart();
    StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start Map (locked)", "loaded Map", "showed Map"}));
    ASSERT_EQ(frames.size(), 2u);
    // Equal numbers mean that no frame lies between the two events; a change behind a window has
    // the window's closing in between.
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_TRUE(Core::UpdateManager::Instance()->CanUpdate());
    EXPECT_TRUE(TouchIsOpen());
}

TEST_F(SceneChangeTest, TheSavedOnBaseFlagSendsTheGameSceneToTheBase) {
    // Saved before Boot, so the choice of the first scene already sees it and the base is loaded
    // directly.
    Level::LevelToLoadSaveData::SetIsOnBase(true);
    Boot();
    EXPECT_EQ(Core::LoadFirstSceneController::FirstSceneIndex(), SceneLoader::BASE_SCENE_INDEX);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), SceneType::PlayerBase);
    ASSERT_NE(Level::BaseLevelManager::Instance()->CurrentLevel(), nullptr);
    EXPECT_EQ(Level::BaseLevelManager::Instance()->CurrentLevel()->levelKey, "player_base");
}

TEST_F(SceneChangeTest, TheGameSceneWithTheOnBaseFlagReloadsToTheBase) {
    Boot();
    // Set only after Boot, so the first scene was still the level. The load below really enters
    // the game scene, and its root then starts a second change to the base; two changes in a row
    // are why eight seconds are stepped here. The flag is still set at the end, so the redirect
    // does not use it up.
    Level::LevelToLoadSaveData::SetIsOnBase(true);
    SceneLoader::LoadScene(SceneType::Game, LoadingViewType::Fade);
    StepSeconds(8);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), SceneType::PlayerBase) << "the scene root redirected the player";
    EXPECT_TRUE(Level::LevelToLoadSaveData::IsOnBase());
}

}  // namespace
