#pragma once
// A level as a running game holds it: the scene's window manager (the death
// windows from the sample content's templates), the SDK facade with the
// rewarded ads a test closes, the world map's locations and the opening
// order, the missions' level keys, and a recording stand-in of the scene
// root (pause, quit, general saves, the test level), which lies above the
// level runtime and is bound in the scene container.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/player_storage.hpp"
#include "fixtures/remote_config.hpp"
#include "level/level.hpp"
#include "level/model/i_level_scene_root.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "level/saving/level_saver.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "windows/death_windows.hpp"
#include "world_map/level_locations_data_handler.hpp"

namespace Testing {

struct LevelEvents {
    std::vector<std::string> lines;
};

class FakeSceneRoot : public Level::ILevelSceneRoot {
public:
    Engine::Event<bool> pause;
    Engine::Event<> quit;
    int generalSaves = 0;
    bool isTestLevel = false;
    Engine::Event<bool>& OnApplicationPause() override { return pause; }
    Engine::Event<>& OnApplicationQuit() override { return quit; }
    void SaveGeneralPlayerInfo() override { ++generalSaves; }
    bool IsTestLevel() const override { return isTestLevel; }
};

// The SDK facade: each rewarded ad waits for the test to close it, and a
// change of scene to a level (the reload of the game after a death, which
// asks for its interstitial first) is written down as "reload".
class LevelApi : public FakeApiService {
public:
    LevelEvents* events = nullptr;
    std::function<void()> onReload;
    std::function<void(bool)> pendingAd;
    void ShowInterstitial(const std::string& place) override {
        if (place != Core::SceneLoader::GO_TO_LOCATION_PLACEMENT) return;
        if (events != nullptr) events->lines.push_back("reload");
        if (onReload) onReload();
    }
    void ShowRewarded(const std::string&, std::function<void(bool)> onClose) override {
        pendingAd = std::move(onClose);
    }
    void CloseAd(bool isRewarded) {
        auto close = std::move(pendingAd);
        pendingAd = nullptr;
        if (close) close(isRewarded);
    }
};

class LevelRuntimeTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A row of a table runs SetUp again: every stand-in starts afresh.
        events.lines.clear();
        sceneRoot.pause.Clear();
        sceneRoot.quit.Clear();
        sceneRoot.generalSaves = 0;
        sceneRoot.isTestLevel = false;
        auto ownedApi = std::make_unique<LevelApi>();
        api = ownedApi.get();
        api->events = &events;
        Persistence::ApiService::Initialize(std::move(ownedApi));
        Core::UpdateManager::Instance();
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        Engine::GameObject* windowsRoot = Engine::GameObject::Create("Windows");
        windowsRoot->transform()->SetParent(ui->transform());
        windows = ui->AddComponent<UI::WindowManager>();
        windows->windowTransform = windowsRoot->transform();
        SetLocation(false, false);
        container = std::make_unique<Engine::DI::DiContainer>();
        container->BindInstance<Level::ILevelSceneRoot>(&sceneRoot);
        Core::GameExtensions::SetContainer(container.get());
        // Something to lose with the backpack.
        SetUpPlayerStorage({.pocketSlots = 4, .pockets = {std::make_shared<TestBackpackItem>("wood", 2)}});
        hero = std::make_unique<UnitBuilder<Units::MainCharacter>>("Hero", false);
        hero->Add<Units::DamageableUnitComponent>()->shouldPlayHitAnimation = false;
        hero->Add<Units::DeathUnitComponent>();
        level = MakeLevel();
    }
    void TearDown() override {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
        Core::GameExtensions::SetContainer(nullptr);
        container.reset();
        PlatformTest::TearDown();
    }
    Level::Level* MakeLevel() {
        auto* made = Engine::GameObject::Create("Level")->AddComponent<Level::Level>();
        made->levelKey = "test_level";
        Engine::GameObject* start = Engine::GameObject::Create("Start");
        start->transform()->SetParent(made->transform());
        start->transform()->SetPosition({3, 0, 4});
        made->playerPositionTransform = start->transform();
        return made;
    }
    void Start() { level->Initialize(hero->unit); }
    // The level's location (the shop) lists its levels (test_level, then
    // next_level), in the opening order too; it refreshes and is
    // time-limited as the remote settings say.
    static void SetLocation(bool isRefreshing, bool isTimeLimited,
                            const std::vector<std::string>& levelKeys = {"test_level", "next_level"}) {
        WorldMap::LevelLocationsInfo location;
        location.locationType = WorldMap::LocationType::Shop;
        for (const std::string& key : levelKeys) {
            Level::LevelInfo info;
            info.levelLink.levelKey = key;
            location.levelsInfos.levels.push_back(info);
        }
        WorldMap::LevelLocationsDataHandler::Initialize({location});
        Level::LevelsOpeningController::Dispose();
        Level::LevelsOpeningController::Initialize({location});
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) {
            config.refreshing_locations_settings =
                isRefreshing ? R"({"refreshingLocations":[{"locationType":6}]})" : R"({"refreshingLocations":[]})";
            config.time_limited_location_settings =
                isTimeLimited ? R"({"locationsSequences":[{"locationsQueue":[6]}]})" : R"({"locationsSequences":[]})";
        });
    }
    // The world map opens once the completed levels reach the unlock level.
    static void UnlockMap(bool isUnlocked) {
        std::vector<std::string> completed;
        if (isUnlocked)
            for (int i = 0; i < Core::CommonObjectsData::UnlockMapLevel(); ++i)
                completed.push_back("done_" + std::to_string(i));
        Persistence::SaveManager::LevelSavings().SetCompletedLevelsKeys(completed);
    }
    // The window of the type open now, or none.
    template <class T>
    T* OpenWindow() const {
        UI::WindowManager* manager = windows.Get();
        return manager != nullptr ? manager->GetActiveWindow<T>() : nullptr;
    }
    Windows::BaseReviveWindow* ReviveWindow() const { return OpenWindow<Windows::BaseReviveWindow>(); }
    Windows::BaseDeathWindow* DeathWindow() const { return OpenWindow<Windows::BaseDeathWindow>(); }
    // Frames until the windows have hidden (a hidden window calls back).
    void Settle() { StepFrames(4, 0.05f); }
    Level::LevelSaver& Saver() { return *level->GetLevelSaver(); }
    Units::MainCharacter& Character() { return *level->CurrentCharacter(); }
    // The level's record as the store holds it; none when it has none.
    static std::shared_ptr<Level::LevelSaveData> Stored() {
        return Persistence::SaveManager::LevelSavings().GetLevelSaveData("test_level");
    }
    static void Store(const Level::LevelSaveData& record) {
        Persistence::SaveManager::LevelSavings().SetLevelSaveData("test_level",
                                                                  std::make_shared<Level::LevelSaveData>(record));
    }

    LevelEvents events;
    FakeSceneRoot sceneRoot;
    LevelApi* api = nullptr;
    // The scene's window manager; empty once destroyed (with the scene).
    Engine::Ref<UI::WindowManager> windows;
    std::unique_ptr<Engine::DI::DiContainer> container;
    std::unique_ptr<UnitBuilder<Units::MainCharacter>> hero;
    Engine::Ref<Level::Level> level;
};

}  // namespace Testing
