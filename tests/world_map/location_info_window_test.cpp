// The location window from its template: the travel buttons and panels by
// the energy, the run and the location; the travel texts; the items it
// lists and their order; the panel height; the refresh part; the actions.
// Driven by taps through the event system, as a player taps.
#include "world_map/map/location_info_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "fixtures/currency_views.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "level_objects/random_level_loot_manager.hpp"
#include "offers/in_box_manager.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "skills/model/skills_view_config.hpp"
#include "skills/spell_books/spell_book_items.hpp"
#include "skills/spell_books_generators_manager.hpp"
#include "ui/currency/currency_buttons.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/model/location_info_window_info.hpp"
#include "world_map/energy/energy_extensions.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/level_item_element.hpp"
#include "world_map/map/location_cleared_window.hpp"
#include "world_map/map/refresh_location_views.hpp"
#include "world_map/model/energy_savings.hpp"

namespace {

using Engine::GameObject;
using WorldMap::LocationType;

// Positions are laid out so that distances come out whole. From the base at (0, 0), the hospital
// at (6, 8) and the shop at (0, 10) are both 10 units away, which gives 0.5 * 10 = 5 energy, 6 *
// 10 = 60 s on foot and 2 * 10 = 20 s running.
WorldMap::EnergyLocationRemoteInfo Entry(LocationType type, float x, float y) {
    WorldMap::EnergyLocationRemoteInfo info;
    info.locationType = type;
    info.position = {x, y};
    info.runEnergyCoefficient = 0.5f;     // 10 units away: 5 energy
    info.walkDurationCoefficient = 6.0f;  // 60 s
    info.runDurationCoefficient = 2.0f;   // 20 s
    return info;
}

// One location with a single level. Sub-levels are not listed here: shop_01_cellar reaches the
// tests through the level settings only.
WorldMap::LevelLocationsInfo Location(LocationType type, const std::string& key) {
    WorldMap::LevelLocationsInfo location;
    location.locationType = type;
    Level::LevelInfo level;
    level.levelLink.levelKey = key;
    location.levelsInfos.levels.push_back(level);
    return location;
}

// Every test starts in a fresh Map scene with a window manager, a container and three known
// locations. Energy is off until EnergyOn is called, because only that call makes an EnergyManager
// and binds it. The container holds plain addresses, so what is bound must live as long as a
// window may use it.
class LocationInfoWindowTest : public Testing::CurrencyViewsFixture {
protected:
    // The order matters. The base fixture comes first, then the SDK, then whatever the SDK or the
    // scene load replaces. The container is filled before a window can open and look things up in
    // it. The table tests also call this by hand, once per row.
    void SetUp() override {
        CurrencyViewsFixture::SetUp();
        Testing::StartTestSdk(data_.path());
        // The scripted ads again: the SDK's start installed its own service.
        auto ads = std::make_unique<Testing::ScriptedAdsApi>();
        // The address is taken before the move. The service owns the object from then on, and api
        // only observes it.
        api = ads.get();
        Persistence::ApiService::Initialize(std::move(ads));
        Persistence::AdsController::ResetManager();
        DeviceClock();
        // A fixed portrait size keeps the layout the same on each run, which matters because Tap
        // works out its points from the laid-out corners.
        Engine::Screen::SetResolution(1080, 1920);
        // The scene list has to be set before a scene is activated by its index, since the lookup
        // below is dereferenced without a check.
        Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
        Engine::SceneManager::ActivateBuilt(*Core::SceneLoader::SceneIndex(Core::SceneType::Map), {},
                                            Engine::LoadSceneMode::Single);
        // The map scene replaced the fixture's scene objects: made again in it.
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        Core::UpdateManager::Instance();
        sounds = Engine::Instantiate(Engine::Resources::LoadTemplate("core/SoundManager"))
                     ->GetComponent<FyrnCommon::SoundManager::SoundManager>();
        // A new container for each set-up, so an EnergyManager bound by an earlier test or table
        // row is not found by the next one.
        container = std::make_unique<Engine::DI::DiContainer>();
        container->BindInstance<FyrnCommon::SoundManager::SoundManager>(sounds);
        container->BindInstance<Shop::ShopManager>(&shop);
        container->BindInstance<Skills::PlayerAbilitiesManager>(&abilities);
        Core::GameExtensions::SetContainer(container.get());
        // Mine is left out on purpose: AnUnlistedLocationShowsLockedWithOneError depends on its
        // being absent from this list.
        const std::vector<WorldMap::LevelLocationsInfo> locations = {
            Location(LocationType::Shop, "shop_01"), Location(LocationType::Hospital, "hospital_01"),
            Location(LocationType::Base, Level::AllLevelsSettings::GetPlayerBaseLevelKey())};
        WorldMap::LevelLocationsDataHandler::Initialize(locations);
        // Dispose clears what an earlier set-up left, as the controller is static and SetUp runs
        // many times in one process.
        Level::LevelsOpeningController::Dispose();
        Level::LevelsOpeningController::Initialize(locations);
        // Trips start from the current location, so the distances and prices in the tests are
        // measured from the base at (0, 0).
        Savings().SetCurrentLocation(LocationType::Base);
        GameObject* ui = GameObject::Create("UI");
        // The windows get a parent of their own under the UI object. The manager needs
        // windowTransform assigned before the first ShowWindowWithInfo.
        GameObject* windows = GameObject::Create("Windows");
        windows->transform()->SetParent(ui->transform());
        manager = ui->AddComponent<UI::WindowManager>();
        manager->windowTransform = windows->transform();
    }
    void TearDown() override {
        // The energy manager goes first, while the SDK and the saves it was set up with still
        // exist.
        energy.reset();
        // The flag is static and outlives the fixture. Without this line, a test that turns it on
        // would make runs free in the tests after it.
        WorldMap::EnergyExtensions::SetInfiniteEnergy(false);
        Testing::StopTestSdk();
        CurrencyViewsFixture::TearDown();
    }
    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }

    // The map scene's energy, on, with full energy of `stored`.
    WorldMap::EnergyManager& EnergyOn(int stored = 10) {
        // The remote values and the saved energy must both be in place before the manager is made
        // and initialized. The binding comes last, so a window opened before this call behaves as
        // with energy off. The returned reference stays valid until TearDown or another call.
        WorldMap::EnergyRemoteInfo remote;
        remote.isEnergyEnabled = true;
        remote.defaultEnergyLocationRemoteInfo = {3, 40.0f, 8.0f};
        remote.energyLocationsRemoteInfos = {Entry(LocationType::Base, 0, 0), Entry(LocationType::Hospital, 6, 8),
                                             Entry(LocationType::Shop, 0, 10)};
        remote.maxEnergyAmount = 10;
        // Far longer than the time any test steps through, so no point refills midway and the
        // stored amount stays as the test set it.
        remote.durationToRefillOneEnergy = 10000.0f;
        const std::string text = Persistence::FyrnJson::ToJson(remote, false);
        Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.energy_remote_info = text; });
        WorldMap::EnergySavedData data;
        data.currentEnergy = stored;
        data.maxEnergy = 10;
        // Saved as of now, so there is no time away that could count towards a refill at start.
        data.lastTime = FyrnCommon::CustomTypes::FyrnDateTime::Now();
        Persistence::SaveManager::EnergySavings().SetEnergySavedData(data);
        energy = std::make_unique<WorldMap::EnergyManager>(nullptr);
        energy->Initialize();
        container->BindInstance<WorldMap::EnergyManager>(energy.get());
        return *energy;
    }

    // Builds the record a window is opened with. The lock state comes from the argument alone and
    // is not asked of the opening controller, so a test can lock a location freely. The location's
    // display data is copied here, so changes to the catalogue must be made before this call to
    // reach the record.
    std::shared_ptr<Windows::LocationInfoWindowInfo> Record(LocationType location, bool isOpened = true) {
        auto info = std::make_shared<Windows::LocationInfoWindowInfo>();
        info->locationType = location;
        if (const WorldMap::LocationInfo* display = WorldMap::LevelLocationsData::GetLocationInfo(location))
            info->locationInfo = *display;
        info->isLevelOpened = isOpened;
        info->closedLevelText = "Reach level 3";
        info->isBase = location == LocationType::Base;
        if (const Level::LevelsInfos* levels = WorldMap::LevelLocationsDataHandler::GetAllLevels(location))
            for (const Level::LevelInfo& level : levels->levels) info->levelsKeys.push_back(level.LevelKey());
        return info;
    }
    // Thirty frames of 0.05 s are 1.5 s, which lets the window open and settle before its texts
    // are read or its buttons tapped. Tests that time a trip must count this 1.5 s too.
    WorldMap::LocationInfoWindow* Open(std::shared_ptr<Windows::LocationInfoWindowInfo> info) {
        WorldMap::LocationInfoWindow* window = manager->ShowWindowWithInfo<WorldMap::LocationInfoWindow>(info);
        StepFrames(30, 0.05f);
        return window;
    }
    WorldMap::LocationInfoWindow* Open(LocationType location, bool isOpened = true) {
        return Open(Record(location, isOpened));
    }
    // Null when no location window is active, which is how the tests see that an action closed it.
    WorldMap::LocationInfoWindow* Shown() const { return manager->GetActiveWindow<WorldMap::LocationInfoWindow>(); }

    // The travel controls a player sees.
    static std::string Visible(WorldMap::LocationInfoWindow* window) {
        // Names are joined by single spaces in the fixed order of the calls below, so a row's
        // expected text must keep that order: "walk run", not "run walk". Nothing shown gives an
        // empty string.
        std::string seen;
        // Asks for activeInHierarchy rather than activeSelf, so a button that is on inside a
        // switched-off panel counts as hidden, as it does for a player.
        auto add = [&seen](const char* name, const Engine::GameObject* object) {
            if (object != nullptr && object->activeInHierarchy()) seen += seen.empty() ? name : std::string(" ") + name;
        };
        add("go", window->GoButton() ? window->GoButton()->gameObject() : nullptr);
        add("walk", window->walkButton->gameObject());
        add("run", window->runButton->gameObject());
        add("speedUp", window->speedUpButton->gameObject());
        add("unavailable", window->unavailableRunLocationPanel.Get());
        add("onTheWay", window->onTheWayPanel.Get());
        return seen;
    }
    // Taps the centre of a control, in a frame.
    void Tap(const Engine::Component* control) {
        // An ASSERT here leaves only Tap, not the test that called it. A missing control is
        // recorded as a failure, and the test then goes on without the tap.
        ASSERT_NE(control, nullptr);
        auto* rect = dynamic_cast<Engine::UI::RectTransform*>(control->transform());
        ASSERT_NE(rect, nullptr);
        // Corners 0 and 2 are diagonally opposite, so half their sum is the centre: (100, 200) and
        // (300, 260) give (200, 230). The single frame after it lets the event system handle the
        // tap.
        auto corners = rect->GetWorldCorners();
        Engine::InputInjection::Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
        StepFrames(1, 0.05f);
    }
    // An unset reference reads as an empty string, so a text missing from the template fails a
    // comparison instead of crashing the test.
    static std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) { return text ? text->text() : ""; }

    Testing::TempDir data_;
    UI::WindowManager* manager = nullptr;
    // Owned here, while the container keeps only the address.
    std::unique_ptr<WorldMap::EnergyManager> energy;
};

// Each row: the energy, a trip under way (none, a walk or a run to the
// hospital), the location shown, whether it is opened: the travel controls
// shown. The base is current.
TEST_F(LocationInfoWindowTest, TravelButtonsTable) {
    enum Trip { None, Walk, Run };
    struct Row {
        const char* what;
        bool energyOn;
        Trip trip;
        LocationType location;
        bool opened;
        std::string visible;
    };
    // A lock hides every control whether energy is on or off. With energy on, a trip decides next:
    // its target shows the speed-up or the on-the-way panel, and everywhere else is unavailable,
    // the current base included. Only without a trip does it matter whether the location is the
    // current one.
    const std::vector<Row> rows = {
        {"off, opened", false, None, LocationType::Hospital, true, "go"},
        {"off, locked", false, None, LocationType::Hospital, false, ""},
        {"off, the base", false, None, LocationType::Base, true, "go"},
        {"on, the current location", true, None, LocationType::Base, true, "go"},
        {"on, another location", true, None, LocationType::Hospital, true, "walk run"},
        {"on, a locked one", true, None, LocationType::Hospital, false, ""},
        {"on, walking there", true, Walk, LocationType::Hospital, true, "speedUp"},
        {"on, running there", true, Run, LocationType::Hospital, true, "onTheWay"},
        {"on, walking elsewhere", true, Walk, LocationType::Shop, true, "unavailable"},
        {"on, running elsewhere", true, Run, LocationType::Shop, true, "unavailable"},
        {"on, the base while walking", true, Walk, LocationType::Base, true, "unavailable"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The framework has already run SetUp before the body, so each row first undoes the state
        // before it and then builds its own. The last row stays set up for the framework's own
        // TearDown.
        TearDown();
        SetUp();
        if (row.energyOn) {
            // This local name hides the fixture's window manager inside the block. Open is not
            // affected, as it uses the member.
            WorldMap::EnergyManager& manager = EnergyOn();
            if (row.trip == Walk) manager.SlowRunToLocation(LocationType::Hospital);
            if (row.trip == Run) {
                // The return value is checked because a refused run would leave no trip, and the
                // row would then test the wrong state. The full 10 energy covers the price of 5.
                ASSERT_TRUE(manager.TryFastRunToLocation(LocationType::Hospital));
            }
        }
        WorldMap::LocationInfoWindow* window = Open(row.location, row.opened);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Visible(window), row.visible);
        // The icon follows the lock alone, while the two other locked views depend on energy as
        // well. A locked hospital shows the description with energy on and the locked go button
        // with energy off, never both.
        EXPECT_EQ(window->lockIcon->activeSelf(), !row.opened);
        EXPECT_EQ(window->lockedDescription->activeSelf(), row.energyOn && !row.opened);
        EXPECT_EQ(window->lockedGoButton->activeSelf(), !row.energyOn && !row.opened);
        // The caption is checked in all rows with energy on, also where the button itself is
        // hidden, so the window must set it whatever controls it shows.
        if (row.energyOn) {
            EXPECT_EQ(window->GoButton()->ButtonText()->text(), "ENTER");
        }
    }
}

TEST_F(LocationInfoWindowTest, TravelTextsAndTheFreeMarker) {
    EnergyOn();
    WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital);
    EXPECT_EQ(TextOf(window->runEnergyText), "5");
    EXPECT_TRUE(window->runEnergyText->gameObject()->activeSelf());
    EXPECT_FALSE(window->emptyRunEnergyObject->activeSelf());
    // Ten units at 6 s each are 60 s, which is exactly one minute and so needs the padded minutes
    // form. The run's 20 s stays below a minute and takes the short form.
    EXPECT_EQ(TextOf(window->walkDurationText), "01m 00s");
    EXPECT_EQ(TextOf(window->runDurationText), "20s") << "no minutes: seconds only";
    // The window is closed fully before the flag changes, so the second half checks a window
    // filled anew and not one refreshed in place.
    window->Hide();
    StepFrames(30, 0.05f);

    WorldMap::EnergyExtensions::SetInfiniteEnergy(true);
    window = Open(LocationType::Hospital);
    EXPECT_FALSE(window->runEnergyText->gameObject()->activeSelf());
    EXPECT_TRUE(window->emptyRunEnergyObject->activeSelf()) << "a free run shows its marker";
}

// During a walk to the hospital its window counts the time left down each
// frame, with the speed-up's price and the time it would leave; another
// location's window says it is unavailable for that time.
TEST_F(LocationInfoWindowTest, TextsFollowTheTripEachFrame) {
    // The walk starts before the window opens, so about 1.5 s of its 60 s have passed when the
    // first texts are read.
    EnergyOn().SlowRunToLocation(LocationType::Hospital);
    WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital);
    const std::string first = TextOf(window->speedUpOnTheWayDurationText);
    const std::string firstSpeedUp = TextOf(window->speedUpDurationText);
    EXPECT_EQ(TextOf(window->speedUpEnergyText), "5");
    // These frames add 30 s to the 1.5 s spent opening, so 28.5 s of the 60 s are left. The price
    // follows the time left: 5 * 28.5 / 60 is about 2.4 and shows as 3, so it is rounded up.
    StepFrames(600, 0.05f);  // half the walk
    const std::string later = TextOf(window->speedUpOnTheWayDurationText);
    EXPECT_NE(first, later);
    // The speed-up panel and the on-the-way panel have a text each for the same time. Both are
    // kept up to date, although only the speed-up is shown during a walk.
    EXPECT_EQ(later, TextOf(window->onTheWayDurationText));
    EXPECT_EQ(TextOf(window->speedUpEnergyText), "3") << "about half the walk left: half the run's cost";
    EXPECT_NE(TextOf(window->speedUpDurationText), firstSpeedUp);
    window->Hide();
    StepFrames(30, 0.05f);

    window = Open(LocationType::Shop);
    // rfind from position 0 that returns 0 means "starts with". The next check asks for more than
    // the bare prefix, so the time must follow it.
    EXPECT_EQ(TextOf(window->unavailableLocationText).rfind(WorldMap::LocationInfoWindow::UNAVAILABLE_TEXT, 0), 0u);
    EXPECT_NE(TextOf(window->unavailableLocationText), WorldMap::LocationInfoWindow::UNAVAILABLE_TEXT);
}

TEST_F(LocationInfoWindowTest, GoRunWithTooLittleEnergyWalkAndSpeedUp) {
    // Go into an opened location.
    int gone = 0;
    // No EnergyManager is bound yet, so this opened location offers the go button instead of walk
    // and run.
    WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital, true);
    auto heard = window->OnGoButtonClicked.Subscribe([&] { ++gone; });
    Tap(window->GoButton());
    EXPECT_EQ(gone, 1);
    StepFrames(30, 0.05f);
    EXPECT_EQ(Shown(), nullptr);

    // Run without enough energy: the window stays and no trip starts.
    WorldMap::EnergyManager& manager = EnergyOn(2);
    // The stored 2 energy is below the price of 5. The run button is still there to tap, and it is
    // the tap that must be refused.
    window = Open(LocationType::Hospital);
    Tap(window->runButton.Get());
    StepFrames(5, 0.05f);
    EXPECT_FALSE(manager.IsRunStarted());
    // The same window object must still be active, not just another window of its type.
    EXPECT_EQ(Shown(), window);
    // Written with this-> because the local EnergyManager of the same name hides the window
    // manager here.
    this->manager->HideAllActiveWindows();  // the refill offer too
    StepFrames(30, 0.05f);

    // Walk: the trip starts and the window closes; then speed it up.
    manager.GetEnergyModel()->SetEnergy(10, true);
    window = Open(LocationType::Hospital);
    Tap(window->walkButton.Get());
    StepFrames(30, 0.05f);
    // IsRunStarted is true for a walk as well as a run, so only IsFast tells the two apart.
    EXPECT_TRUE(manager.IsRunStarted());
    EXPECT_FALSE(manager.GetRunModel()->IsFast());
    EXPECT_EQ(Shown(), nullptr);
    window = Open(LocationType::Hospital);
    // Checked before the tap, since a tap on a hidden button would do nothing and the failure
    // would show up only later.
    ASSERT_TRUE(window->speedUpButton->gameObject()->activeInHierarchy());
    Tap(window->speedUpButton.Get());
    StepFrames(30, 0.05f);
    // Speeding up turns the walk under way into a fast trip, and the window closes as it does
    // after a start.
    EXPECT_TRUE(manager.GetRunModel()->IsFast());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(LocationInfoWindowTest, RunWithEnoughEnergyStartsAndCloses) {
    WorldMap::EnergyManager& manager = EnergyOn(10);
    WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital);
    int tutorial = 0;
    auto heard = window->OnTutorialButtonClicked.Subscribe([&](WorldMap::LocationInfoWindow*) { ++tutorial; });
    // With energy on and no trip under way, the run button is the one the tutorial points to, so
    // tapping it must raise the tutorial event as well as start the run.
    EXPECT_EQ(window->TutorialButton(), window->runButton.Get());
    Tap(window->runButton.Get());
    StepFrames(30, 0.05f);
    EXPECT_TRUE(manager.IsRunStarted());
    EXPECT_TRUE(manager.GetRunModel()->IsFast());
    EXPECT_EQ(tutorial, 1);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(LocationInfoWindowTest, ClosedLocationGoRaisesNothing) {
    int gone = 0;
    int tutorial = 0;
    WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital, false);
    auto heard = window->OnGoButtonClicked.Subscribe([&] { ++gone; });
    auto told = window->OnTutorialButtonClicked.Subscribe([&](WorldMap::LocationInfoWindow*) { ++tutorial; });
    EXPECT_EQ(TextOf(window->lockedLevelDescriptionTexts.front()), "Reach level 3");
    // Called directly, because a locked location hides its go button and a tap could not reach it.
    // The click must not enter the location, yet it still raises the tutorial event.
    window->GoButton()->ButtonClicked();
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(tutorial, 1);
}

// The items: the catalogue's drops of the location's levels and sub-levels
// (the looting objects' too), without the sure items and the hidden keys,
// ordered by value with ties kept.
TEST_F(LocationInfoWindowTest, ItemsSureAndPossible) {
    // With an empty value list all items tie, so the first expectation checks the catalogue order
    // by itself.
    Testing::ChangeRemoteConfig(
        [](NuvoKit::NuvoKitGameConfig& config) { config.items_values_list = R"({"itemsValues":[]})"; });
    // The cellar, a sub-level of the shop, drops two items of its own.
    for (Level::LevelData& data : Level::AllLevelsSettings::Instance()->levelData)
        if (data.levelKey == "shop_01_cellar")
            data.lootingObjectsDropData = {Level::ObjectItemsDropData(
                "crate", true,
                {Inventory::ItemData("zeta_item", 1, Inventory::BackpackItemType::None, false, ""),
                 Inventory::ItemData("alpha_item", 1, Inventory::BackpackItemType::None, false, "")})};
    // Read from the settings rather than written out, so the test does not depend on the sample
    // shop's exact drops. Two are needed: the first becomes the sure item, and another must remain
    // to show that ties keep their order.
    std::vector<std::string> shopItems = Level::AllLevelsSettings::GetLevelItems("shop_01", true);
    ASSERT_GE(shopItems.size(), 2u) << "the sample shop drops items";

    WorldMap::LocationInfoWindow* window = Open(LocationType::Shop);
    std::vector<std::string> all = shopItems;
    // The cellar drops zeta_item before alpha_item, yet alpha_item is expected first, so the order
    // within a level is not the order of its drop list.
    all.push_back("alpha_item");
    all.push_back("zeta_item");
    EXPECT_EQ(window->PossibleItemKeys(), all) << "the location's own levels first, then the sub-levels'";
    window->Hide();
    StepFrames(30, 0.05f);

    // Sure items are taken out; values order what is left, ties kept.
    WorldMap::LevelLocationsData::Instance()->locationInfos[LocationType::Shop].levelItemsList = {
        Inventory::ItemData(shopItems.front(), 3, Inventory::BackpackItemType::None, false, "")};
    // Only zeta_item has a value, so it moves from last place to first, and the items without an
    // entry stay tied behind it.
    Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) {
        config.items_values_list = R"({"itemsValues":[{"itemKey":"zeta_item","value":5}]})";
    });
    window = Open(LocationType::Shop);
    // If the shop drops a, b and c, then a is taken out as the sure item, zeta_item leads by
    // value, and the rest keep their old order: zeta_item, b, c, alpha_item.
    std::vector<std::string> expected = {"zeta_item"};
    for (std::size_t i = 1; i < shopItems.size(); ++i) expected.push_back(shopItems[i]);
    expected.push_back("alpha_item");
    EXPECT_EQ(window->PossibleItemKeys(), expected);
    std::vector<WorldMap::LevelItemElement*> sure;
    // Sure items and possible ones sit under different parents, so searching below each parent
    // counts them apart: one sure cell with its amount of 3, and one reward cell for each possible
    // key.
    window->levelItemsParent->gameObject()->GetComponentsInChildren(sure);
    ASSERT_EQ(sure.size(), 1u);
    EXPECT_EQ(sure.front()->Amount(), 3);
    EXPECT_TRUE(sure.front()->amountContainer->activeSelf());
    std::vector<WorldMap::LevelItemElement*> rewards;
    window->rewardItemsGridLayoutGroup->gameObject()->GetComponentsInChildren(rewards);
    EXPECT_EQ(rewards.size(), expected.size());
}

// A level's random loot from the remote pools joins its possible items,
// after the level's own drops, each key once.
TEST_F(LocationInfoWindowTest, TheRandomLevelLootJoinsThePossibleItems) {
    // The pools must be in the config before the loot manager is initialized below. The entry
    // names shop_01 and gives a key that the catalogue does not drop.
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.items_values_list = R"({"itemsValues":[]})";
        config.random_level_loot_list =
            R"({"levelLootRemoteInfos":[{"levelLink":{"levelKey":"shop_01"},"levelRandomLootObjectInfos":[)"
            R"({"levelLootObjectLinks":[],"rewriteLevelLootRandomInfos":[)"
            R"({"itemData":{"itemKey":"random_only_item","itemAmount":1},"weight":1}]}]}]})";
    });
    LevelObjects::RandomLevelLootManager randomLoot;
    randomLoot.Initialize();
    container->BindInstance<LevelObjects::RandomLevelLootManager>(&randomLoot);
    // Builds what the window would list without random loot: the shop's own keys, then those of
    // the cellar that are not there yet. The window is then expected to hold exactly one key more.
    std::vector<std::string> expected = Level::AllLevelsSettings::GetLevelItems("shop_01", true);
    for (const std::string& key : Level::AllLevelsSettings::GetLevelItems("shop_01_cellar", true))
        if (std::find(expected.begin(), expected.end(), key) == expected.end()) expected.push_back(key);
    // If the catalogue already dropped this key, finding it once in the window would prove nothing
    // about the random pools.
    ASSERT_EQ(std::find(expected.begin(), expected.end(), "random_only_item"), expected.end());

    WorldMap::LocationInfoWindow* window = Open(LocationType::Shop);
    const std::vector<std::string>& possible = window->PossibleItemKeys();
    ASSERT_FALSE(possible.empty());
    EXPECT_EQ(std::count(possible.begin(), possible.end(), "random_only_item"), 1);
    EXPECT_EQ(possible.size(), expected.size() + 1);
    // Closed before randomLoot goes out of scope, since the container knows only its address.
    window->Hide();
    StepFrames(30, 0.05f);
}

// The panel height over the possible items' count against a grid of fixed
// columns, for a plain and a various-cargo location, and the base.
TEST_F(LocationInfoWindowTest, PanelHeight) {
    // The sizes are read from the template through a first window, so the expected heights follow
    // the template when it is restyled. This relies on the hospital's own items fitting without
    // growth, because the height read here serves as the ungrown one.
    WorldMap::LocationInfoWindow* probe = Open(LocationType::Hospital);
    const float start = probe->panelRectTransform->rect().height;
    const float grow = probe->panelYIncreaseOnManyRewardRows;
    const float cargo = probe->variousValuableCargoPanelHeight;
    const float baseY = probe->baseLocationPanelY;
    probe->Hide();
    StepFrames(30, 0.05f);
    // Hospital's level drops the given keys from its one looting object.
    auto drops = [](int count) {
        Level::LevelData* hospital = nullptr;
        for (Level::LevelData& data : Level::AllLevelsSettings::Instance()->levelData)
            if (data.levelKey == "hospital_01") hospital = &data;
        Level::ObjectItemsDropData drop;
        drop.objectId = "box";
        drop.isEnabled = true;
        // Numbered keys are all different, so the window's possible items count exactly as many as
        // the row asks for.
        for (int i = 0; i < count; ++i)
            drop.items.emplace_back("item_" + std::to_string(100 + i), 1, Inventory::BackpackItemType::None, false, "");
        hospital->lootingObjectsDropData = {drop};
        // Both chance tables are emptied as well, or their items would add to the box's and shift
        // the number of rows.
        hospital->itemsDropChances[0].reset();
        hospital->itemsDropChances[1].reset();
    };
    struct Row {
        const char* what;
        int items;
        bool variousCargo;
        float height;
    };
    // The template's grid has 5 columns; its cargo table: 2 rows 150, 3 rows 300.
    const std::vector<Row> rows = {
        {"five fit", 5, false, start},
        {"six grow", 6, false, start + grow},
        {"cargo, one row", 4, true, cargo},
        {"cargo, two rows", 6, true, cargo + 150},
        {"cargo, four rows: the largest key's", 17, true, cargo + 300},
    };
    // Rows are the count divided by 5 columns, rounded up: 5 items make 1 row, 6 make 2 and 17
    // make 4. The cargo table has no entry for 1 row, so nothing is added, and 4 rows lie beyond
    // its last key, 3, so that key's 300 is used.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        drops(row.items);
        WorldMap::LevelLocationsData::Instance()->locationInfos[LocationType::Hospital].isVariousValuableCargo =
            row.variousCargo;
        WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital);
        // Checks the premise first: with another number of items, the height below would belong to
        // a different row of the table.
        ASSERT_EQ(window->PossibleItemKeys().size(), static_cast<std::size_t>(row.items));
        EXPECT_FLOAT_EQ(window->PanelHeight(), row.height);
        // Only a plain location grows by the fixed step. Cargo heights come from their own table
        // and do not count as growth, even when the panel is taller.
        EXPECT_EQ(window->IsPanelGrownForRows(), !row.variousCargo && row.height != start);
        window->Hide();
        StepFrames(30, 0.05f);
    }
    // The base keeps its own fixed height whatever its items are, and its additional panel stays
    // off.
    WorldMap::LocationInfoWindow* base = Open(LocationType::Base);
    EXPECT_FLOAT_EQ(base->PanelHeight(), baseY);
    EXPECT_FALSE(base->additionalContentPanel->activeSelf());
}

TEST_F(LocationInfoWindowTest, AnUnlistedLocationShowsLockedWithOneError) {
    // The record says opened, yet the window must show the location as locked, because the remote
    // list has no entry for it.
    auto info = Record(LocationType::Mine, true);
    info->locationInfo = {};
    // Set after the record was made and its display data cleared, so the name can reach the window
    // only through its own lookup in the catalogue. It is shown in capitals.
    WorldMap::LevelLocationsData::Instance()->locationInfos[LocationType::Mine].locationName = "Mine";
    std::vector<std::string> errors;
    // The listener holds a reference to the local list, so it is removed as soon as the window has
    // opened. Opening steps 30 frames, so exactly one error also means it is not repeated on each
    // frame.
    const int listener = Engine::Log::AddListener([&errors](Engine::LogType type, std::string_view message) {
        if (type == Engine::LogType::Error) errors.emplace_back(message);
    });
    WorldMap::LocationInfoWindow* window = Open(info);
    Engine::Log::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("is not in the remote list"), std::string::npos);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->lockIcon->activeSelf());
    EXPECT_EQ(TextOf(window->locationNameTexts.front()), "MINE");
    EXPECT_EQ(Visible(window), "");
}

}  // namespace

// The scripted ads, also recording the analytics events sent with their
// first number.
class RecordingAdsApi : public Testing::ScriptedAdsApi {
public:
    std::vector<std::string> events;
    // Stores one line per event, such as "auto_loot_location 0 hospital". The second number and
    // the last text are dropped, so tests cannot check them through events.
    void TrackEvent(const std::string& name, int first, int, const std::string& text, const std::string&) override {
        events.push_back(name + " " + std::to_string(first) + " " + text);
    }
};

// Auto loot of the hospital: a price in bones, the items to the inbox, the
// cleared window and its repeats.
class AutoLootWindowsTest : public LocationInfoWindowTest {
protected:
    // The base set-up installs plain scripted ads, which are replaced here by the recording ones.
    // Events sent before this point are therefore not in the list. The item stores must be filled
    // before a test creates an item.
    void SetUp() override {
        LocationInfoWindowTest::SetUp();
        auto ads = std::make_unique<RecordingAdsApi>();
        recording = ads.get();
        // api and recording point to the same object, so the base fixture's helpers and this class
        // see the same ads.
        api = ads.get();
        Persistence::ApiService::Initialize(std::move(ads));
        Persistence::AdsController::ResetManager();
        Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
        appContainer.BindInstance<Offers::InBoxManager>(&inbox);
    }
    // The hospital's auto loot: two scraps at the given price.
    void PriceAutoLoot(int price) {
        // Works on a copy of the list and initializes the handler with the whole of it again.
        // SetUp installs the list without auto loot, so this must come after SetUp and before the
        // window opens.
        std::vector<WorldMap::LevelLocationsInfo> locations =
            WorldMap::LevelLocationsDataHandler::LevelLocationsInfos();
        for (WorldMap::LevelLocationsInfo& location : locations)
            if (location.locationType == LocationType::Hospital) {
                // emplace drops any earlier config, so a test can call this twice to change the
                // price.
                location.autoLootConfig.emplace();
                location.autoLootConfig->currencyItem = Inventory::CurrencyItem(CurrencyType::Bones, price);
                WorldMap::AutoLootItemsGroup group;
                group.weight = 2;
                Inventory::WeightedItem item;
                item.itemKey = "collectable_scrap";
                item.weight = 1;
                // The amount is drawn from 1 to 2, so tests can only ask for at least one scrap,
                // or for more than before, and not for an exact count.
                item.amount.minValue = 1;
                item.amount.maxValue = 2;
                group.itemsGroup.weightedItems.push_back(item);
                location.autoLootConfig->itemsGroups = {group};
            }
        WorldMap::LevelLocationsDataHandler::Initialize(locations);
    }
    // Adds up the amounts over all entries with the key, so the result does not depend on how the
    // inbox stacks them. It is 0 when the key is absent.
    static int InboxCount(const std::string& key) {
        int count = 0;
        for (const Inventory::ItemData& item : Persistence::SaveManager::StorageSavings().InboxSavedData().items)
            if (item.itemKey == key) count += item.itemAmount;
        return count;
    }
    WorldMap::LocationClearedWindow* Cleared() const {
        return manager->GetActiveWindow<WorldMap::LocationClearedWindow>();
    }

    std::vector<std::string> EventsNamed(const std::string& name) const {
        std::vector<std::string> found;
        // The space after the name is part of the match, so a longer event name that merely begins
        // the same way is not counted.
        for (const std::string& event : recording->events)
            if (event.rfind(name + " ", 0) == 0) found.push_back(event);
        return found;
    }

    Offers::InBoxManager inbox;
    // Owned by the service once SetUp has moved it there, and replaced with each set-up.
    RecordingAdsApi* recording = nullptr;
};

TEST_F(AutoLootWindowsTest, TheInboxTakesAListWithOneSaveAndOneEvent) {
    auto make = [](const char* key, int amount) {
        return Inventory::ItemsFactory::CreateBackPackItem(key, amount, "", false);
    };
    // The list covers three cases at once: a null entry to pass over, a repeated key whose amounts
    // add up (2 + 1 = 3), and a repeat at the end that brings its key to the front. Two entries
    // remain, scrap before wood.
    inbox.AddItems({make("collectable_scrap", 2), make("collectable_wood", 1), nullptr, make("collectable_scrap", 1)},
                   "map_auto_loot");
    EXPECT_EQ(InboxCount("collectable_scrap"), 3);
    EXPECT_EQ(InboxCount("collectable_wood"), 1);
    const auto items = Persistence::SaveManager::StorageSavings().InboxSavedData().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.front().itemKey, "collectable_scrap") << "the last added goes first";
    ASSERT_EQ(EventsNamed("inbox_items").size(), 1u);
    EXPECT_NE(EventsNamed("inbox_items").front().find("map_auto_loot"), std::string::npos);
    inbox.AddItems({}, "map_auto_loot");
    EXPECT_EQ(EventsNamed("inbox_items").size(), 1u) << "nothing added, nothing sent";
}

TEST_F(AutoLootWindowsTest, OneUnitIsAnAdButtonMoreIsACurrencyButtonALockedLocationHasNone) {
    struct Row {
        int price;
        bool isOpened;
        const char* button;  // "", "ad", "currency"
    };
    // The two sides of the limit, 1 and 2 units, and then a lock, which removes the button
    // whatever the price is.
    for (const Row& row : std::vector<Row>{{1, true, "ad"}, {2, true, "currency"}, {2, false, ""}}) {
        SCOPED_TRACE(row.price);
        TearDown();
        SetUp();
        PriceAutoLoot(row.price);
        WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital, row.isOpened);
        UI::CustomButton* button = window->uiAutoLootLocation.CreatedButton();
        // Null is tested first. A currency button is recognised by its type, and any other button
        // is taken to be the ad one.
        const std::string kind = button == nullptr                                      ? ""
                                 : dynamic_cast<UI::CurrencyButton*>(button) != nullptr ? "currency"
                                                                                        : "ad";
        EXPECT_EQ(kind, row.button);
        if (button != nullptr) {
            EXPECT_TRUE(button->gameObject()->activeInHierarchy());
            EXPECT_EQ(button->ButtonText()->text(), "AUTO");
        }
        // The ad placement must be reported as offered exactly when the ad button is shown. The
        // list starts empty for each row, as SetUp makes a new ads object.
        const bool offered = std::count(api->offers.begin(), api->offers.end(), "ad_rewarded_auto_loot_location") > 0;
        EXPECT_EQ(offered, std::string(row.button) == "ad");
    }
}

TEST_F(AutoLootWindowsTest, PaidInCurrencyTheItemsGoToTheInboxAndTheClearedWindowRepeats) {
    PriceAutoLoot(3);
    // Seven bones at 3 each pay for two loots, 7 to 4 to 1, and leave too little for a third.
    Add(CurrencyType::Bones, 7);
    WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital);
    Tap(window->uiAutoLootLocation.CreatedButton());
    StepFrames(30, 0.05f);
    EXPECT_EQ(Amount(CurrencyType::Bones), 4);
    const int first = InboxCount("collectable_scrap");
    EXPECT_GE(first, 1);
    EXPECT_EQ(Shown(), nullptr) << "the location window hid";
    WorldMap::LocationClearedWindow* cleared = Cleared();
    ASSERT_NE(cleared, nullptr);
    EXPECT_FALSE(cleared->CreatedItems().empty());
    // A loot without a multiplier has no extra line, so the popup must keep its starting height.
    EXPECT_FALSE(cleared->IsWithIncreaseReward());
    EXPECT_FLOAT_EQ(cleared->TargetPopupHeight(), cleared->StartPopupHeight());
    UI::CustomButton* repeat = cleared->uiAutoLootLocation.CreatedButton();
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->ButtonText()->text(), "REPEAT");
    // The count is the number the next repeat will send. The first loot was sent by the location
    // window with 0, so it is now 1.
    EXPECT_EQ(cleared->uiAutoLootLocation.AnalyticAutoLootCounts(), 1);

    // A repeat pays again, counts 1 then 2, and replaces the cells.
    Tap(repeat);
    StepFrames(10, 0.05f);
    EXPECT_EQ(Amount(CurrencyType::Bones), 1);
    EXPECT_GT(InboxCount("collectable_scrap"), first);
    EXPECT_EQ(cleared->uiAutoLootLocation.AnalyticAutoLootCounts(), 2);
    // Too little for a third: nothing changes.
    const int second = InboxCount("collectable_scrap");
    // The same button object is tapped again, so a repeat may replace the item cells but must keep
    // its button.
    Tap(repeat);
    StepFrames(10, 0.05f);
    EXPECT_EQ(Amount(CurrencyType::Bones), 1);
    EXPECT_EQ(InboxCount("collectable_scrap"), second);
    EXPECT_EQ(cleared->uiAutoLootLocation.AnalyticAutoLootCounts(), 2);
    EXPECT_EQ(Cleared(), cleared);
    // "auto_loot_location" with the counts 0 (the location window), 1 and 2.
    const std::vector<std::string> looted = EventsNamed("auto_loot_location");
    // Two paid loots make two events. The refused third sends none, just as it leaves the count at
    // 2.
    ASSERT_EQ(looted.size(), 2u);
    EXPECT_EQ(looted[0], "auto_loot_location 0 hospital");
    EXPECT_EQ(looted[1], "auto_loot_location 1 hospital");
    Tap(cleared->closeButtons.front().Get());
    StepFrames(30, 0.05f);
    EXPECT_EQ(Cleared(), nullptr);
}

TEST_F(AutoLootWindowsTest, TooLittleCurrencyOrAFailedAdChangesNothing) {
    PriceAutoLoot(3);
    // Two bones against a price of 3: the tap must leave the balance, the inbox and the windows as
    // they were.
    Add(CurrencyType::Bones, 2);
    WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital);
    Tap(window->uiAutoLootLocation.CreatedButton());
    StepFrames(10, 0.05f);
    EXPECT_EQ(Amount(CurrencyType::Bones), 2);
    EXPECT_EQ(InboxCount("collectable_scrap"), 0);
    EXPECT_EQ(Cleared(), nullptr);
    window->Hide();
    StepFrames(30, 0.05f);

    // The price drops to one unit, which turns the currency button into the ad button. The two
    // bones stay in the balance to show that the ad path does not spend them.
    PriceAutoLoot(1);
    window = Open(LocationType::Hospital);
    Tap(window->uiAutoLootLocation.CreatedButton());
    ASSERT_EQ(api->rewardedShown, std::vector<std::string>{"ad_rewarded_auto_loot_location"});
    // The ad closes without a reward, so nothing is given and the location window stays open. The
    // same button must then work for a second try.
    api->CloseRewarded(false);
    StepFrames(10, 0.05f);
    EXPECT_EQ(InboxCount("collectable_scrap"), 0);
    EXPECT_EQ(Cleared(), nullptr);
    EXPECT_EQ(Shown(), window);
    Tap(window->uiAutoLootLocation.CreatedButton());
    api->CloseRewarded(true);
    StepFrames(30, 0.05f);
    EXPECT_GE(InboxCount("collectable_scrap"), 1);
    EXPECT_NE(Cleared(), nullptr);
    EXPECT_EQ(Amount(CurrencyType::Bones), 2) << "an ad costs no currency";
}

TEST_F(AutoLootWindowsTest, TheMultiplierLineAndThePopupHeight) {
    PriceAutoLoot(3);
    auto info = std::make_shared<WorldMap::LocationClearedWindowInfo>();
    info->locationType = LocationType::Hospital;
    // Twelve items in rows of five make three rows, enough for the popup to need the additional
    // height together with the multiplier line.
    for (int i = 0; i < 12; ++i)
        info->items.push_back(Inventory::ItemsFactory::CreateBackPackItem("collectable_scrap", 1, "", false));
    // The line shows the gain and not the factor: 1.5 becomes 50%.
    info->multiplier = 1.5f;
    WorldMap::LocationClearedWindow* cleared = manager->ShowWindowWithInfo<WorldMap::LocationClearedWindow>(info);
    StepFrames(10, 0.05f);
    ASSERT_NE(cleared, nullptr);
    EXPECT_TRUE(cleared->IsWithIncreaseReward());
    EXPECT_NE(cleared->increaseRewardInfo.increasedRewardText->text().find("50%"), std::string::npos);
    EXPECT_EQ(cleared->CreatedItems().size(), 12u);
    const float start = cleared->StartPopupHeight();
    EXPECT_FLOAT_EQ(cleared->popupRectTransform->sizeDelta().y,
                    start + cleared->increaseRewardInfo.additionalHeightWithMoreRows)
        << "three rows of five with the line";
    // A multiplier of 1 means no gain, so the line is hidden. The height returns over several
    // frames, hence the 20 frames, one second, before it is checked.
    cleared->RecreateMultiplier(1.0f, false);
    EXPECT_FALSE(cleared->increaseRewardInfo.increaseRewardGroup->activeSelf());
    StepFrames(20, 0.05f);
    EXPECT_FLOAT_EQ(cleared->popupRectTransform->sizeDelta().y, start) << "the height tweens back";
}

// The spell books the generators can place on a location's levels, grouped
// by category into reward cells whose popup lists the books and ranges.
TEST_F(LocationInfoWindowTest, SpellBookCategoriesInTheOrderMet) {
    auto configs = std::make_shared<Skills::SpellBooksGenerationConfigs>();
    Skills::SpellBookGenerationConfig config;
    Inventory::LootingObjectsLinks links;
    links.levelLink.levelKey = "hospital_01";
    // A generator config applies to the levels its links name, so this one can place books in the
    // hospital only.
    config.lootObjectLinks = {links};
    Skills::ItemInfo fire;
    fire.item = "spell_book_fire";
    fire.bookLevel = {1, 3};
    config.itemInfos = {fire};
    configs->spellBookGenerationConfigs = {config};
    // A full copy, so changing its level and book leaves the hospital's config as it was. It gives
    // the manager a book that the hospital window must leave out.
    Skills::SpellBookGenerationConfig elsewhere = config;
    elsewhere.lootObjectLinks.front().levelLink.levelKey = "shop_01";
    elsewhere.itemInfos.front().item = "spell_book_ice";
    configs->spellBookGenerationConfigs.push_back(elsewhere);
    Skills::SpellBooksGeneratorsManager generators(configs);
    // The books are gathered over all the levels asked for: one for the hospital alone, two when
    // the shop's level is added.
    EXPECT_EQ(generators.GetAvailableBooks({"hospital_01"}).size(), 1u);
    EXPECT_EQ(generators.GetAvailableBooks({"hospital_01", "shop_01"}).size(), 2u);
    appContainer.BindInstance<Skills::SpellBooksGeneratorsManager>(&generators);
    appContainer.BindInstance<Skills::ISpellBooksViewsContainer>(Skills::SpellBookItems::Instance());

    WorldMap::LocationInfoWindow* window = Open(LocationType::Hospital);
    // Only the hospital's fire book counts, and it falls under Weapons. The ice book belongs to
    // the shop and must not add a category.
    ASSERT_EQ(window->SpellBookCategories(), std::vector<Skills::SpellCategory>{Skills::SpellCategory::Weapons});
    std::vector<WorldMap::LevelItemElement*> cells;
    window->rewardItemsGridLayoutGroup->gameObject()->GetComponentsInChildren(cells);
    // Category cells come after the item cells, one for each category, so the single one here is
    // the last.
    ASSERT_EQ(cells.size(), window->PossibleItemKeys().size() + 1);
    WorldMap::LevelItemElement* books = cells.back();
    EXPECT_FALSE(books->amountContainer->activeSelf()) << "a category cell shows no amount";
    ASSERT_NE(books->PopupInfo(), nullptr);
    // The range comes from bookLevel {1, 3}, which the popup writes as "levels 1-3".
    EXPECT_NE(books->PopupInfo()->Description().find("levels 1-3"), std::string::npos);
}
